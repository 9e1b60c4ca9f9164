// The trader profile window: the supplier name, address and numbers printed
// on every document. Shows the profile held in the main window's supplier
// fields; "Zapísať nastavenie" writes the seven keys of [S1] in nastav.cbi
// of the current data folder and copies them into those fields. Created at
// start-up, shown modally, lives for the whole run. GUI thread only.
#pragma once

#include "FormBase.h"

class QGroupBox;
class QPushButton;
class TEdit;

class TForm4 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  TEdit* Edit1;          // "Meno firmy"
  TEdit* Edit2;          // "Ulica"
  TEdit* Edit4;          // "PSČ"
  TEdit* Edit3;          // "Mesto"
  TEdit* Edit5;          // "IČO"
  TEdit* Edit6;          // "DIČ"
  TEdit* Edit7;          // "IČ DPH"
  QPushButton* Button2;  // "Zrušiť"
  QPushButton* Button1;  // "Zapísať nastavenie"

  void ShowProfile();
  void SaveProfile();
  void Button1Click();
  void Button2Click();

 protected:
  void FormShow() override { ShowProfile(); }
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern TForm4* Form4;
