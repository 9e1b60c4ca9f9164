// Creates a backup of the data files in a chosen directory.
#pragma once

#include "FormBase.h"

class TForm38 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm38(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm38* Form38;
