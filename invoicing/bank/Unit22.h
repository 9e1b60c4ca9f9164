// Picks one of the trader's bank accounts into the invoice editor.
#pragma once

#include "FormBase.h"

class TUctyPrehlad : public TFormBase {
  Q_OBJECT

 public:
  explicit TUctyPrehlad(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TUctyPrehlad* UctyPrehlad;
