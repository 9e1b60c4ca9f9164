// The table of Slovak banks and their codes.
#pragma once

#include "FormBase.h"
#include "StringGrid.h"

#include <QGroupBox>

class TForm42 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm42(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  TStringGrid* StringGrid1;  // filled by TForm1::FillBankTable
};

// Created at start-up, lives until the program ends.
extern TForm42* Form42;
