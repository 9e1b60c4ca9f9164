// The VAT check box window.
#pragma once

#include "FormBase.h"

class TKontrolaDPH : public TFormBase {
  Q_OBJECT

 public:
  explicit TKontrolaDPH(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TKontrolaDPH* KontrolaDPH;
