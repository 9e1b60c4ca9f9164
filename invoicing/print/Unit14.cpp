// Filling the invoice report from the document open in the editor.
#include "print/Unit14.h"

#include "InvoiceCalculation.h"
#include "InvoicePrint.h"
#include "QtText.h"
#include "QuickReport.h"
#include "ReportLayout.h"
#include "StringGrid.h"
#include "print/PartyLines.h"
#include "shared/SharedRecord.h"

TForm14* Form14 = nullptr;

namespace {

const QString kPreInvoice = QStringLiteral("Predfaktúra");
const QString kTaxDateCaption = QStringLiteral("Dátum zdan. plnenia");

// The label of each line of PartyLines.h.
constexpr int kSupplierLabels[kPartyLineCount] = {5, 6, 7, 8, 9, 10, 103, 11, 12};
constexpr int kCustomerLabels[kPartyLineCount] = {14, 15, 16, 17, 18, 19, 104, 20, 21};

}  // namespace

TForm14::TForm14(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form14"));
  SetCaption(QStringLiteral(""));
  SetClientSize(600, 400);
  BuildLayout();
}

TQRLabel& TForm14::QRLabel(int number) const { return ReportLabel(*QuickRep1, number); }

void TForm14::FillFromInvoice(const PrintedDocument& document, const TStringGrid& items,
                              const InvoiceReportTotals& totals) {
  // The report and the title (kind, "č.: ", number) take only the print
  // font's face: the title keeps the size and bold the layout gives it.
  if (const QFont* printFont = document.PrintFont) {
    QuickRep1->SetFontName(printFont->family());
    for (int number : {1, 2, 3}) QRLabel(number).SetFontName(printFont->family());
  }
  FillHeader(document.Texts);
  FillItemRows(items);
  FillTotals(document, totals);
}

void TForm14::FillHeader(const SharedFields<QString>& m) {
  const struct {
    int label;
    QString text;
  } captions[] = {
      {1, m.OdberatelDruhFaktury}, {3, m.InvoiceNumber},        {27, m.FormaPlatby}, {28, m.DatumVystavenia},
      {29, m.DatumPlatnosti},      {32, m.KonstSymbol.left(4)}, {34, m.Objednavka},  {36, m.Dodacilist},
  };
  for (const auto& c : captions) QRLabel(c.label).SetCaption(c.text);
  const std::array<QString, kPartyLineCount> supplier = PartyLines(m, Party::Supplier);
  const std::array<QString, kPartyLineCount> customer = PartyLines(m, Party::Customer);
  for (std::size_t line = 0; line < kPartyLineCount; ++line) {
    QRLabel(kSupplierLabels[line]).SetCaption(supplier[line]);
    QRLabel(kCustomerLabels[line]).SetCaption(customer[line]);
  }
  const bool preInvoice = m.OdberatelDruhFaktury == kPreInvoice;
  QRLabel(26).SetCaption(preInvoice ? QString() : kTaxDateCaption);
  QRLabel(30).SetCaption(preInvoice ? QString() : m.DatumZdanPln);
}

void TForm14::FillItemRows(const TStringGrid& grid) {
  // The first characters each column prints: code, text (whole), price,
  // rate, quantity.
  constexpr int kWidths[] = {6, -1, 11, 9, 11};
  for (int n = 1; n <= 10; ++n) {
    for (int column = 0; column < 5; ++column)
      QRLabel(33 + 5 * n + column).SetCaption(grid.Cells(column, n).left(kWidths[column]));
    QRLabel(107 + n).SetCaption(ToQString(ItemRowTotalText(
        ToCp1250(grid.Cells(2, n)), ToCp1250(grid.Cells(3, n)), ToCp1250(grid.Cells(4, n)))));
  }
}

void TForm14::FillTotals(const PrintedDocument& document, const InvoiceReportTotals& totals) {
  QRLabel(89).SetCaption(totals.TotalWithoutVat);
  QRLabel(91).SetCaption(totals.VatAmount);
  QRLabel(93).SetCaption(totals.TotalWithVat);
  // The caption names the rate the document carries, not always 19 %.
  QRLabel(90).SetCaption(ToQString(VatCaptionText(document.Items)));
  const QFont* printFont = document.PrintFont;
  // The rounding note, the signature line and the two invoice texts print
  // in the whole print font, size and style included.
  if (printFont)
    for (int number : {94, 96, 37, 102}) QRLabel(number).SetFont(*printFont);
  QRLabel(94).SetCaption(totals.RoundingNote);
  QRLabel(37).SetCaption(document.Texts.HlavText);
  QRLabel(102).SetCaption(document.Texts.PatText);
}

void TForm14::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
