// Filling the cash receipt from the document open in the editor.
#include "print/Unit6.h"

#include "InvoiceCalculation.h"
#include "InvoicePrint.h"
#include "QtText.h"
#include "QuickReport.h"
#include "ReportLayout.h"
#include "print/PartyLines.h"
#include "shared/SharedRecord.h"

TForm6* Form6 = nullptr;

namespace {

// The labels that take the print font's face name at every fill.
constexpr int kFaceNameLabels[] = {1,  2,  3,  17, 18, 19, 22, 24, 26, 28,
                                   27, 29, 30, 31, 32, 33, 37, 40, 35, 34};

// The label of each line of PartyLines.h but the bank lines.
constexpr int kSupplierLabels[kPartyLinesWithoutBank] = {5, 6, 7, 8, 9, 10, 42};
constexpr int kCustomerLabels[kPartyLinesWithoutBank] = {11, 12, 13, 14, 15, 16, 43};

QString AmountText(Currency amount) { return ToQString(CurrToStr(amount)) + QStringLiteral(" Sk"); }

}  // namespace

TForm6::TForm6(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form6"));
  SetCaption(QStringLiteral(""));
  SetClientSize(600, 400);
  BuildLayout();
}

TQRLabel& TForm6::QRLabel(int number) const { return ReportLabel(*QuickRep1, number); }

void TForm6::FillReceipt(const CashReceiptDocument& document, const CashReceiptTexts& texts) {
  const SharedFields<QString>& m = document.Document.Texts;
  const CashReceiptTotals& totals = document.Totals;
  if (const QFont* printFont = document.Document.PrintFont) {
    // The whole font only once the user chose one in this run.
    if (document.Document.PrintFontChosen) QuickRep1->SetFont(*printFont);
    for (int number : kFaceNameLabels) QRLabel(number).SetFontName(printFont->family());
  }
  // Empties the due-date and tax-date rows, captions included.
  for (int number = 20; number <= 25; ++number) QRLabel(number).SetCaption({});

  const struct {
    int label;
    QString text;
  } captions[] = {
      {2, QStringLiteral("číslo ") + m.InvoiceNumber},
      {20, m.DatumVystavenia},
      {36, AmountText(totals.TotalWithoutVat)},
      {38, AmountText(totals.VatAmount)},
      {41, AmountText(totals.TotalWithVat)},
      // The rate the document carries, not always 19 %; empty when mixed.
      {37, ToQString(ReceiptVatRateText(document.Document.Items))},
      {39, texts.Purpose},
      {21, texts.PaymentDate},
      {40, texts.IssuedBy},
  };
  for (const auto& c : captions) QRLabel(c.label).SetCaption(c.text);
  const std::array<QString, kPartyLineCount> supplier = PartyLines(m, Party::Supplier);
  const std::array<QString, kPartyLineCount> customer = PartyLines(m, Party::Customer);
  for (std::size_t line = 0; line < kPartyLinesWithoutBank; ++line) {
    QRLabel(kSupplierLabels[line]).SetCaption(supplier[line]);
    QRLabel(kCustomerLabels[line]).SetCaption(customer[line]);
  }
}

void TForm6::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
