/*
 * Tests the rules the document lists apply to stored texts: the kind letter derived from a kind
 * name, the amount column text, the sum of two stored amounts, the total text, and GroupTotals.
 * GroupTotals adds each document's total to its group and yields the two label texts. Kind names
 * and error texts are converted between UTF-8 and CP1250 at the call.
 */
#include "Cp1250.h"
#include "FormatSettings.h"
#include "ListRules.h"

#include <gtest/gtest.h>

namespace {

using namespace listrules;

std::string Cp(const char* utf8) { return cp1250::FromUtf8(utf8); }

TEST(ListRulesTest, KindLettersOfBothVariants) {
  struct Case {
    const char* kind;
    const char* shortLetter;
    const char* fullLetter;
  } cases[] = {
      {"Predfaktúra", "P", "P"},
      {"Faktúra", "F", "F"},
      {"Daňový doklad", "F", "D"},
      {"?", "F", "D"},
      {"", "F", "D"},
      {"predfaktúra", "F", "D"},
      {"Predfaktúra ", "F", "D"},
      {"FAKTÚRA", "F", "D"},
      {"Predfaktura", "F", "D"},
  };
  // Only the exact CP1250 spelling matches. Lower case, a trailing blank or a missing accent falls
  // to the default: F in the short variant and D in the full one.
  for (const Case& c : cases) {
    EXPECT_EQ(ShortKindLetter(Cp(c.kind)), c.shortLetter) << c.kind;
    EXPECT_EQ(FullKindLetter(Cp(c.kind)), c.fullLetter) << c.kind;
  }
}

TEST(ListRulesTest, AmountColumnAppendsDashOnlyWithoutComma) {
  struct Case {
    const char* stored;
    const char* shown;
  } cases[] = {
      {"1190", "1190,-"}, {"12,5", "12,5"},       {"?", "?,-"},
      {"", ",-"},         {"1500,50", "1500,50"}, {"1.5", "1.5,-"},
  };
  // The dash marks any amount text without a comma, whether or not it is a number, as "?" and
  // "1.5" show.
  for (const Case& c : cases) EXPECT_EQ(AmountColumnText(c.stored), c.shown) << c.stored;
}

TEST(ListRulesTest, RowSumIsShortestAmountText) {
  EXPECT_EQ(RowSumText("1000", "190"), "1190");
  // The sum prints in shortest form, so 1000,5 rather than 1000,50, and blanks around " 10 " are
  // accepted.
  EXPECT_EQ(RowSumText("1000,25", "0,25"), "1000,5");
  EXPECT_EQ(RowSumText(" 10 ", "-10"), "0");
}

TEST(ListRulesTest, RowSumOfNoNumberThrowsThePlatformMessage) {
  for (const char* bad : {"?", "", "abc", "1.5"}) {
    EXPECT_THROW(RowSumText(bad, "1"), EConvertError) << bad;
    EXPECT_THROW(RowSumText("1", bad), EConvertError) << bad;
  }
  try {
    RowSumText("?", "1");
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'?' is not a valid floating point value");
  }
  // Each addend parses, but their sum overflows, which raises EInvalidOp instead of the conversion
  // error.
  EXPECT_THROW(RowSumText("900000000000000", "900000000000000"), EInvalidOp);
}

TEST(ListRulesTest, TotalTextMarksWholeAmounts) {
  EXPECT_EQ(TotalText(Currency(2380)), "2380,- Sk s DPH");
  // FromRaw counts ten-thousandths: 125000 is 12,5, shown without the dash because it has a
  // decimal part.
  EXPECT_EQ(TotalText(Currency::FromRaw(125000)), "12,5 Sk s DPH");
  EXPECT_EQ(TotalText(Currency()), "0,- Sk s DPH");
  EXPECT_EQ(TotalText(Currency::FromRaw(-5000)), "-0,5 Sk s DPH");
}

// A list fill as a sequence of documents: (letter, SpoluZaFakt), then the two
// label texts after the last one.
struct Fill {
  const char* name;
  std::vector<std::pair<const char*, const char*>> documents;
  const char* invoices;
  const char* proForma;
};

TEST(ListRulesTest, GroupTotalsFollowTheDocumentsInOrder) {
  const std::string error = kIssuedTotalsErrorText;
  const Fill fills[] = {
      {"empty", {}, "0,- Sk", "0,- Sk"},
      {"both groups",
       {{"F", "1190"}, {"F", "1190"}, {"D", "12,5"}, {"P", "595"}},
       "2392,5 Sk s DPH",
       "595,- Sk s DPH"},
      {"only pro-formas", {{"P", "10"}}, "0,- Sk", "10,- Sk s DPH"},
      {"error last", {{"F", "100"}, {"P", "5"}, {"F", "x"}}, error.c_str(), "0,- Sk"},
      {"error then invoice", {{"F", "x"}, {"F", "100"}}, "100,- Sk s DPH", "0,- Sk"},
      {"error then both groups",
       {{"F", "100"}, {"P", "5"}, {"F", "x"}, {"P", "7"}, {"F", "1"}},
       "101,- Sk s DPH",
       "12,- Sk s DPH"},
      {"invoice error then pro-forma", {{"F", "100"}, {"F", "x"}, {"P", "5"}}, error.c_str(), "5,- Sk s DPH"},
      {"pro-forma error shows in the first label",
       {{"P", "5"}, {"P", "?"}, {"P", "7"}},
       error.c_str(),
       "12,- Sk s DPH"},
      {"pro-forma error keeps invoice error text", {{"F", "1"}, {"P", ""}}, error.c_str(), "0,- Sk"},
      {"overflow counts as error",
       {{"F", "900000000000000"}, {"F", "900000000000000"}},
       error.c_str(),
       "0,- Sk"},
  };
  // As the cases show, each label shows its group's running total after that group's last counted
  // document, and an empty group shows "0,- Sk" without "s DPH". A bad amount of either group is
  // skipped, puts the error text into the invoices label and sets the pro-forma label back to "0,-
  // Sk".
  for (const Fill& f : fills) {
    GroupTotals totals(error);
    for (const auto& [letter, amount] : f.documents) totals.Add(GroupOfLetter(letter), amount);
    // Finish runs after the last document and before the labels are read.
    totals.Finish();
    EXPECT_EQ(totals.InvoicesLabel(), f.invoices) << f.name;
    EXPECT_EQ(totals.ProFormaLabel(), f.proForma) << f.name;
  }
}

TEST(ListRulesTest, ErrorTextsNameTheirFiles) {
  EXPECT_EQ(cp1250::ToUtf8(kIssuedTotalsErrorText), "Chyba v súčtoch v súbore vydane_fakt.cbi!");
  EXPECT_EQ(cp1250::ToUtf8(kReceivedTotalsErrorText), "Chyba v súčtoch v súbore prijate_fakt.cbi!");
}

}  // namespace
