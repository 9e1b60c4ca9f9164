#include "InvoicePrint.h"

#include "Currency.h"
#include "FormatSettings.h"

#include <optional>

namespace {

constexpr size_t kPriceLength = 11;
constexpr size_t kRateLength = 9;
constexpr size_t kQuantityLength = 11;
const Currency kLayoutRate = Currency(19);

// The one rate of the counting rows, the layout's 19 when none counts, or
// nothing when the rates differ.
std::optional<Currency> DocumentVatRate(const InvoiceItemArray& items) {
  std::optional<Currency> rate;
  for (const InvoiceItem& item : items) {
    if (item.DphFactor == Currency()) continue;  // a row that does not count
    // The factor is 1 + rate / 100, held to 1/10000: the rate to 1/100.
    const Currency itemRate = Currency::FromRaw((item.DphFactor.Raw() - Currency::kScale) * 100);
    if (rate && *rate != itemRate) return std::nullopt;
    rate = itemRate;
  }
  return rate.value_or(kLayoutRate);
}

}  // namespace

std::string ItemRowTotalText(const std::string& priceCell, const std::string& rateCell,
                             const std::string& quantityCell) {
  double price = 0;
  double rate = 0;
  double quantity = 0;
  if (!TryStrToFloat(priceCell.substr(0, kPriceLength), price) ||
      !TryStrToFloat(rateCell.substr(0, kRateLength), rate) ||
      !TryStrToFloat(quantityCell.substr(0, kQuantityLength), quantity))
    return {};
  const long double base = static_cast<long double>(price) * quantity;
  const double total = static_cast<double>(base + base * (static_cast<long double>(rate) / 100));
  try {
    // The range check of the amount type catches totals no amount can hold,
    // infinities among them.
    const Currency amount = TruncateToCents(Currency::FromExtended(total));
    return PadTwoDecimals(FloatToStr(static_cast<double>(amount.ToExtended())));
  } catch (const EInvalidOp&) {
    return {};
  }
}

std::string VatCaptionText(const InvoiceItemArray& items) {
  const std::optional<Currency> rate = DocumentVatRate(items);
  return rate ? "DPH [" + CurrToStr(*rate) + "%]:" : "DPH:";
}

std::string ReceiptVatRateText(const InvoiceItemArray& items) {
  const std::optional<Currency> rate = DocumentVatRate(items);
  return rate ? CurrToStr(*rate) + " %" : std::string();
}
