// The printed list of received invoices; never shown as a window.
#pragma once

#include "FormBase.h"

class TForm35 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm35(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm35* Form35;
