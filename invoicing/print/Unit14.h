// The invoice report: one A4 page of the document open in the editor; never
// shown as a window, only its report QuickRep1 through the preview.
//
// The layout (Unit14Layout.cpp) puts everything in one detail band between
// an empty page header and footer. FillFromInvoice fills the labels from the
// main window's CurrentInvoice, the print font and the open editor (Form3);
// captions and fonts stay in the labels until the next fill. Form14 is
// created at start-up and lives for the whole run. GUI thread only.
#pragma once

#include "FormBase.h"

class TQRBand;
class TQRLabel;
class TQuickRep;

class TForm14 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm14(QWidget* owner = nullptr);

  TQuickRep* QuickRep1;
  TQRBand* PageHeaderBand1;
  TQRBand* DetailBand1;
  TQRBand* PageFooterBand1;

  // QRLabel<number>.
  TQRLabel& QRLabel(int number) const;

  // Needs the open editor, just recalculated (RecalcInvoice).
  void FillFromInvoice();

 protected:
  void FormPaint(QPainter& canvas) override;

 private:
  void BuildLayout();
  void FillHeader();
  void FillItemRows();
  void FillTotals();
};

// Created at start-up, lives until the program ends.
extern TForm14* Form14;
