// Empties the issued- and received-invoice files of the home data folder.
#pragma once

#include "FormBase.h"

class TForm41 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm41(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm41* Form41;
