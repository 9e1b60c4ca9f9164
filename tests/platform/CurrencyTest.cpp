/*
 * Tests of Currency, a fixed-point amount with four decimal places held as a signed 64-bit raw
 * count of ten-thousandths (raw 125000 is 12,5). The cases cover the shortest decimal-comma text;
 * parsing, with exponents, signs, spaces, and rounding of halves to even below one ten-thousandth;
 * rejected texts, which leave the target alone and throw EConvertError; rounding from long double;
 * a product of three amounts rounded only once; exact sums; EInvalidOp outside the 64-bit range;
 * and the sign of the whole and fractional parts.
 */
#include "Currency.h"
#include "FormatSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// The int64 limits are the largest and smallest raw values, shown as 922337203685477,5807 and
// -922337203685477,5808.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

struct TextCase {
  int64_t raw;
  const char* text;
};

TEST(CurrencyTest, CurrToStrGivesTheShortestForm) {
  // The raw value divided by 10000, with trailing zeros and a bare comma dropped: 190000 gives
  // "19", and 1 gives "0,0001".
  const TextCase cases[] = {
      {125000, "12,5"},
      {190000, "19"},
      {0, "0"},
      {-32500, "-3,25"},
      {1, "0,0001"},
      {-1, "-0,0001"},
      {123456, "12,3456"},
      {-5000, "-0,5"},
      {kMax, "922337203685477,5807"},
      {kMin, "-922337203685477,5808"},
  };
  for (const auto& c : cases) EXPECT_EQ(CurrToStr(Currency::FromRaw(c.raw)), c.text) << c.raw;
}

TEST(CurrencyTest, StrToCurrReadsDecimalCommaTexts) {
  // Leading and trailing spaces, a '+' sign, a bare leading or trailing comma, and exponents are
  // all read. For example, "1,225E2" is 122,5, which is raw 1225000. Below one ten-thousandth:
  // "0,00015" is raw 1,5, which rounds to 2; "0,00025" is raw 2,5, which also rounds to 2;
  // "0,000251" is over the half and becomes 3.
  const TextCase cases[] = {
      {125000, "12,5"},
      {190000, "19"},
      {0, "0"},
      {-32500, "-3,25"},
      {70000, "  7  "},
      {15000, "+1,5"},
      {5000, ",5"},
      {50000, "5,"},
      {0, "-0"},
      {1225000, "1,225E2"},
      {1, "1e-4"},
      {kMax, "922337203685477,5807"},
      {kMin, "-922337203685477,5808"},
      {123400, "0012,3400"},
      // Below 1/10000: the nearest, halves to even.
      {0, "0,00005"},
      {2, "0,00015"},
      {2, "0,00025"},
      {3, "0,000251"},
      {-2, "-0,00025"},
      {0, "0,000000000000000000000009"},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToCurr(c.text).Raw(), c.raw) << c.text;
}

TEST(CurrencyTest, StrToCurrRejectsTextsThatAreNoAmount) {
  // Refused: a point as the separator, a space between thousands, a trailing unit, an incomplete
  // exponent, doubled signs, and values one raw step past either end of the range.
  const char* bad[] = {"",
                       " ",
                       "12.5",
                       "12.5,00",
                       "1 000",
                       "abc",
                       "1,2,3",
                       "-",
                       ",",
                       "12,5 Sk",
                       "1E",
                       "E5",
                       "--1",
                       "922337203685477,5808",
                       "-922337203685477,5809",
                       "1E20",
                       "99999999999999999999999"};
  for (const char* text : bad) {
    // The value starts at 77, so any write made by a failed conversion would show.
    Currency value = Currency::FromRaw(77);
    EXPECT_FALSE(TryStrToCurr(text, value)) << text;
    EXPECT_EQ(value.Raw(), 77) << "a failed conversion leaves the value alone: " << text;
    EXPECT_THROW(StrToCurr(text), EConvertError) << text;
  }
}

TEST(CurrencyTest, ConversionErrorNamesTheText) {
  try {
    StrToCurr("12.5");
    FAIL();
  } catch (const EConvertError& e) {
    // The message quotes the rejected text in single quotes.
    EXPECT_STREQ(e.what(), "'12.5' is not a valid floating point value");
  }
}

TEST(CurrencyTest, ExtendedResultsRoundHalvesToEven) {
  // 0,00025 is raw 2,5 and rounds to the even 2; 0,00035 is raw 3,5 and rounds to 4. Values off
  // the half, as in 0,000249 and 0,000251, go to the nearer value.
  EXPECT_EQ(Currency::FromExtended(0.00025L).Raw(), 2);
  EXPECT_EQ(Currency::FromExtended(0.00035L).Raw(), 4);
  EXPECT_EQ(Currency::FromExtended(-0.00025L).Raw(), -2);
  EXPECT_EQ(Currency::FromExtended(-0.00035L).Raw(), -4);
  EXPECT_EQ(Currency::FromExtended(0.000249L).Raw(), 2);
  EXPECT_EQ(Currency::FromExtended(0.000251L).Raw(), 3);
}

TEST(CurrencyTest, ProductOfThreeAmountsIsRoundedOnce) {
  const struct {
    const char* a;
    const char* b;
    const char* c;
    const char* product;
  } cases[] = {
      {"10,33", "1,19", "1", "12,2927"},
      {"1,0001", "1,0001", "10000", "10002,0001"},  // a * b rounded first: 10002
      {"0,0003", "0,5", "3", "0,0004"},             // 0,00045 to even; a * b rounded first: 0,0006
      {"-2,5", "0,1", "1,5", "-0,375"},
  };
  for (const auto& c : cases) {
    // Product takes all three amounts at once, unlike the chained operator* checked after the
    // loop.
    const Currency a = StrToCurr(c.a), b = StrToCurr(c.b), third = StrToCurr(c.c);
    EXPECT_EQ(CurrToStr(Product(a, b, third)), c.product) << c.a << " * " << c.b << " * " << c.c;
  }
  // The second and third cases tell one rounding from two.
  EXPECT_NE(CurrToStr(StrToCurr("1,0001") * StrToCurr("1,0001") * StrToCurr("10000")), "10002,0001");
  EXPECT_EQ(CurrToStr(StrToCurr("2,5") * StrToCurr("-0,1")), "-0,25");
  // 0,0001 * 0,5 = 0,00005 is raw 0,5, which rounds to the even 0.
  EXPECT_EQ(CurrToStr(StrToCurr("0,0001") * StrToCurr("0,5")), "0");
}

TEST(CurrencyTest, ProductsLandingOnAnExactHalfRoundToEven) {
  const struct {
    const char* a;
    const char* b;
    const char* product;
  } cases[] = {
      {"71,185", "18,31", "1303,3974"},     // 1303,39735
      {"78,69", "18,045", "1419,961"},      // 1419,96105
      {"-38,6004", "29,875", "-1153,187"},  // -1153,18695
      {"4,2772", "80,875", "345,9186"},     // 345,91855
  };
  for (const auto& c : cases)
    EXPECT_EQ(CurrToStr(StrToCurr(c.a) * StrToCurr(c.b)), c.product) << c.a << " * " << c.b;

  // Three amounts: 0,01 * 1,1 * 0,55 is 0,00605; 5,85 * 1,19 * 1,3 is 9,04995.
  EXPECT_EQ(CurrToStr(Product(StrToCurr("0,01"), StrToCurr("1,1"), StrToCurr("0,55"))), "0,006");
  EXPECT_EQ(CurrToStr(Product(StrToCurr("5,85"), StrToCurr("1,19"), StrToCurr("1,3"))), "9,05");
  EXPECT_EQ(CurrToStr(Product(StrToCurr("10,33"), StrToCurr("1,19"), StrToCurr("1"))), "12,2927");
  // The exact product 10^15 is past the largest amount, about 9,22 * 10^14, so it throws instead
  // of wrapping.
  EXPECT_THROW(Product(StrToCurr("100000"), StrToCurr("100000"), StrToCurr("100000")), EInvalidOp);
}

TEST(CurrencyTest, SumsAndDifferencesAreExact) {
  EXPECT_EQ(CurrToStr(StrToCurr("0,1") + StrToCurr("0,2")), "0,3");
  EXPECT_EQ(CurrToStr(StrToCurr("12,33") - StrToCurr("12")), "0,33");
  EXPECT_EQ(CurrToStr(-StrToCurr("3,25")), "-3,25");
  // The integer constructor scales by 10000.
  EXPECT_EQ(Currency(19).Raw(), 190000);
}

TEST(CurrencyTest, ResultsOutsideTheRangeThrow) {
  Currency max = Currency::FromRaw(kMax);
  Currency min = Currency::FromRaw(kMin);
  EXPECT_THROW(max + Currency::FromRaw(1), EInvalidOp);
  EXPECT_THROW(min - Currency::FromRaw(1), EInvalidOp);
  // The smallest int64 has no positive counterpart, so negating it is out of range.
  EXPECT_THROW(-min, EInvalidOp);
  // 10^8 * 10^8 = 10^16, which is out of range.
  EXPECT_THROW(StrToCurr("100000000") * StrToCurr("100000000"), EInvalidOp);
  EXPECT_THROW(Currency::FromExtended(1e300L), EInvalidOp);
  // Stepping from the maximum towards zero stays in range.
  EXPECT_NO_THROW(max + Currency::FromRaw(-1));
}

TEST(CurrencyTest, WholeUnitsAndFractionKeepTheSign) {
  Currency v = StrToCurr("-12,3456");
  // Both parts keep the sign of the value: -12 and -3456, not -13 and 6544.
  EXPECT_EQ(v.WholeUnits(), -12);
  EXPECT_EQ(v.Fraction(), -3456);
}

}  // namespace
