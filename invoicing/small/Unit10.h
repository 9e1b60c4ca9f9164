// The licence window: the terms of use.
#pragma once

#include "FormBase.h"

class TForm10 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm10(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm10* Form10;
