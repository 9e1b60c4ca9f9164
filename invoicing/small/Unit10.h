// The licence window: the program's terms of use in an editable memo. What
// the user types there stays until the program ends and is never saved.
// Opened modally by "Licencia"; created at start-up and lives for the whole
// run. GUI thread only.
#pragma once

#include "FormBase.h"

class QPlainTextEdit;
class QPushButton;

class TForm10 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm10(QWidget* owner = nullptr);

  QPlainTextEdit* Memo1;
  QPushButton* Button1;

  void Button1Click();

 protected:
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern TForm10* Form10;
