// Takes part of a customer name to search the issued documents for.
#pragma once

#include "FormBase.h"

class TVyhladajFakturu : public TFormBase {
  Q_OBJECT

 public:
  explicit TVyhladajFakturu(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TVyhladajFakturu* VyhladajFakturu;
