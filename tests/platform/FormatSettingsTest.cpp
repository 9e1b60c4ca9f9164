/*
 * Checks the fixed format helpers against exact expected values. Integers parse in decimal and in
 * $-hex under strict whole-text rules. Floats use a comma separator and switch to exponent form at
 * the extremes. Dates are serial days counted from 30.12.1899 and print as d.M.yyyy and H:mm:ss.
 * TryStrToInt must leave its output alone on failure while StrToInt throws EConvertError and
 * StrToIntDef returns its default.
 */
#include "FormatSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

// The expected texts in the later tests follow from these values, e.g. ',' makes 12.5 print and
// read as 12,5.
TEST(FormatSettingsTest, SettingsAreFixed) {
  EXPECT_EQ(FormatSettings.DecimalSeparator, ',');
  EXPECT_EQ(FormatSettings.ThousandSeparator, '\0');
  EXPECT_EQ(FormatSettings.ShortDateFormat, "d.M.yyyy");
  EXPECT_EQ(FormatSettings.LongTimeFormat, "H:mm:ss");
}

TEST(FormatSettingsTest, IntegerTexts) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  // Hex needs the $ prefix (0x fails) and wraps as 32-bit, so $FFFFFFFF is -1, while decimal
  // 2147483648 overflows and fails. Leading blanks and a sign are allowed; trailing blanks or text
  // are not.
  const Case cases[] = {
      {"0", true, 0},
      {"19", true, 19},
      {"-3", true, -3},
      {"+7", true, 7},
      {"  12", true, 12},
      {"$1F", true, 31},
      {"$1f", true, 31},
      {"-$10", true, -16},
      {"$FFFFFFFF", true, -1},
      {"$7FFFFFFF", true, 2147483647},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, std::numeric_limits<int32_t>::min()},
      {"2147483648", false, 0},
      {"$100000000", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"$", false, 0},
      {"12 ", false, 0},
      {"12abc", false, 0},
      {"0x1F", false, 0},
      {"1,5", false, 0},
      {"abc", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // 99 is a sentinel: a failed TryStrToInt must leave the output as it found it, checked in the
    // else branch.
    int32_t value = 99;
    EXPECT_EQ(TryStrToInt(c.text, value), c.ok);
    // -77 is a default that none of the cases parses to, so a fallback cannot pass for a parsed
    // value.
    EXPECT_EQ(StrToIntDef(c.text, -77), c.ok ? c.value : -77);
    if (c.ok) {
      EXPECT_EQ(value, c.value);
      EXPECT_EQ(StrToInt(c.text), c.value);
    } else {
      EXPECT_EQ(value, 99);
      EXPECT_THROW(StrToInt(c.text), EConvertError);
    }
  }
  EXPECT_EQ(IntToStr(-42), "-42");
  EXPECT_EQ(IntToStr(0), "0");
}

// Pins the exact message, which quotes the rejected input in single quotes.
TEST(FormatSettingsTest, ConversionErrorNamesTheText) {
  try {
    StrToInt("x1");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'x1' is not a valid integer value");
  }
}

TEST(FormatSettingsTest, FloatToText) {
  struct Case {
    long double value;
    const char* text;
  };
  // Plain form keeps up to 15 significant digits, rounded, so 2/3 ends in 7. From 1e15 upward and
  // below 0.0001 the text switches to exponent form, with no plus sign and no leading zeros in the
  // exponent.
  const Case cases[] = {
      {0, "0"},
      {12.5L, "12,5"},
      {-3.25L, "-3,25"},
      {19, "19"},
      {1250.5L, "1250,5"},
      {0.1L, "0,1"},
      {1.0L / 3, "0,333333333333333"},
      {2.0L / 3, "0,666666666666667"},
      {0.0001L, "0,0001"},
      {0.00001L, "1E-5"},
      {1.5e-7L, "1,5E-7"},
      {123456789012345.0L, "123456789012345"},
      {1e15L, "1E15"},
      {1e20L, "1E20"},
      {-2.5e30L, "-2,5E30"},
      {std::numeric_limits<long double>::infinity(), "INF"},
      {-std::numeric_limits<long double>::infinity(), "-INF"},
      {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text);
  EXPECT_EQ(FloatToStr(0.1), "0,1");  // a double goes through unchanged
}

TEST(FormatSettingsTest, TextToFloat) {
  struct Case {
    const char* text;
    bool ok;
    long double value;
  };
  // Only the comma separates decimals, so 12.5 fails. Outer blanks are trimmed but an inner one is
  // not. A digit on one side of the comma is enough, and the INF that FloatToStr writes is not
  // read back.
  const Case cases[] = {
      {"12,5", true, 12.5L},    {"-3,25", true, -3.25L}, {" 7 ", true, 7},   {"1E3", true, 1000},
      {"1,5e-2", true, 0.015L}, {",5", true, 0.5L},      {"5,", true, 5},    {"+2", true, 2},
      {"12.5", false, 0},       {"1 000", false, 0},     {"", false, 0},     {",", false, 0},
      {"1E", false, 0},         {"abc", false, 0},       {"1,5x", false, 0}, {"INF", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    long double value = 0;
    ASSERT_EQ(TryStrToFloat(c.text, value), c.ok);
    if (c.ok) {
      EXPECT_EQ(value, c.value);
    } else {
      EXPECT_THROW(StrToFloat(c.text), EConvertError);
    }
  }
  // Round trip through text: 15 significant digits bound the error, so the tolerance is relative,
  // e.g. fabs(-123.456) * 1e-14 is about 1.2e-12.
  for (double d : {0.1, 1.0 / 3, 1e-300, 6.02214076e23, -123.456}) {
    double back = 0;
    ASSERT_TRUE(TryStrToFloat(FloatToStr(d), back));
    EXPECT_NEAR(back, d, std::fabs(d) * 1e-14);
  }
}

TEST(FormatSettingsTest, CalendarArithmetic) {
  // Serial 0 is 30.12.1899, so 1.1.1900 is 2. Years run from 1 to 9999, and an invalid day, month,
  // year or hour raises EConvertError instead of rolling over.
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593);
  EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465);
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_THROW(EncodeDate(2024, 13, 1), EConvertError);
  EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
  EXPECT_NO_THROW(EncodeDate(2024, 2, 29));
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);

  // The serials include both ends of the range and values on each side of zero, so DecodeDate must
  // invert EncodeDate across the epoch.
  for (int serial : {-693593, -1, 0, 1, 36526, 45000, 2958465}) {
    int y, m, d;
    DecodeDate(serial, y, m, d);
    EXPECT_EQ(EncodeDate(y, m, d), serial);
  }
  int y, m, d, h, n, s, ms;
  DecodeDate(-1.25, y, m, d);  // before the epoch the day truncates and the time is the fraction's size
  DecodeTime(-1.25, h, n, s, ms);
  // Trace: trunc(-1.25) = -1 is 29.12.1899, and the remaining 0.25 of a day is 6:00.
  EXPECT_EQ((std::array{y, m, d, h, n, s, ms}), (std::array{1899, 12, 29, 6, 0, 0, 0}));
  DecodeTime(EncodeTime(13, 5, 9, 250), h, n, s, ms);
  EXPECT_EQ((std::array{h, n, s, ms}), (std::array{13, 5, 9, 250}));
}

TEST(FormatSettingsTest, DateAndTimeTexts) {
  // Output pads minutes and seconds but not the day, month or hour, and the year always gets four
  // digits (0987).
  const TDateTime date = EncodeDate(2024, 3, 5);
  const TDateTime time = EncodeTime(9, 5, 7, 0);
  EXPECT_EQ(DateToStr(date), "5.3.2024");
  EXPECT_EQ(DateToStr(EncodeDate(987, 11, 25)), "25.11.0987");
  EXPECT_EQ(TimeToStr(time), "9:05:07");
  EXPECT_EQ(TimeToStr(EncodeTime(23, 59, 59, 0)), "23:59:59");
  EXPECT_EQ(DateTimeToStr(date + time), "5.3.2024 9:05:07");
  EXPECT_EQ(DateTimeToStr(date), "5.3.2024");
  EXPECT_EQ(DateTimeToStr(0), "30.12.1899");

  EXPECT_EQ(StrToDate("5.3.2024"), date);
  // Parsing is laxer than printing: blanks around the parts and leading zeros are accepted.
  EXPECT_EQ(StrToDate(" 05 . 03 . 2024 "), date);
  EXPECT_EQ(StrToTime("9:05:07"), time);
  EXPECT_EQ(StrToTime("9:05"), EncodeTime(9, 5, 0, 0));
  EXPECT_EQ(StrToTime("9"), EncodeTime(9, 0, 0, 0));
  // The digits after the comma are taken as milliseconds as written, so ,5 is 5 ms, not 500.
  EXPECT_EQ(StrToTime("9:05:07,5"), EncodeTime(9, 5, 7, 5));
  // A 12-hour suffix in either case adds 12 to PM hours and maps 12 AM to hour 0.
  EXPECT_EQ(StrToTime("1:00 PM"), EncodeTime(13, 0, 0, 0));
  EXPECT_EQ(StrToTime("12:30 am"), EncodeTime(0, 30, 0, 0));
  EXPECT_EQ(StrToDateTime("5.3.2024 9:05:07"), date + time);
  EXPECT_EQ(StrToDateTime("5.3.2024"), date);
  // Before the epoch the time counts away from zero, as the platform stores it.
  EXPECT_EQ(StrToDateTime("1.1.1800 12:00:00"), EncodeDate(1800, 1, 1) - 0.5);
  // Printing applies the same rule in reverse, giving back the noon that parsing stored 0.5 below
  // the day's serial.
  EXPECT_EQ(DateTimeToStr(EncodeDate(1800, 1, 1) - 0.5), "1.1.1800 12:00:00");

  int year, month, day;
  DecodeDate(Date(), year, month, day);
  // A missing year takes the current one, and a two-digit year matching the current one maps to
  // it, so these expectations are built from Date().
  EXPECT_EQ(StrToDate("5.3"), EncodeDate(year, 3, 5));
  const int yy = year % 100;
  EXPECT_EQ(StrToDate("1.1." + std::to_string(yy)), EncodeDate(year, 1, 1));
  EXPECT_EQ(StrToDate("1.1.0024"), EncodeDate(24, 1, 1));  // four digits are taken as they stand

  // Only the dot separates the date parts, and any trailing text, a time included, makes StrToDate
  // fail.
  for (const char* bad :
       {"", "5", "5.", "31.2.2024", "5.3.2024x", "5/3/2024", "2024-03-05", "5.3.2024 9:05"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(StrToDate(bad), EConvertError);
  }
  // Hours stop at 23 and minutes at 59, and hour 13 with PM is rejected.
  for (const char* bad : {"", "24:00", "9:60", "9:05:07 x", "13:00 PM", "a"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(StrToTime(bad), EConvertError);
  }
  EXPECT_THROW(StrToDateTime("5.3.2024 25:00"), EConvertError);
}

TEST(FormatSettingsTest, ClockIsLocalToday) {
  const TDateTime today = Date();
  const TDateTime now = Now();
  // Date() carries no time part. The extra 0.0001 of a day, about 8.6 s, lets Now() pass even if
  // midnight falls between the two calls.
  EXPECT_EQ(today, std::trunc(today));
  EXPECT_GE(now, today);
  EXPECT_LT(now, today + 1.0001);
}

}  // namespace
