// Asks before emptying the received- and issued-invoice files of the home
// data folder ("Vymazať" empties them, also while a backup is open, and the
// window stays open; "Zrušiť" closes it). No title-bar buttons. Each showing
// puts the focus on "Zrušiť", so an Enter right after the window opens closes
// it and empties nothing. Created at start-up, shown modally, lives for the
// whole run. GUI thread only.
#pragma once

#include "FormBase.h"

class QGroupBox;
class QLabel;
class QPushButton;

class TForm41 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm41(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  QLabel* Image1;
  QLabel* Label1;        // the question
  QPushButton* Button1;  // "Vymazať"
  QPushButton* Button2;  // "Zrušiť"

  void Button1Click();
  void Button2Click() { Close(); }

 protected:
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern TForm41* Form41;
