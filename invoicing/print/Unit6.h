// The cash receipt report; never shown as a window.
#pragma once

#include "FormBase.h"

class TForm6 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm6(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm6* Form6;
