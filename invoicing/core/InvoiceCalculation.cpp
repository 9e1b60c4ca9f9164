/*
 * Turns the editor's grid rows into item records and the three totals, and holds the run-wide
 * InvoiceItems array. CalculateInvoice copies each row's code and text, reads and sums the rows
 * whose three amount cells are all filled, cuts both sums to cents, derives the VAT as their
 * difference rounded to tenths, rounds the total to whole units, and builds the label texts and
 * the rounding note. The helpers above it each do one of those steps, and the print code also
 * calls PadTwoDecimals and TruncateToCents directly.
 */
#include "InvoiceCalculation.h"

#include "Cp1250.h"
#include "DataFiles.h"
#include "FormatSettings.h"

#include <cstdlib>

InvoiceItemArray InvoiceItems{};

namespace {

constexpr size_t kCodeLength = datafiles::issued::kCodeMaxLength;
constexpr size_t kTextLength = datafiles::issued::kTextMaxLength;
constexpr size_t kAmountLength = 9;  // price and quantity
constexpr size_t kRateLength = 5;
constexpr size_t kTotalLength = 15;

std::string Head(const std::string& text, size_t length) { return text.substr(0, length); }

// The amount text of a total as the labels show it and as it is read back.
std::string TotalText(Currency value) { return PadTwoDecimals(Head(CurrToStr(value), kTotalLength)); }

// A zero factor marks a row that does not count, which the print code's rate check skips.
void ClearAmounts(InvoiceItem& item) {
  item.CenaBezDPH = item.DphFactor = item.Mnozstvo = item.Zaklad = Currency();
}

}  // namespace

std::string PadTwoDecimals(const std::string& text) {
  const char comma = FormatSettings.DecimalSeparator;
  // An empty text also takes this branch and becomes the separator plus "00", so text.back() below
  // never sees an empty string.
  if (text.find(comma) == std::string::npos) return text + comma + "00";
  // A one-character text is looked at twice, so a lone comma stays.
  const bool lastIsComma = text.back() == comma;
  const bool secondLastIsComma = text[text.size() >= 2 ? text.size() - 2 : 0] == comma;
  return lastIsComma != secondLastIsComma ? text + "0" : text;
}

// The remainder of % keeps the sign of the raw count, so negatives move toward zero too: a raw
// -12345 loses -45 and becomes -12300.
Currency TruncateToCents(Currency value) { return Currency::FromRaw(value.Raw() - value.Raw() % 100); }

Currency RoundToTenths(Currency value) {
  const int64_t fraction = value.Fraction();
  const int64_t size = std::llabs(fraction);
  int64_t newSize;
  // The size is counted in 1/10000: 3700 (0,37) gives ((3700 - 401) / 1000 + 1) * 1000 = 4000,
  // that is 0,4; 3400 gives 3000; 9500 to 9900 carry to a whole unit.
  if (size <= 400)
    newSize = 0;
  else if (size <= 9400)
    newSize = ((size - 401) / 1000 + 1) * 1000;  // over 400 to 1400 gives 1000, and so on
  else if (size <= 9900)
    newSize = Currency::kScale;
  else
    newSize = size;
  const int64_t whole = value.Raw() - fraction;
  return Currency::FromRaw(whole) + Currency::FromRaw(fraction < 0 ? -newSize : newSize);
}

RoundedTotal RoundTotal(Currency value) {
  const int64_t fraction = value.Fraction();
  const Currency whole = Currency::FromRaw(value.Raw() - fraction);
  Currency rounded;
  if (fraction == 0 || std::llabs(fraction) == Currency::kScale / 2)
    rounded = value;
  else if (fraction > 0)
    rounded = fraction < Currency::kScale / 2 ? whole : whole + Currency(1);
  else
    rounded = fraction > -Currency::kScale / 2 ? whole : whole - Currency(1);
  return {rounded, Currency::FromRaw(fraction)};
}

std::string RoundingNote(Currency fraction) {
  static const std::string down = cp1250::FromUtf8("[Súčet za celú faktúru s DPH zaokrúhlený smerom dole o ");
  static const std::string up = cp1250::FromUtf8("[Súčet za celú faktúru s DPH zaokrúhlený smerom hore o ");
  const int64_t f = fraction.Raw();
  const int64_t half = Currency::kScale / 2;
  auto amount = [](Currency x) { return PadTwoDecimals(CurrToStr(x)) + " Sk]"; };
  // 0,33 cut off reads down by 0,33, and 0,70 raised reads up by 1 - 0,70 = 0,30; negative totals
  // mirror this with a leading minus, so -0,33 gives up by -0,33 and -0,70 gives down by -0,30.
  if (f > 0 && f < half) return down + amount(fraction);
  if (f > half && f < Currency::kScale) return up + amount(Currency(1) - fraction);
  if (f < 0 && f > -half) return up + "-" + amount(-fraction);
  if (f < -half && f > -Currency::kScale) return down + "-" + amount(fraction + Currency(1));
  return {};
}

std::string BadRowMessage(int gridRow) {
  return cp1250::FromUtf8("Na riadku " + std::to_string(gridRow) +
                          " v sumách môže byť nepovolená hodnota\r\n\r\n"
                          "   - je tam záporné číslo [pre stornofaktúru - povolené]\r\n"
                          "   - je tam preklep [hodnota nie je číslo]\r\n"
                          "   - spracovaná, alebo výsledná hodnota je veľmi veľká \r\n"
                          "   - miesto desatinej čiarky je použitá bodka");
}

int CalculateInvoice(InvoiceItemCells& cells, InvoiceItemArray& items, InvoiceTotals& totals,
                     const std::function<void(int gridRow)>& reportBadRow) {
  int result = 0;
  totals = InvoiceTotals{};
  for (int k = 0; k < kInvoiceItemRows; ++k) {
    auto& row = cells[static_cast<size_t>(k)];
    InvoiceItem& item = items[static_cast<size_t>(k)];
    item.Kod = Head(row[0], kCodeLength);
    item.Text = Head(row[1], kTextLength);
    ClearAmounts(item);
    // A row with any amount cell empty stays not counting, and it is not reported.
    if (row[2].empty() || row[3].empty() || row[4].empty()) continue;
    try {
      for (int column = 2; column <= 4; ++column)
        row[static_cast<size_t>(column)] = PadTwoDecimals(row[static_cast<size_t>(column)]);
      // Amounts are read from at most their first 9 characters after completion, and the rate from
      // 5: "19,00" gives 190000 / 100 + 10000 = 11900 in 1/10000, a factor of 1,19.
      const Currency price = StrToCurr(Head(row[2], kAmountLength));
      // rate / 100 + 1, on the count of 1/10000 so that a half stays exact.
      const Currency factor = Currency::FromTenThousandths(
          StrToCurr(Head(row[3], kRateLength)).Raw() / 100.0L + Currency::kScale);
      const Currency quantity = StrToCurr(Head(row[4], kAmountLength));
      const Currency base = price * quantity;
      // The amount with VAT is one product, rounded once.
      const Currency withVat = Product(price, factor, quantity);
      // Sum into locals first so a failing row adds nothing.
      const Currency totalWithoutVat = totals.TotalWithoutVat + base;
      const Currency totalWithVat = totals.TotalWithVat + withVat;
      // The item is filled only after every conversion and sum has succeeded, so a throwing row
      // stays cleared and adds nothing.
      item.CenaBezDPH = price;
      item.DphFactor = factor;
      item.Mnozstvo = quantity;
      item.Zaklad = base;
      totals.TotalWithoutVat = totalWithoutVat;
      totals.TotalWithVat = totalWithVat;
      result = 0;
      continue;
    } catch (const EConvertError&) {
    } catch (const EInvalidOp&) {
    }
    ClearAmounts(item);
    try {
      // Rows are reported from 1. A report that throws zeroes everything summed so far, and later
      // rows then sum from zero.
      if (reportBadRow) reportBadRow(k + 1);
    } catch (const std::exception&) {
      totals.TotalWithoutVat = totals.VatAmount = totals.TotalWithVat = Currency();
      result = 1;
    }
  }

  // Both sums are cut to cents before the VAT is taken. For example, 100,00 and 119,37 give 19,37,
  // which rounds to 19,4, and the total with VAT is rebuilt as 119,40 so the three amounts agree.
  totals.TotalWithVat = TruncateToCents(totals.TotalWithVat);
  totals.TotalWithoutVat = TruncateToCents(totals.TotalWithoutVat);
  totals.VatAmount = RoundToTenths(totals.TotalWithVat - totals.TotalWithoutVat);
  totals.TotalWithVat = totals.TotalWithoutVat + totals.VatAmount;
  const RoundedTotal rounded = RoundTotal(totals.TotalWithVat);

  // Each text is CurrToStr's text cut to 15 characters and completed to two decimals. The total
  // with VAT comes from the rounded amount, so 119,40 shows as "119,00" and the note reports down
  // by 0,40.
  const std::string withoutVat = TotalText(totals.TotalWithoutVat);
  const std::string vat = TotalText(totals.VatAmount);
  const std::string withVat = TotalText(rounded.Rounded);
  // The totals are what the labels show, read back from their texts.
  totals.TotalWithVatText = withVat + " Sk";
  totals.TotalWithVat = StrToCurr(withVat);
  totals.TotalWithoutVatText = withoutVat + " Sk";
  totals.TotalWithoutVat = StrToCurr(withoutVat);
  totals.VatAmountText = vat + " Sk";
  totals.VatAmount = StrToCurr(vat);
  totals.RoundingNoteText = RoundingNote(rounded.Fraction);
  return result;
}
