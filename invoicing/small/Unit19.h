// The manual window: how to work with the program, in a read-only memo.
// Opened modally by "Manuál"; created at start-up and lives for the whole
// run. GUI thread only.
#pragma once

#include "FormBase.h"

class QPlainTextEdit;
class QPushButton;

class TForm19 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm19(QWidget* owner = nullptr);

  QPlainTextEdit* Memo1;
  QPushButton* Button1;

  void Button1Click();

 protected:
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern TForm19* Form19;
