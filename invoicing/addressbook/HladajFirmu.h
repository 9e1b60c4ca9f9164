// Takes the text to search the address book for.
#pragma once

#include "FormBase.h"

class THladajFirmu : public TFormBase {
  Q_OBJECT

 public:
  explicit THladajFirmu(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern THladajFirmu* HladajFirmu;
