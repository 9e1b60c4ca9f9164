// The invoice report: one A4 page of the document open in the editor; never
// shown as a window, only its report QuickRep1 through the preview.
//
// The layout (Unit14Layout.cpp) puts everything in one detail band between
// an empty page header and footer. FillFromInvoice fills the labels from what
// the editor hands it: the document (PrintedDocument.h), its item grid and
// its totals; captions and fonts stay in the labels until the next fill. Form14 is created at start-up and
// lives for the whole run. GUI thread only.
#pragma once

#include "FormBase.h"
#include "print/PrintedDocument.h"

#include <QString>

class TQRBand;
class TQRLabel;
class TQuickRep;
class TStringGrid;

// The totals as the editor shows them under its grid, printed as they stand.
struct InvoiceReportTotals {
  QString TotalWithoutVat;
  QString VatAmount;
  QString TotalWithVat;
  QString RoundingNote;
};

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

  // The document open in the editor, its grid and totals, just recalculated
  // (RecalcInvoice).
  void FillFromInvoice(const PrintedDocument& document, const TStringGrid& items,
                       const InvoiceReportTotals& totals);

 protected:
  void FormPaint(QPainter& canvas) override;

 private:
  void BuildLayout();
  void FillHeader(const SharedFields<QString>& m);
  void FillItemRows(const TStringGrid& grid);
  void FillTotals(const PrintedDocument& document, const InvoiceReportTotals& totals);
};

// Created at start-up, lives until the program ends.
extern TForm14* Form14;
