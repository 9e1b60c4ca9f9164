/*
 * Checks the data-file helpers without any window: amount and VAT-rate texts with a decimal comma,
 * the item amount as offered for editing, the write order and count of the issued-invoice keys,
 * and the cp1250 defaults of the profile files. Each test feeds fixed values and compares exact
 * strings.
 */
#include "Cp1250.h"
#include "DataFiles.h"
#include "IssuedInvoiceFields.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace datafiles;

TEST(DataFilesTest, AmountTextsAreShortestWithDecimalComma) {
  struct Case {
    int64_t raw;
    const char* text;
  } cases[] = {
      {12505000, "1250,5"}, {190000, "19"}, {0, "0"}, {125000, "12,5"}, {-32500, "-3,25"}, {1, "0,0001"},
  };
  // Raw values carry four decimal places: 12505000 is 1250,5000, written as "1250,5" with trailing
  // zeros dropped, and raw 1 keeps all four digits as "0,0001".
  for (const Case& c : cases) EXPECT_EQ(AmountText(Currency::FromRaw(c.raw)), c.text) << c.raw;
}

TEST(DataFilesTest, VatRateIsStoredAsPercentOfItsFactor) {
  struct Case {
    int64_t factorRaw;
    const char* text;
  } cases[] = {
      {11900, "19"}, {11000, "10"}, {10000, "0"}, {0, "0"}, {12350, "23,5"},
  };
  // The rate is stored as a factor: raw 11900 is 1,19, written as 19; 12350 is 1,235, written as
  // "23,5"; raw 0 also gives "0".
  for (const Case& c : cases) EXPECT_EQ(VatRateText(Currency::FromRaw(c.factorRaw)), c.text) << c.factorRaw;
}

TEST(DataFilesTest, OnlyAnExactZeroItemAmountBecomesEmpty) {
  EXPECT_EQ(ItemAmountForEditing("0"), "");
  for (const char* kept : {"0,0", "00", " 0", "10", "", "?"}) EXPECT_EQ(ItemAmountForEditing(kept), kept);
}

TEST(DataFilesTest, IssuedInvoiceHas81DistinctKeysInWriteOrder) {
  const auto& keys = issued::KeysInWriteOrder();
  EXPECT_EQ(keys.front(), "PocetRiadkov");
  EXPECT_EQ(keys[1], "OdberatelDruhFaktury");
  EXPECT_EQ(keys[2], "DodavatelMeno");
  EXPECT_EQ(keys[11], "OdberatelMeno");
  EXPECT_EQ(keys[26], "DatumZdanPln");
  // Each item row has five keys, so the ten rows fill positions 27 to 76 (27 + 50 - 1), which puts
  // the totals from 77 onward.
  EXPECT_EQ(keys[27], "Riadok1Kod");
  EXPECT_EQ(keys[30], "Riadok1DPH");
  EXPECT_EQ(keys[76], "Riadok10Mnozstvo");
  EXPECT_EQ(keys[77], "SpoluZaFakt");
  EXPECT_EQ(keys[80], "Zaokruhlenie");
  std::set<std::string> distinct;
  // Lower-casing first means the 81 keys must differ even when case is ignored.
  for (const auto& k : keys) distinct.insert(cp1250::LowerCase(k));
  EXPECT_EQ(distinct.size(), issued::kValueCount);
  EXPECT_EQ(issued::kValueCount, 81u);
  EXPECT_EQ(issued::ValueKeys().front(), "OdberatelDruhFaktury");
  EXPECT_EQ(issued::ItemKey(3, issued::ItemField::CenaBezDPH), "Riadok3CenaBezDPH");
}

TEST(DataFilesTest, SlovakDefaultsAreCp1250) {
  // These defaults are compared as cp1250 bytes or after conversion to UTF-8, so they keep the
  // encoding the data files use.
  EXPECT_EQ(nastav::kDefaultDIC, "DI\xC8");
  EXPECT_EQ(nastav::kDefaultICDIC, "I\xC8 DPH");
  EXPECT_EQ(cp1250::ToUtf8(nastav::kDefaultObchMeno), "Obchodné meno");
  EXPECT_EQ(cp1250::ToUtf8(nastavsys::kDefaultPatText),
            "Za každý deň omeškania platnosti faktúry Vám budeme účtovať 0,01% z fakt. sumy.");
  EXPECT_EQ(cp1250::ToUtf8(zaldat::kDefaultInf), "Načítaná záloha");
}

}  // namespace
