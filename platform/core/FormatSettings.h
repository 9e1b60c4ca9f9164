// Number, date and time texts: the one FormatSettings object (decimal comma,
// no digit grouping, short date d.M.yyyy, long time H:mm:ss) and the
// conversions of the platform the programs were written against.
//
// The settings are fixed, never taken from the host locale, so data files read
// the same on every machine; the conversions never call locale-dependent C
// functions either (Qt sets the C locale from the environment). Every function
// is pure apart from Date() and Now() and may be called from any thread.
//
// TDateTime is the platform's date-time: days since 30.12.1899 as a double,
// the fraction being the time of day. Conversions that fail throw
// EConvertError; the Try forms return false instead.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

using TDateTime = double;

// The conversion error: text that is no number, date or time, or a date or
// time that does not exist. Callers that fall back to a default catch exactly this.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TFormatSettings {
  char DecimalSeparator = ',';
  char ThousandSeparator = '\0';  // no digit grouping
  char DateSeparator = '.';
  char TimeSeparator = ':';
  std::string ShortDateFormat = "d.M.yyyy";
  std::string LongTimeFormat = "H:mm:ss";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";
  // Two-digit years fall within 50 years either side of the current year.
  int TwoDigitYearCenturyWindow = 50;
};

extern const TFormatSettings FormatSettings;

// Integers. StrToInt accepts leading blanks, a sign, and "$" for hexadecimal
// (up to 32 bits, "$FFFFFFFF" is -1); anything else after the digits fails.
std::string IntToStr(int64_t value);
bool TryStrToInt(const std::string& text, int32_t& value);
int32_t StrToInt(const std::string& text);
int32_t StrToIntDef(const std::string& text, int32_t defaultValue);

// Floats: the shortest text of 15 significant digits, fixed notation unless the
// exponent is beyond the digits ("1E20", "1,5E-7"), "NAN", "INF", "-INF".
std::string FloatToStr(long double value);
// Leading and trailing blanks, a sign, digits with the decimal comma and an
// optional exponent; no grouping separators.
bool TryStrToFloat(const std::string& text, long double& value);
bool TryStrToFloat(const std::string& text, double& value);
long double StrToFloat(const std::string& text);

// Calendar arithmetic (proleptic Gregorian, years 1..9999).
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
TDateTime EncodeDate(int year, int month, int day);
void DecodeDate(TDateTime date, int& year, int& month, int& day);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& time);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
void DecodeTime(TDateTime time, int& hour, int& minute, int& second, int& millisecond);
bool IsLeapYear(int year);

// Texts in the short date and long time formats. DateTimeToStr leaves the time
// out at midnight exactly.
std::string DateToStr(TDateTime date);
std::string TimeToStr(TDateTime time);
std::string DateTimeToStr(TDateTime dateTime);

// Dates are day, month and year ("5.3.2024", "5.3.24", or "5.3" in the current
// year); times are hour[:minute[:second[,millisecond]]] with an optional AM/PM.
bool TryStrToDate(const std::string& text, TDateTime& date);
bool TryStrToTime(const std::string& text, TDateTime& time);
bool TryStrToDateTime(const std::string& text, TDateTime& dateTime);
TDateTime StrToDate(const std::string& text);
TDateTime StrToTime(const std::string& text);
TDateTime StrToDateTime(const std::string& text);

// The host clock in local time: today at midnight, and now.
TDateTime Date();
TDateTime Now();
