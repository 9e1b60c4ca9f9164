// Takes a supplier name to search the received invoices for.
#pragma once

#include "FormBase.h"

class TVyhlPrij : public TFormBase {
  Q_OBJECT

 public:
  explicit TVyhlPrij(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TVyhlPrij* VyhlPrij;
