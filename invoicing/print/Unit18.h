// Asks for the three extra texts of a cash receipt.
#pragma once

#include "FormBase.h"

class TFormVPD : public TFormBase {
  Q_OBJECT

 public:
  explicit TFormVPD(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TFormVPD* FormVPD;
