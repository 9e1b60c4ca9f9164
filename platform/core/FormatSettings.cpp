/*
 * Implements the platform's text conversions for integers, floats, dates and times, the calendar
 * arithmetic under them and the clock. A TDateTime counts days from 30.12.1899, with the time of
 * day as the fraction. Dates go through days since 1.1.1970, offset by kUnixDateDelta, and the
 * civil-date algorithms; SplitDateTime is the one place a value is cut into a day and
 * milliseconds, so formatting and decoding agree on negative values. Every text form reads the
 * constant FormatSettings. Try functions return false on bad input and leave their output
 * untouched; the others throw EConvertError.
 */
#include "FormatSettings.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

// Being const, this object keeps its default-constructed separators, formats, AM/PM words and
// century window for the life of the program.
const TFormatSettings FormatSettings{};

namespace {

constexpr int64_t kMSecsPerDay = 86400000;
constexpr int64_t kUnixDateDelta = 25569;  // days from 30.12.1899 to 1.1.1970

[[noreturn]] void ConvertError(const char* what, const std::string& text) {
  // ConvertError("integer value", "12x") throws "'12x' is not a valid integer value".
  throw EConvertError("'" + text + "' is not a valid " + what);
}

// Only the space is blank; a tab makes a number or date text invalid.
bool IsBlank(char c) { return c == ' '; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Days since 1.1.1970 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Counting January and February in the previous year puts the leap day at the end of the
  // counting year. Check: 1970-01-01 gives y 1969, era 4, yoe 369, doy 306, doe 135080, and 4 *
  // 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // doe is the day within a 400-year era; the corrections remove its leap days to get the year of
  // the era, and mp counts months from March, so 0 is March and 11 is February.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must be 1 to 12, as it indexes kDays directly.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Whole days and milliseconds of the day, as the platform splits a date-time:
// the day is truncated toward zero and the time is the fraction's magnitude.
void SplitDateTime(TDateTime value, int64_t& days, int64_t& msecs) {
  // Values that are not finite or lie beyond a billion days are read as 0, so the cast to int64
  // stays in range. For example, -1.25 gives days -1 and 21600000 ms (6:00), while 0.9999999999
  // rounds to a full day and becomes days 1, msecs 0.
  if (!std::isfinite(value) || std::fabs(value) > 1e9) value = 0;
  const double whole = std::trunc(value);
  days = static_cast<int64_t>(whole);
  msecs = std::llround(std::fabs(value - whole) * kMSecsPerDay);
  if (msecs >= kMSecsPerDay) {
    msecs = 0;
    days += value < 0 ? -1 : 1;
  }
}

void AppendNumber(std::string& out, int value, int width) {
  std::string digits = std::to_string(value);
  // Zeros pad up to width and longer numbers stay whole: (5, 2) gives "05", (2023, 2) gives
  // "2023".
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

// Interprets a date/time format of the platform's letters (d, m, y, h, n, s, z;
// "m" right after an "h" is minutes), copying everything else.
std::string FormatDateTime(const std::string& format, TDateTime value) {
  int64_t days, msecs;
  SplitDateTime(value, days, msecs);
  int year, month, day;
  CivilFromDays(days - kUnixDateDelta, year, month, day);
  const int hour = static_cast<int>(msecs / 3600000);
  const int minute = static_cast<int>(msecs / 60000 % 60);
  const int second = static_cast<int>(msecs / 1000 % 60);
  const int msec = static_cast<int>(msecs % 1000);

  std::string out;
  bool afterHour = false;
  for (size_t i = 0; i < format.size();) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(format[i])));
    size_t run = 1;
    while (i + run < format.size() && std::tolower(static_cast<unsigned char>(format[i + run])) == c) ++run;
    switch (c) {
      case 'd':
        AppendNumber(out, day, run >= 2 ? 2 : 1);
        break;
      case 'y':
        // One or two y's give the year modulo 100 in two digits; three or more give four digits.
        run <= 2 ? AppendNumber(out, year % 100, 2) : AppendNumber(out, year, 4);
        break;
      case 'm':
        AppendNumber(out, afterHour ? minute : month, run >= 2 ? 2 : 1);
        afterHour = false;
        break;
      case 'n':
        AppendNumber(out, minute, run >= 2 ? 2 : 1);
        break;
      case 'h':
        AppendNumber(out, hour, run >= 2 ? 2 : 1);
        break;
      case 's':
        AppendNumber(out, second, run >= 2 ? 2 : 1);
        break;
      case 'z':
        // "z" and "zz" give unpadded milliseconds; "zzz" or longer gives three digits.
        AppendNumber(out, msec, run >= 3 ? 3 : 1);
        break;
      case '/':
        out.append(run, FormatSettings.DateSeparator);
        break;
      case ':':
        out.append(run, FormatSettings.TimeSeparator);
        break;
      default:
        // Any other character, other letters included, is copied as often as it repeats.
        out.append(format, i, run);
    }
    if (c == 'h') afterHour = true;
    i += run;
  }
  return out;
}

// A cursor over the text for the date and time scanners.
struct Scanner {
  // A reference: the scanned text must outlive the Scanner. Every token skips leading spaces
  // first.
  const std::string& s;
  size_t pos = 0;

  void Blanks() {
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
  }
  bool AtEnd() {
    Blanks();
    return pos == s.size();
  }
  bool Char(char c) {
    Blanks();
    if (pos < s.size() && s[pos] == c) return ++pos, true;
    return false;
  }
  // Up to four digits, as the platform reads date and time parts.
  bool Number(int& value, int* digits = nullptr) {
    Blanks();
    const size_t start = pos;
    value = 0;
    // Reading stops once value reaches 1000, so apart from leading zeros at most four digits
    // count. "12345" yields 1234 and leaves "5" for the next token, which then fails the scan.
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && value < 1000)
      value = value * 10 + (s[pos++] - '0');
    if (digits) *digits = static_cast<int>(pos - start);
    return pos > start;
  }
  bool Word(const std::string& word) {
    Blanks();
    // An empty word never matches, so an empty AM or PM string is never recognised; letters
    // compare case-insensitively.
    if (word.empty() || s.size() - pos < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
      if (std::toupper(static_cast<unsigned char>(s[pos + i])) !=
          std::toupper(static_cast<unsigned char>(word[i])))
        return false;
    }
    pos += word.size();
    return true;
  }
};

int CurrentYear() {
  int year, month, day;
  DecodeDate(Date(), year, month, day);
  return year;
}

bool ScanDate(Scanner& sc, TDateTime& date) {
  // n3 and l3 start at 0 for texts without a year part.
  int n1, n2, n3 = 0, l1, l2, l3 = 0;
  if (!sc.Number(n1, &l1) || !sc.Char(FormatSettings.DateSeparator) || !sc.Number(n2, &l2)) return false;
  int day, month, year;
  bool haveYear = false;
  if (sc.Char(FormatSettings.DateSeparator)) {
    if (!sc.Number(n3, &l3)) return false;
    haveYear = true;
  }
  // The first letter of ShortDateFormat sets the order: 'y' reads year, month, day; 'm' reads
  // month, day, year; any other letter reads day, month, year. With only two numbers, the year is
  // the current one and the numbers are day and month for 'd', otherwise month and day.
  const char order =
      static_cast<char>(std::tolower(static_cast<unsigned char>(FormatSettings.ShortDateFormat[0])));
  int yearDigits = 0;
  if (!haveYear) {
    year = CurrentYear();
    yearDigits = 4;
    if (order == 'd')
      day = n1, month = n2;
    else
      month = n1, day = n2;
  } else if (order == 'y') {
    year = n1, yearDigits = l1, month = n2, day = n3;
  } else if (order == 'm') {
    month = n1, day = n2, year = n3, yearDigits = l3;
  } else {
    day = n1, month = n2, year = n3, yearDigits = l3;
  }
  // In 2024 with window 50, base is 1974: "30" becomes 1930, which is below base, so 2030, while
  // "80" gives 1980. With window 0 the current century is used, so "99" gives 2099. "0099" has
  // four digits and stays year 99.
  if (year <= 99 && yearDigits <= 2) {
    const int window = FormatSettings.TwoDigitYearCenturyWindow;
    const int base = CurrentYear() - window;
    year += base / 100 * 100;
    if (window > 0 && year < base) year += 100;
  }
  return TryEncodeDate(year, month, day, date);
}

bool ScanTime(Scanner& sc, TDateTime& time) {
  // -1 means no AM/PM word has been seen; the word may stand before or after the numbers.
  int baseHour = -1;
  if (sc.Word(FormatSettings.TimeAMString))
    baseHour = 0;
  else if (sc.Word(FormatSettings.TimePMString))
    baseHour = 12;
  int hour, minute = 0, second = 0, msec = 0;
  if (!sc.Number(hour)) return false;
  if (sc.Char(FormatSettings.TimeSeparator)) {
    if (!sc.Number(minute)) return false;
    if (sc.Char(FormatSettings.TimeSeparator)) {
      if (!sc.Number(second)) return false;
      // The digits after the decimal separator are a count of milliseconds: "250" gives 250 ms and
      // "5" gives 5 ms.
      if (sc.Char(FormatSettings.DecimalSeparator) && !sc.Number(msec)) return false;
    }
  }
  if (baseHour < 0) {
    if (sc.Word(FormatSettings.TimeAMString))
      baseHour = 0;
    else if (sc.Word(FormatSettings.TimePMString))
      baseHour = 12;
  }
  if (baseHour >= 0) {
    // With AM/PM the hour must be 1 to 12, and 12 becomes 0 before the base is added: 12 AM gives
    // 0, 12 PM gives 12, 3 PM gives 15.
    if (hour == 0 || hour > 12) return false;
    if (hour == 12) hour = 0;
    hour += baseHour;
  }
  return TryEncodeTime(hour, minute, second, msec, time);
}

// For a negative date the time is subtracted, because SplitDateTime reads the time as the
// fraction's magnitude: -1 with 0.25 gives -1.25, which decodes back to day -1 at 6:00.
TDateTime CombineDateTime(TDateTime date, TDateTime time) { return date < 0 ? date - time : date + time; }

}  // namespace

// ---- integers ----

std::string IntToStr(int64_t value) { return std::to_string(value); }

// Accepts leading spaces, one sign, then either decimal digits or '$' followed by hex digits;
// trailing spaces or any other character fail.
bool TryStrToInt(const std::string& text, int32_t& value) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // Empty text, or a sign alone, fails.
  if (i == text.size()) return false;
  uint64_t magnitude = 0;
  if (text[i] == '$') {
    if (++i == text.size()) return false;
    for (; i < text.size(); ++i) {
      const int digit = HexDigit(text[i]);
      if (digit < 0) return false;
      magnitude = magnitude * 16 + static_cast<unsigned>(digit);
      // The magnitude is checked after every digit, so it never overflows uint64.
      if (magnitude > 0xFFFFFFFFu) return false;
    }
    // Hexadecimal covers all 32 bits: $FFFFFFFF is -1.
    const uint32_t bits = static_cast<uint32_t>(negative ? 0u - magnitude : magnitude);
    // "-$1" also gives -1: the negated magnitude wraps modulo 2^32.
    value = static_cast<int32_t>(bits);
    return true;
  }
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    magnitude = magnitude * 10 + static_cast<unsigned>(text[i] - '0');
    // The bound 2147483648 lets "-2147483648" through; the check below then rejects that magnitude
    // without a minus.
    if (magnitude > 2147483648u) return false;
  }
  if (!negative && magnitude > 2147483647u) return false;
  // The negation happens in int64, so -2147483648 does not overflow.
  value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
  return true;
}

int32_t StrToInt(const std::string& text) {
  int32_t value;
  if (!TryStrToInt(text, value)) ConvertError("integer value", text);
  return value;
}

int32_t StrToIntDef(const std::string& text, int32_t defaultValue) {
  int32_t value;
  return TryStrToInt(text, value) ? value : defaultValue;
}

// ---- floats ----

std::string FloatToStr(long double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  // 15 significant digits, rounded, as d.dddddddddddddde±x.
  char buffer[64];
  // Precision 14 in scientific form gives 15 significant digits, rounded; trailing zeros are then
  // dropped, so 12.5 gives digits "125" and exponent 1.
  const auto res = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  std::string sci(buffer, res.ptr);
  const bool negative = sci[0] == '-';
  const size_t ePos = sci.find('e');
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < ePos; ++i) {
    if (sci[i] != '.') digits += sci[i];
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int exponent = 0;
  std::from_chars(sci.data() + ePos + (sci[ePos + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
  // The platform's exponent counts the digits before the point: 0.d1d2... x 10^(exponent + 1).
  const int pointAt = exponent + 1;
  const char sep = FormatSettings.DecimalSeparator;
  std::string out = negative ? "-" : "";
  // With '.' as separator: 12.5 (pointAt 2) gives "12.5"; 1500 (digits "15", pointAt 4) gives
  // "1500"; 0.001 (pointAt -2) gives "0.001". The smallest plain form is 0.0001; 0.00001 gives
  // "1E-5", and 1e20 gives "1E20", a positive exponent with no '+'.
  if (pointAt > 15 || pointAt < -3) {
    out += digits[0];
    if (digits.size() > 1) out += sep + digits.substr(1);
    out += "E" + std::to_string(exponent);
  } else if (pointAt <= 0) {
    out += std::string("0") + sep + std::string(static_cast<size_t>(-pointAt), '0') + digits;
  } else if (static_cast<int>(digits.size()) <= pointAt) {
    out += digits + std::string(static_cast<size_t>(pointAt) - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(pointAt)) + sep + digits.substr(static_cast<size_t>(pointAt));
  }
  return out;
}

bool TryStrToFloat(const std::string& text, long double& value) {
  // Normalise to the locale-free form from_chars reads: point, digits, e.
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  size_t end = text.size();
  while (end > i && IsBlank(text[end - 1])) --end;
  std::string plain;
  // A '+' is dropped because from_chars does not accept a leading plus.
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  size_t mantissaDigits = 0;
  for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i, ++mantissaDigits) plain += text[i];
  if (i < end && text[i] == FormatSettings.DecimalSeparator) {
    plain += '.';
    for (++i; i < end && text[i] >= '0' && text[i] <= '9'; ++i, ++mantissaDigits) plain += text[i];
  }
  // At least one digit must come before or after the separator: with '.', ".5" and "5." are read,
  // while "." alone fails.
  if (mantissaDigits == 0) return false;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    size_t exponentDigits = 0;
    for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i, ++exponentDigits) plain += text[i];
    if (exponentDigits == 0) return false;
  }
  // Anything left over, such as a thousands separator, fails.
  if (i != end) return false;
  long double parsed = 0;
  const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
  // A value out of long double's range fails through res.ec.
  if (res.ec != std::errc() || res.ptr != plain.data() + plain.size()) return false;
  value = parsed;
  return true;
}

bool TryStrToFloat(const std::string& text, double& value) {
  long double parsed;
  // Rejects values that overflow double even though long double held them, such as "1e400" where
  // long double is wider.
  if (!TryStrToFloat(text, parsed) || std::isinf(static_cast<double>(parsed))) return false;
  value = static_cast<double>(parsed);
  return true;
}

long double StrToFloat(const std::string& text) {
  long double value;
  if (!TryStrToFloat(text, value)) ConvertError("floating point value", text);
  return value;
}

// ---- calendar ----

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
  // Years run from 1 to 9999 and the day is checked against the month's length, so 29.2.2024 is
  // valid and 29.2.2023 is not; EncodeDate(1970, 1, 1) gives 25569.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return false;
  date = static_cast<TDateTime>(DaysFromCivil(year, month, day) + kUnixDateDelta);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime date;
  if (!TryEncodeDate(year, month, day, date)) throw EConvertError("Invalid argument to date encode");
  return date;
}

void DecodeDate(TDateTime date, int& year, int& month, int& day) {
  int64_t days, msecs;
  SplitDateTime(date, days, msecs);
  CivilFromDays(days - kUnixDateDelta, year, month, day);
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& time) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    return false;
  // For 12:00:00.000, 43200000 / 86400000 gives 0.5.
  time = static_cast<double>(((hour * 60 + minute) * 60 + second) * 1000 + millisecond) / kMSecsPerDay;
  return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  TDateTime time;
  if (!TryEncodeTime(hour, minute, second, millisecond, time))
    throw EConvertError("Invalid argument to time encode");
  return time;
}

void DecodeTime(TDateTime time, int& hour, int& minute, int& second, int& millisecond) {
  int64_t days, msecs;
  SplitDateTime(time, days, msecs);
  hour = static_cast<int>(msecs / 3600000);
  minute = static_cast<int>(msecs / 60000 % 60);
  second = static_cast<int>(msecs / 1000 % 60);
  millisecond = static_cast<int>(msecs % 1000);
}

// ---- date and time texts ----

std::string DateToStr(TDateTime date) { return FormatDateTime(FormatSettings.ShortDateFormat, date); }

std::string TimeToStr(TDateTime time) { return FormatDateTime(FormatSettings.LongTimeFormat, time); }

std::string DateTimeToStr(TDateTime dateTime) {
  int hour, minute, second, msec;
  DecodeTime(dateTime, hour, minute, second, msec);
  std::string text = DateToStr(dateTime);
  // The time is added only when the hour, minute or second is nonzero; milliseconds alone leave
  // the date by itself.
  if (hour != 0 || minute != 0 || second != 0) text += " " + TimeToStr(dateTime);
  return text;
}

bool TryStrToDate(const std::string& text, TDateTime& date) {
  Scanner sc{text};
  TDateTime parsed;
  if (!ScanDate(sc, parsed) || !sc.AtEnd()) return false;
  date = parsed;
  return true;
}

bool TryStrToTime(const std::string& text, TDateTime& time) {
  Scanner sc{text};
  TDateTime parsed;
  if (!ScanTime(sc, parsed) || !sc.AtEnd()) return false;
  time = parsed;
  return true;
}

bool TryStrToDateTime(const std::string& text, TDateTime& dateTime) {
  Scanner sc{text};
  TDateTime date, time = 0;
  if (!ScanDate(sc, date)) return false;
  // A date is required; when only blanks follow it, the time stays 0.
  if (!sc.AtEnd() && (!ScanTime(sc, time) || !sc.AtEnd())) return false;
  dateTime = CombineDateTime(date, time);
  return true;
}

TDateTime StrToDate(const std::string& text) {
  TDateTime value;
  if (!TryStrToDate(text, value)) ConvertError("date", text);
  return value;
}

TDateTime StrToTime(const std::string& text) {
  TDateTime value;
  if (!TryStrToTime(text, value)) ConvertError("time", text);
  return value;
}

TDateTime StrToDateTime(const std::string& text) {
  TDateTime value;
  if (!TryStrToDateTime(text, value)) ConvertError("date and time", text);
  return value;
}

// ---- clock ----

TDateTime Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The milliseconds come from the remainder of the epoch count; a negative remainder, for a clock
  // set before 1970, becomes 0, and a leap second 60 is clamped to 59.
  const int msec = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec, msec < 0 ? 0 : msec);
}

// Truncation gives midnight of the current day, since Now is positive for any date after 1899.
TDateTime Date() { return std::trunc(Now()); }
