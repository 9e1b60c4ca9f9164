// The values the invoice report and the receipt compute themselves: the row
// total beside each item row and the VAT rate the totals' caption names.
#include "InvoicePrint.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(InvoicePrintTest, RowTotal) {
  const struct {
    const char* price;
    const char* rate;
    const char* quantity;
    const char* total;
  } cases[] = {
      {"10,00", "19,00", "3,00", "35,70"},
      {"0,99", "19", "1", "1,17"},  // 1,1781 cut to cents
      {"10", "0", "3", "30,00"},
      {"-10", "19", "1", "-11,90"},
      {"-0,99", "19", "1", "-1,17"},  // cut toward zero
      {"1", "19,5", "1", "1,19"},
      {"10", "", "3", ""},
      {"", "19", "3", ""},
      {"10", "19", "", ""},
      {"abc", "19", "1", ""},
      {"10.5", "19", "1", ""},  // a point is no decimal separator
      {"99999999999", "19", "99999999999", ""},
      {"1E400", "19", "1", ""},                      // infinite
      {"123456789012", "0", "1", "12345678901,00"},  // price cut to 11 characters
      {"10", "19,0000009", "1", "11,90"},            // rate cut to 9 characters
      {"2", "0", "1,0000000009", "2,00"},            // quantity cut to 11 characters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.price) + " / " + c.rate + " / " + c.quantity);
    EXPECT_EQ(ItemRowTotalText(c.price, c.rate, c.quantity), c.total);
  }
}

// Items as the calculation builds them from rows of price, rate, quantity.
InvoiceItemArray ItemsWithRates(std::initializer_list<const char*> rates) {
  InvoiceItemCells cells{};
  size_t row = 0;
  for (const char* rate : rates) cells[row++] = {"K", "Tovar", "10", rate, "1"};
  cells[row] = {"", "Riadok bez ceny", "", "", ""};
  InvoiceItemArray items{};
  InvoiceTotals totals;
  CalculateInvoice(cells, items, totals, [](int) {});
  return items;
}

TEST(InvoicePrintTest, VatCaptionNamesTheDocumentsRate) {
  const struct {
    std::initializer_list<const char*> rates;
    const char* caption;
    const char* receipt;
  } cases[] = {
      {{"19", "19"}, "DPH [19%]:", "19 %"},
      {{}, "DPH [19%]:", "19 %"},
      {{"10", "10,00"}, "DPH [10%]:", "10 %"},
      {{"0"}, "DPH [0%]:", "0 %"},
      {{"19,5"}, "DPH [19,5%]:", "19,5 %"},
      {{"19", "10"}, "DPH:", ""},
      {{"19", "0"}, "DPH:", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    const InvoiceItemArray items = ItemsWithRates(c.rates);
    EXPECT_EQ(VatCaptionText(items), c.caption);
    EXPECT_EQ(ReceiptVatRateText(items), c.receipt);
  }
}

}  // namespace
