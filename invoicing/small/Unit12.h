// The calculator window: one calculator edit whose drop-down computes; the
// result is for the user to read and hands nothing back. Shown non-modally
// by the invoice editor; created at start-up and lives for the whole run, so
// the value stays between showings. GUI thread only.
#pragma once

#include "FormBase.h"

class TCalcEdit;

class TForm12 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm12(QWidget* owner = nullptr);

  TCalcEdit* RxCalcEdit1;

 protected:
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern TForm12* Form12;
