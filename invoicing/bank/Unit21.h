// The trader's three bank accounts.
#pragma once

#include "FormBase.h"

class TFaktUcty : public TFormBase {
  Q_OBJECT

 public:
  explicit TFaktUcty(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TFaktUcty* FaktUcty;
