/*
 * Tests reading an issued document back for editing. ItemAmountsForEditing blanks an item row's
 * three amount texts only when all three are exactly "0". ReadForEditing reads one section of a
 * fixture file through TCachedIniFile into StoredValues, indexed by ValueIndex. Missing keys and a
 * missing section read as empty strings, and totals such as DPH keep a stored 0.
 */
#include "CachedIni.h"
#include "Cp1250.h"
#include "IssuedInvoiceReader.h"

#include <gtest/gtest.h>

namespace {

using namespace datafiles::issued;

// Only exact text counts: " 0" keeps its blank and "0,00" stays, since the rule clears only three
// texts equal to "0".
TEST(IssuedInvoiceReaderTest, OnlyARowOfThreeZerosComesBackEmpty) {
  struct Case {
    const char* price;
    const char* rate;
    const char* quantity;
    const char* expected[3];
  } cases[] = {
      {"0", "0", "0", {"", "", ""}},
      {"100", "0", "2", {"100", "0", "2"}},    // a row at 0 % VAT
      {"0", "19", "3", {"0", "19", "3"}},      // a row with a price of 0
      {"0", "19", "0", {"0", "19", "0"}},      // only a rate: kept as stored
      {"0,00", "0", "0", {"0,00", "0", "0"}},  // 0,00 is no stored empty amount
      {"", "", "", {"", "", ""}},
      {" 0", "0", "0", {" 0", "0", "0"}},
  };
  for (const Case& c : cases) {
    std::string price = c.price, rate = c.rate, quantity = c.quantity;
    ItemAmountsForEditing(price, rate, quantity);
    EXPECT_EQ(price, c.expected[0]) << c.price << "|" << c.rate << "|" << c.quantity;
    EXPECT_EQ(rate, c.expected[1]) << c.price << "|" << c.rate << "|" << c.quantity;
    EXPECT_EQ(quantity, c.expected[2]) << c.price << "|" << c.rate << "|" << c.quantity;
  }
}

TEST(IssuedInvoiceReaderTest, ReadsStoredTextsWithBlanksQuotesAndRowRule) {
  TCachedIniFile ini(TARVISK_LISTS_FIXTURES "/reader.cbi");
  const StoredValues values = ReadForEditing(ini, "2026/001");
  auto value = [&](const std::string& key) { return values[ValueIndex(key)]; };
  EXPECT_EQ(value(kOdberatelDruhFaktury), cp1250::FromUtf8("Faktúra"));
  // The name comes back with its outer blanks and double quotes as stored.
  EXPECT_EQ(value(kOdberatelMeno), cp1250::FromUtf8(" \"Žltý kôň\" s.r.o. "));
  EXPECT_EQ(value(kOdberatelICDIC), "SK2020123456");
  EXPECT_EQ(value(kDodavatelICDIC), "");  // missing key
  EXPECT_EQ(value(kSpoluZaFakt), "200");
  EXPECT_EQ(value(kDPH), "0");  // totals are no item amounts
  EXPECT_EQ(value(kZaokruhlenie), "");
  // Row 4 keeps "0,00" because only three exact zeros read empty; rows 3 and 5 come back empty.
  const char* rows[][3] = {
      {"100", "0", "2"}, {"0", "19", "3"}, {"", "", ""}, {"0,00", "0", "0"}, {"", "", ""}};
  for (int row = 1; row <= 5; ++row) {
    EXPECT_EQ(value(ItemKey(row, ItemField::CenaBezDPH)), rows[row - 1][0]) << row;
    EXPECT_EQ(value(ItemKey(row, ItemField::DPH)), rows[row - 1][1]) << row;
    EXPECT_EQ(value(ItemKey(row, ItemField::Mnozstvo)), rows[row - 1][2]) << row;
  }
  EXPECT_EQ(value(ItemKey(1, ItemField::Text)), cp1250::FromUtf8("Nulová sadzba"));
}

TEST(IssuedInvoiceReaderTest, AMissingSectionReadsEmpty) {
  TCachedIniFile ini(TARVISK_LISTS_FIXTURES "/reader.cbi");
  // With no such section, every value, for headers and items alike, is empty.
  for (const std::string& v : ReadForEditing(ini, "none")) EXPECT_EQ(v, "");
}

}  // namespace
