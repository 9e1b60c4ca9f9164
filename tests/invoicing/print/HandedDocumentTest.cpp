// The invoice report and the cash receipt print the document they are
// handed, not the one the shared record or the last recalculation holds: a
// fill with a document of its own leaves no trace of the open one.
#include "InvoiceCalculation.h"
#include "PrintFixture.h"
#include "QuickReport.h"
#include "SharedFields.h"
#include "StringGrid.h"
#include "print/Unit14.h"
#include "print/Unit6.h"
#include "shared/SharedRecord.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

class HandedDocumentTest : public PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    WriteProfile();
    Shared().LoadProfile();
    // What the open document holds: none of it may reach the page.
    Shared().InvoiceNumber = QStringLiteral("OPEN-1");
    Shared().HlavText = QStringLiteral("Open text above");
    InvoiceItems = {};

    texts_.OdberatelDruhFaktury = QStringLiteral("Faktúra");
    texts_.InvoiceNumber = QStringLiteral("H-77");
    texts_.DodavatelMeno = QStringLiteral("Odovzdaný dodávateľ");
    texts_.OdberatelMeno = QStringLiteral("Odovzdaný odberateľ");
    texts_.DatumVystavenia = QStringLiteral("3.4.2006");
    texts_.HlavText = QStringLiteral("Handed text above");
    texts_.PatText = QStringLiteral("Handed text below");
    // One counting row at 10 %: the open items count no row (19 %).
    InvoiceItemCells cells{};
    cells[0] = {"K", "Tovar", "10", "10", "1"};
    InvoiceTotals totals;
    CalculateInvoice(cells, items_, totals, [](int) {});
    font_.setFamily(QStringLiteral("DejaVu Serif"));
  }

  PrintedDocument Document() const { return {texts_, items_, &font_, true}; }

  SharedFields<QString> texts_;
  InvoiceItemArray items_{};
  QFont font_;
};

TEST_F(HandedDocumentTest, InvoiceReportPrintsTheHandedDocument) {
  TStringGrid grid;
  grid.SetColCount(5);
  grid.SetRowCount(11);
  grid.SetCells(1, 1, QStringLiteral("Tovar"));
  Form14->FillFromInvoice(Document(), grid, {QStringLiteral("10,00 Sk"), {}, {}, {}});

  const struct {
    int label;
    const char* text;
  } expected[] = {
      {1, "Faktúra"},
      {3, "H-77"},
      {5, "Odovzdaný dodávateľ"},
      {14, "Odovzdaný odberateľ"},
      {28, "3.4.2006"},
      {39, "Tovar"},
      {89, "10,00 Sk"},
      {90, "DPH [10%]:"},
      {37, "Handed text above"},
      {102, "Handed text below"},
  };
  for (const auto& e : expected)
    EXPECT_EQ(Form14->QRLabel(e.label).Caption(), QString::fromUtf8(e.text)) << e.label;
  EXPECT_EQ(Form14->QRLabel(37).Font().family(), QStringLiteral("DejaVu Serif"));
}

TEST_F(HandedDocumentTest, CashReceiptPrintsTheHandedDocument) {
  const CashReceiptTotals totals{StrToCurr("10"), StrToCurr("1"), StrToCurr("11")};
  Form6->FillReceipt({Document(), totals}, {QStringLiteral("Účel"), QStringLiteral("5.4.2006"), {}});

  const struct {
    int label;
    const char* text;
  } expected[] = {
      {2, "číslo H-77"},
      {5, "Odovzdaný dodávateľ"},
      {11, "Odovzdaný odberateľ"},
      {20, "3.4.2006"},
      {37, "10 %"},
      {41, "11 Sk"},
      {39, "Účel"},
  };
  for (const auto& e : expected)
    EXPECT_EQ(Form6->QRLabel(e.label).Caption(), QString::fromUtf8(e.text)) << e.label;
  // The handed font was chosen in this run: the whole report takes it.
  EXPECT_EQ(Form6->QuickRep1->Font().family(), QStringLiteral("DejaVu Serif"));
}

}  // namespace
