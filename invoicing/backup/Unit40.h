// Copies a backup over the data files of the current data folder.
#pragma once

#include "FormBase.h"

class TForm40 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm40(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm40* Form40;
