// The cash receipt "Príjmový daňový doklad": a title band and everything else
// placed on the page outside the bands (Unit6Layout.cpp); never shown as a
// window, only its report QuickRep1 through the preview.
//
// FillReceipt fills it from the main window's CurrentInvoice, the editor's
// totals and the texts of the receipt dialog (CashReceiptInput). Captions
// and fonts stay until the next fill. Form6 is created at start-up and lives
// for the whole run. GUI thread only.
#pragma once

#include "FormBase.h"

class TQRBand;
class TQRLabel;
class TQuickRep;

class TForm6 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm6(QWidget* owner = nullptr);

  TQuickRep* QuickRep1;
  TQRBand* TitleBand1;

  // QRLabel<number>.
  TQRLabel& QRLabel(int number) const;

  // Needs the open editor, just recalculated (RecalcInvoice).
  void FillReceipt();

 protected:
  void FormPaint(QPainter& canvas) override;

 private:
  void BuildLayout();
};

// Created at start-up, lives until the program ends.
extern TForm6* Form6;
