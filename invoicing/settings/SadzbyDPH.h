// The three VAT rate texts: shows the main window's rates at every
// activation (an empty rate leaves its edit as it is) and "Zapísať" writes
// them into [DanPH] of nastav_sys.cbi and the main window. Nothing in the
// program opens it. Created at start-up, lives for the whole run. GUI thread.
#pragma once

#include "FormBase.h"

class QGroupBox;
class QPushButton;
class TEdit;

class TSadzbyDPH : public TFormBase {
  Q_OBJECT

 public:
  explicit TSadzbyDPH(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  TEdit* Edit1;          // "DPH 1:"
  TEdit* Edit2;          // "DPH 2:"
  TEdit* Edit3;          // "DPH 3:"
  QPushButton* Button2;  // "Zrušiť"
  QPushButton* Button1;  // "Zapísať"

  void ShowRates();
  void SaveRates();
  void Button1Click();
  void Button2Click();

 protected:
  void FormActivate() override { ShowRates(); }
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern TSadzbyDPH* SadzbyDPH;
