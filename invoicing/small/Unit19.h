// The manual window.
#pragma once

#include "FormBase.h"

class TForm19 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm19(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm19* Form19;
