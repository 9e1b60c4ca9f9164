// The list of all received invoices with their totals.
#pragma once

#include "FormBase.h"

class TVsetkyPrijate : public TFormBase {
  Q_OBJECT

 public:
  explicit TVsetkyPrijate(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TVsetkyPrijate* VsetkyPrijate;
