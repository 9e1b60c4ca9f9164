// Filling the cash receipt from the document open in the editor.
#include "print/Unit6.h"

#include "InvoiceCalculation.h"
#include "InvoicePrint.h"
#include "QtText.h"
#include "QuickReport.h"
#include "ReportLayout.h"
#include "shared/SharedRecord.h"

TForm6* Form6 = nullptr;

namespace {

// The labels that take the print font's face name at every fill.
constexpr int kFaceNameLabels[] = {1,  2,  3,  17, 18, 19, 22, 24, 26, 28,
                                   27, 29, 30, 31, 32, 33, 37, 40, 35, 34};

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
      {5, m.DodavatelMeno},
      {6, m.DodavatelUlica},
      {7, m.DodavatelPSC},
      {8, m.DodavatelMesto},
      {9, QStringLiteral("IČO:") + m.DodavatelICO},
      {10, QStringLiteral("DIČ:") + m.DodavatelDIC},
      {42, QStringLiteral("IČ DPH:") + m.DodavatelICDIC},
      {11, m.OdberatelMeno},
      {12, m.OdberatelUlica},
      {13, m.OdberatelPSC},
      {14, m.OdberatelMesto},
      {15, QStringLiteral("IČO:") + m.OdberatelICO},
      {16, QStringLiteral("DIČ:") + m.OdberatelDIC},
      {43, QStringLiteral("IČ DPH:") + m.OdberatelICDIC},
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
}

void TForm6::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
