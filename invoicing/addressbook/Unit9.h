// The list of all companies of the address book.
#pragma once

#include "FormBase.h"

class TForm9 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm9(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm9* Form9;
