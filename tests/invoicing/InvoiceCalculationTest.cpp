/*
 * Tests the invoice arithmetic: completing amount texts to two decimals, cutting and rounding
 * Currency values, the rounding note, and CalculateInvoice. CalculateInvoice reads a grid of item
 * cells into an item array and fills an InvoiceTotals. Amounts are written with a decimal comma;
 * the helpers parse them with StrToCurr and print them with CurrToStr. Cell texts and notes are
 * written in UTF-8 and converted to and from CP1250 around each call. Calculate fills the shared
 * InvoiceItems array, so a test reads it after the call whose rows it checks.
 */
#include "Cp1250.h"
#include "FormatSettings.h"
#include "InvoiceCalculation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

Currency Amount(const char* text) { return StrToCurr(text); }
// CurrToStr drops trailing zeros, so the expectations read "2" for 2,00 and "1,1" for 1,10.
std::string Text(Currency value) { return CurrToStr(value); }
std::string Cp(const std::string& utf8) { return cp1250::FromUtf8(utf8); }

// A text without a comma gets ",00" appended even when it is no number, as "abc" and "12.5" show.
// One decimal gains a zero, and two or more decimals stay as typed.
TEST(PadTwoDecimalsTest, CompletesAmountTextsToTwoDecimals) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"12", "12,00"}, {"", ",00"},   {"12,5", "12,50"}, {"12,50", "12,50"}, {"12,555", "12,555"},
      {"12,", "12,0"}, {",", ","},    {"-3", "-3,00"},   {"-3,2", "-3,20"},  {"12.5", "12.5,00"},
      {"5", "5,00"},   {",5", ",50"}, {"abc", "abc,00"},
  };
  for (const auto& c : cases) EXPECT_EQ(PadTwoDecimals(c.in), c.out) << '"' << c.in << '"';
}

// Cutting toward zero turns -0,0099 into 0, which prints without a sign.
TEST(TruncateToCentsTest, CutsTowardZero) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"12,3456", "12,34"}, {"-12,3456", "-12,34"}, {"10,33", "10,33"}, {"0,0099", "0"},
               {"-0,0099", "0"},     {"12,2927", "12,29"},   {"7", "7"}};
  for (const auto& c : cases) EXPECT_EQ(Text(TruncateToCents(Amount(c.in))), c.out) << c.in;
}

// The borders follow a table rather than plain half-up on the first decimal. For example, 1,05
// already becomes 1,1, and 0,0401, just over 0,04, becomes 0,1.
TEST(RoundToTenthsTest, FollowsTheTableAtEveryBorder) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"1", "1"},
      {"1,01", "1"},
      {"1,04", "1"},
      {"1,05", "1,1"},
      {"1,14", "1,1"},
      {"1,15", "1,2"},
      {"1,44", "1,4"},
      {"1,45", "1,5"},
      {"1,84", "1,8"},
      {"1,85", "1,9"},
      {"1,94", "1,9"},
      {"1,95", "2"},
      {"1,99", "2"},
      {"1,96", "2"},
      {"0,04", "0"},
      {"0,05", "0,1"},
      // Between whole hundredths the borders lie at 1/10000 precision.
      {"0,0401", "0,1"},
      {"0,1401", "0,2"},
      {"0,9401", "1"},
      {"0,99", "1"},
      {"0,9901", "0,9901"},
      {"0,9999", "0,9999"},
      // Negative amounts mirror the table.
      {"-0,05", "-0,1"},
      {"-0,04", "0"},
      {"-1,94", "-1,9"},
      {"-1,95", "-2"},
      {"-2,15", "-2,2"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(RoundToTenths(Amount(c.in))), c.out) << c.in;
}

// Fraction is the part past the whole units, taken toward zero, not the rounding step: 12,51 gives
// 13 and 0,51. A total ending in exactly ,5 keeps its half.
TEST(RoundTotalTest, RoundsToWholeUnitsButLeavesHalves) {
  const struct {
    const char* in;
    const char* rounded;
    const char* fraction;
  } cases[] = {
      {"12,33", "12", "0,33"},
      {"12,5", "12,5", "0,5"},
      {"-12,5", "-12,5", "-0,5"},
      {"12,51", "13", "0,51"},
      {"12", "12", "0"},
      {"12,4999", "12", "0,4999"},
      {"12,5001", "13", "0,5001"},
      {"100,7", "101", "0,7"},
      {"-10,3", "-10", "-0,3"},
      {"-10,7", "-11", "-0,7"},
      {"-10,5001", "-11", "-0,5001"},
      {"-10,4999", "-10", "-0,4999"},
      {"0,0001", "0", "0,0001"},
  };
  for (const auto& c : cases) {
    RoundedTotal r = RoundTotal(Amount(c.in));
    EXPECT_EQ(Text(r.Rounded), c.rounded) << c.in;
    EXPECT_EQ(Text(r.Fraction), c.fraction) << c.in;
  }
}

// Below a half, the note says down by the fraction itself. Above a half, it says up by one minus
// the fraction, so 0,7 gives up 0,30 and 0,9999 gives up 0,0001. Negative fractions swap the
// words, and 0 or an exact half give no note.
TEST(RoundingNoteTest, HasFourFormsAndIsEmptyWhenNothingWasRounded) {
  const std::string down = "[Súčet za celú faktúru s DPH zaokrúhlený smerom dole o ";
  const std::string up = "[Súčet za celú faktúru s DPH zaokrúhlený smerom hore o ";
  const struct {
    const char* fraction;
    std::string note;
  } cases[] = {
      {"0,33", down + "0,33 Sk]"},
      {"0,7", up + "0,30 Sk]"},
      {"-0,3", up + "-0,30 Sk]"},
      {"-0,7", down + "-0,30 Sk]"},
      {"0,0001", down + "0,0001 Sk]"},
      {"0,9999", up + "0,0001 Sk]"},
      {"0,4999", down + "0,4999 Sk]"},
      {"0,5001", up + "0,4999 Sk]"},
      {"0", ""},
      {"0,5", ""},
      {"-0,5", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cp1250::ToUtf8(RoundingNote(Amount(c.fraction))), c.note) << c.fraction;
}

// A grid of item cells built from UTF-8 rows {code, text, price, rate, quantity}.
InvoiceItemCells Cells(const std::vector<std::vector<std::string>>& rows) {
  InvoiceItemCells cells{};
  // Cells not listed stay empty in the value-initialized grid, so the remaining rows look blank to
  // the calculation.
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) cells[r][c] = Cp(rows[r][c]);
  return cells;
}

struct Calculation {
  InvoiceItemCells cells;
  InvoiceTotals totals;
  std::vector<int> badRows;
  int result = -1;
};

Calculation Calculate(const std::vector<std::vector<std::string>>& rows) {
  Calculation calc;
  calc.cells = Cells(rows);
  calc.result =
      CalculateInvoice(calc.cells, InvoiceItems, calc.totals, [&](int row) { calc.badRows.push_back(row); });
  return calc;
}

// Trace: 10,33 × 1,19 = 12,2927, so the VAT is 1,9627, which rounds to tenths as 2. Then 10,33 + 2
// = 12,33 rounds to 12, and the 0,33 cut off fills the note.
TEST(CalculateInvoiceTest, WorkedExample) {
  Calculation calc = Calculate({{"A1", "Skrutka", "10,33", "19", "1"}});
  EXPECT_EQ(calc.result, 0);
  EXPECT_TRUE(calc.badRows.empty());
  EXPECT_EQ(calc.totals.TotalWithoutVatText, "10,33 Sk");
  EXPECT_EQ(calc.totals.VatAmountText, "2,00 Sk");
  EXPECT_EQ(calc.totals.TotalWithVatText, "12,00 Sk");
  EXPECT_EQ(cp1250::ToUtf8(calc.totals.RoundingNoteText),
            "[Súčet za celú faktúru s DPH zaokrúhlený smerom dole o 0,33 Sk]");
  EXPECT_EQ(Text(calc.totals.TotalWithoutVat), "10,33");
  EXPECT_EQ(Text(calc.totals.VatAmount), "2");
  EXPECT_EQ(Text(calc.totals.TotalWithVat), "12");

  const InvoiceItem& item = InvoiceItems[0];
  EXPECT_EQ(item.Kod, "A1");
  EXPECT_EQ(item.Text, "Skrutka");
  EXPECT_EQ(Text(item.CenaBezDPH), "10,33");
  EXPECT_EQ(Text(item.DphFactor), "1,19");
  EXPECT_EQ(Text(item.Mnozstvo), "1");
  EXPECT_EQ(Text(item.Zaklad), "10,33");
  // The amount cells are completed in place.
  EXPECT_EQ(calc.cells[0][2], "10,33");
  // The rate and quantity cells are completed to two decimals as well; the price cell already had
  // two.
  EXPECT_EQ(calc.cells[0][3], "19,00");
  EXPECT_EQ(calc.cells[0][4], "1,00");
}

TEST(CalculateInvoiceTest, TotalsAndNotesOfRoundedAndUnroundedTotals) {
  const std::string down = "[Súčet za celú faktúru s DPH zaokrúhlený smerom dole o ";
  const std::string up = "[Súčet za celú faktúru s DPH zaokrúhlený smerom hore o ";
  const struct {
    std::vector<std::vector<std::string>> rows;
    const char* withoutVat;
    const char* vat;
    const char* withVat;
    std::string note;
  } cases[] = {
      // A rate of 0 keeps the total without VAT.
      {{{"", "", "100,70", "0", "1"}}, "100,70 Sk", "0,00 Sk", "101,00 Sk", up + "0,30 Sk]"},
      {{{"", "", "-10,30", "0", "1"}}, "-10,30 Sk", "0,00 Sk", "-10,00 Sk", up + "-0,30 Sk]"},
      {{{"", "", "-10,70", "0", "1"}}, "-10,70 Sk", "0,00 Sk", "-11,00 Sk", down + "-0,30 Sk]"},
      {{{"", "", "12,5", "0", "1"}}, "12,50 Sk", "0,00 Sk", "12,50 Sk", ""},
      {{{"", "", "-12,5", "0", "1"}}, "-12,50 Sk", "0,00 Sk", "-12,50 Sk", ""},
      // A cancellation: the worked example with a negative quantity.
      {{{"", "", "10,33", "19", "-1"}}, "-10,33 Sk", "-2,00 Sk", "-12,00 Sk", up + "-0,33 Sk]"},
      {{{"", "", "-10,33", "19", "1"}}, "-10,33 Sk", "-2,00 Sk", "-12,00 Sk", up + "-0,33 Sk]"},
      // Several rows: 2 x 4,15 at 20 % and 3 x 1,10 at 10 %.
      // VAT 1,99 rounds to 2,00, the total 13,60 up to 14.
      {{{"", "", "4,15", "20", "2"}, {"", "", "1,1", "10", "3"}},
       "11,60 Sk",
       "2,00 Sk",
       "14,00 Sk",
       up + "0,40 Sk]"},
      // 5,85 x 1,3 at 19 %: the amount with VAT 9,04995 is an exact half
      // and rounds to even, 9,05; the VAT amount 1,45 then rounds up to 1,50.
      {{{"", "", "5,85", "19", "1,3"}}, "7,60 Sk", "1,50 Sk", "9,00 Sk", down + "0,10 Sk]"},
      // No counting row at all.
      {{}, "0,00 Sk", "0,00 Sk", "0,00 Sk", ""},
  };
  // Every case has valid amounts, so no row may be reported as bad.
  for (const auto& c : cases) {
    Calculation calc = Calculate(c.rows);
    SCOPED_TRACE(c.withVat);
    EXPECT_TRUE(calc.badRows.empty());
    EXPECT_EQ(calc.totals.TotalWithoutVatText, c.withoutVat);
    EXPECT_EQ(calc.totals.VatAmountText, c.vat);
    EXPECT_EQ(calc.totals.TotalWithVatText, c.withVat);
    EXPECT_EQ(cp1250::ToUtf8(calc.totals.RoundingNoteText), c.note);
  }
}

// A row with an empty quantity cell does not count. Its code and text still reach the item, its
// amounts stay zero, and its cells are not completed.
TEST(CalculateInvoiceTest, RowWithAnEmptyAmountCellDoesNotCountAndKeepsCodeAndText) {
  Calculation calc =
      Calculate({{"A1", "Skrutka", "10,33", "19", "1"}, {"B2", "Matica bez množstva", "5", "19", ""}});
  EXPECT_TRUE(calc.badRows.empty());
  EXPECT_EQ(calc.totals.TotalWithoutVatText, "10,33 Sk");
  const InvoiceItem& item = InvoiceItems[1];
  EXPECT_EQ(item.Kod, "B2");
  EXPECT_EQ(cp1250::ToUtf8(item.Text), "Matica bez množstva");
  EXPECT_EQ(item.CenaBezDPH, Currency());
  EXPECT_EQ(item.DphFactor, Currency());
  EXPECT_EQ(item.Zaklad, Currency());
  EXPECT_EQ(calc.cells[1][2], "5") << "cells of a row that does not count stay as typed";
}

TEST(CalculateInvoiceTest, BadAmountsAreReportedPerRowAndTheOtherRowsStillCount) {
  Calculation calc = Calculate({{"A1", "", "10,33", "19", "1"},
                                {"", "", "", "", ""},
                                {"C3", "", "12.5", "19", "1"},  // a dot instead of the comma
                                {"D4", "", "abc", "19", "1"},
                                {"E5", "", "99999999", "0", "99999999"}});  // overflow
  // Bad rows alone leave the result at 0 when the callback returns normally; the test below gets 1
  // from a callback that throws.
  EXPECT_EQ(calc.result, 0);
  EXPECT_EQ(calc.badRows, (std::vector<int>{3, 4, 5}));
  // Row 3's price is completed to "12.5,00" before parsing fails, and that text stays in the cell.
  EXPECT_EQ(calc.cells[2][2], "12.5,00") << "a completed cell keeps its completed text";
  for (int k : {2, 3, 4}) {
    EXPECT_EQ(InvoiceItems[static_cast<size_t>(k)].CenaBezDPH, Currency()) << k;
    EXPECT_EQ(InvoiceItems[static_cast<size_t>(k)].Zaklad, Currency()) << k;
  }
  EXPECT_EQ(InvoiceItems[2].Kod, "C3");
  // Only row 1 counts, so the total with VAT equals the worked example's 12,00.
  EXPECT_EQ(calc.totals.TotalWithVatText, "12,00 Sk");
}

// The comparison is byte for byte, including the blank before one CRLF.
TEST(CalculateInvoiceTest, BadRowMessageWordForWord) {
  EXPECT_EQ(cp1250::ToUtf8(BadRowMessage(7)),
            "Na riadku 7 v sumách môže byť nepovolená hodnota\r\n\r\n"
            "   - je tam záporné číslo [pre stornofaktúru - povolené]\r\n"
            "   - je tam preklep [hodnota nie je číslo]\r\n"
            "   - spracovaná, alebo výsledná hodnota je veľmi veľká \r\n"
            "   - miesto desatinej čiarky je použitá bodka");
}

// When the callback throws, the bad row's item amounts are zeroed. If that row was the last, the
// call returns 1 with zero totals; if a row after it counts, the call returns 0.
TEST(CalculateInvoiceTest, FailingMessageZeroesTheTotalsUntilALaterRowCounts) {
  auto failingMessage = [](int) { throw std::runtime_error("no message box"); };
  // One totals object serves both calls, so the second call must replace everything the first one
  // left.
  InvoiceTotals totals;

  InvoiceItemCells lastRowBad = Cells({{"", "", "10,33", "19", "1"}, {"", "", "x", "19", "1"}});
  EXPECT_EQ(CalculateInvoice(lastRowBad, InvoiceItems, totals, failingMessage), 1);
  EXPECT_EQ(totals.TotalWithVatText, "0,00 Sk");
  EXPECT_EQ(totals.TotalWithVat, Currency());

  InvoiceItemCells laterRowCounts =
      Cells({{"", "", "10,33", "19", "1"}, {"", "", "x", "19", "1"}, {"", "", "100,7", "0", "1"}});
  EXPECT_EQ(CalculateInvoice(laterRowCounts, InvoiceItems, totals, failingMessage), 0);
  EXPECT_EQ(totals.TotalWithoutVatText, "100,70 Sk") << "the first row's amounts were zeroed";
}

TEST(CalculateInvoiceTest, TextsAreReadOnlyUpToTheirLimits) {
  Calculation calc = Calculate({
      {"ABCDEFGH", std::string(60, 'x'), "1234567,89", "19,555", "1"},
  });
  const InvoiceItem& item = InvoiceItems[0];
  // Code is cut to 6 characters, text to 45, and the price text to 9, giving 1234567,8. The rate
  // reads as 19,55 and so gives the factor 1,1955.
  EXPECT_EQ(item.Kod, "ABCDEF");
  EXPECT_EQ(item.Text, std::string(45, 'x'));
  EXPECT_EQ(Text(item.CenaBezDPH), "1234567,8");
  EXPECT_EQ(Text(item.DphFactor), "1,1955");
  EXPECT_EQ(calc.cells[0][2], "1234567,89") << "the cell keeps its whole text";

  // Each total text is cut to 15 characters before it is completed and read back.
  Calculation big = Calculate({{"", "", "123456789", "0", "10000"}, {"", "", "123,45", "0", "1"}});
  // 123456789 × 10000 + 123,45 = 1234567890123,45, which cut to 15 characters is 1234567890123,4
  // and is then completed with one zero. With rate 0, the total with VAT rounds to 1234567890123.
  EXPECT_EQ(big.totals.TotalWithoutVatText, "1234567890123,40 Sk");
  EXPECT_EQ(Text(big.totals.TotalWithoutVat), "1234567890123,4");
  EXPECT_EQ(big.totals.TotalWithVatText, "1234567890123,00 Sk");
}

TEST(CalculateInvoiceTest, FactorsOnAnExactHalfRoundToEven) {
  // Rates of 0,225 and 0,275 give 1,00225 and 1,00275.
  Calculate({{"", "", "1", "0,225", "1"}, {"", "", "1", "0,275", "1"}});
  // At four decimals, 1,00225 lies halfway between 1,0022 and 1,0023 and goes to the even 1,0022;
  // likewise 1,00275 goes to 1,0028.
  EXPECT_EQ(Text(InvoiceItems[0].DphFactor), "1,0022");
  EXPECT_EQ(Text(InvoiceItems[1].DphFactor), "1,0028");
}

TEST(CalculateInvoiceTest, ItemsOfEarlierDocumentsDoNotLinger) {
  Calculate({{"1", "a", "1", "19", "1"},
             {"2", "b", "2", "19", "1"},
             {"3", "c", "3", "19", "1"},
             {"4", "d", "4", "19", "1"},
             {"5", "e", "5", "19", "1"}});
  EXPECT_EQ(Text(InvoiceItems[4].Zaklad), "5");
  // The second call must clear rows 4 and 5 left by the first, since the array is shared between
  // calls.
  Calculate({{"1", "a", "1", "19", "1"}, {"2", "b", "2", "19", "1"}, {"3", "c", "3", "19", "1"}});
  for (int k : {3, 4}) {
    EXPECT_EQ(InvoiceItems[static_cast<size_t>(k)].Kod, "");
    EXPECT_EQ(InvoiceItems[static_cast<size_t>(k)].CenaBezDPH, Currency());
    EXPECT_EQ(InvoiceItems[static_cast<size_t>(k)].Zaklad, Currency());
  }
}

}  // namespace
