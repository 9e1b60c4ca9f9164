// The short read-only list of issued documents opened beside the editor's number field.
#pragma once

#include "FormBase.h"

class TForm16 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm16(QWidget* owner = nullptr);
};

// Created at start-up, lives until the program ends.
extern TForm16* Form16;
