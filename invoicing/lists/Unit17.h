// The list of all issued documents with their totals; opens, deletes and prints them.
#pragma once

#include "FormBase.h"

class TForm17 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm17(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm17* Form17;
