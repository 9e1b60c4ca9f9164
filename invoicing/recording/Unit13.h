// Records the document open in the invoice editor into the issued-document file.
#pragma once

#include "FormBase.h"

class TForm13 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm13(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm13* Form13;
