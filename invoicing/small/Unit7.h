// The error box of the invoice editor: shows the message selected by ErrorBoxCode.
#pragma once

#include "FormBase.h"

class TForm7 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm7(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm7* Form7;
