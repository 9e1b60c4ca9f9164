// The VAT check window: a group box with a label and a picture and an "Ok"
// button. Nothing in the program opens it; it is created at start-up with
// the other windows and lives for the whole run. GUI thread only.
#pragma once

#include "FormBase.h"

class QGroupBox;
class QLabel;
class QPushButton;

class TKontrolaDPH : public TFormBase {
  Q_OBJECT

 public:
  explicit TKontrolaDPH(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  QLabel* Label1;
  QLabel* Image1;
  QPushButton* Button1;

  void Button1Click();

 protected:
  void FormActivate() override {}
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern TKontrolaDPH* KontrolaDPH;
