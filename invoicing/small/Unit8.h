// The calendar window.
#pragma once

#include "FormBase.h"

class TForm8 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm8(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm8* Form8;
