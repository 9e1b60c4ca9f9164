// The address-book entry window: enters a new company or edits one.
#pragma once

#include "FormBase.h"

class TForm5 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm5(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm5* Form5;
