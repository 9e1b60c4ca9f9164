// The trader profile window: the supplier name, address and numbers printed on every document.
#pragma once

#include "FormBase.h"

class TForm4 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm4* Form4;
