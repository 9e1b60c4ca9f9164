// The calculator window.
#pragma once

#include "FormBase.h"

class TForm12 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm12(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm12* Form12;
