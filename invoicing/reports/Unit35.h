// The printed list of received invoices: every row of the received-invoice
// list's grid (VsetkyPrijate->StringGrid1) from row 1, blank rows included,
// one detail band per row under the column captions. Never shown as a window;
// its report QuickRep1 is previewed by the list's "Tlačiť". Form35 is
// created at start-up and lives for the whole run. GUI thread only.
#pragma once

#include "FormBase.h"

class TQRBand;
class TQRLabel;
class TQuickRep;

class TForm35 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm35(QWidget* owner = nullptr);

  TQuickRep* QuickRep1;
  TQRBand* PageHeaderBand1;
  TQRBand* DetailBand1;
  TQRBand* PageFooterBand1;
  // The grid row the next data event prints.
  int RowCounter = 1;

  TQRLabel& QRLabel(int number) const;

  void QuickRep1BeforePrint();
  void QuickRep1NeedData(bool& moreData);

 protected:
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern TForm35* Form35;
