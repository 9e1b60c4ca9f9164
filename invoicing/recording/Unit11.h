// The box telling that the document was recorded.
#pragma once

#include "FormBase.h"

class TForm11 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm11(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm11* Form11;
