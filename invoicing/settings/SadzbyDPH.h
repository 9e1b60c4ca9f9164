// The three VAT rate texts.
#pragma once

#include "FormBase.h"

class TSadzbyDPH : public TFormBase {
  Q_OBJECT

 public:
  explicit TSadzbyDPH(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TSadzbyDPH* SadzbyDPH;
