// The print-font window: its font dialog's font is the print font itself.
#pragma once

#include "FontDialog.h"
#include "FormBase.h"

class TForm37 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm37(QWidget* owner = nullptr);

  // Its Font is the print font (TForm1::PrintFont points at it).
  TFontDialog* FontDialog1;
};

// Created at start-up, lives until the program ends.
extern TForm37* Form37;
