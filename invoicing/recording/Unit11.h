// The notice that the document was recorded; its "Ok" also runs OkPressed,
// which the recording confirmation sets before it shows the notice to clear
// its overwrite warning. Shown non-modally after a recording; created at
// start-up and lives for the whole run. GUI thread only.
#pragma once

#include "FormBase.h"

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

class TForm11 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm11(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  QLabel* Image1;
  QLabel* Label1;
  QPushButton* Button1;

  // Runs at "Ok" before the notice closes.
  std::function<void()> OkPressed;

  void Button1Click();

 protected:
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern TForm11* Form11;
