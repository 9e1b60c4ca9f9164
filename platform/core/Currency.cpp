#include "Currency.h"

#include "FormatSettings.h"

#include <cmath>
#include <limits>

namespace {

// 2^63 as long double: the first magnitude a 64-bit count cannot hold.
constexpr long double kRawLimit = 9223372036854775808.0L;

std::string InvalidFloatMessage(const std::string& text) {
  return "'" + text + "' is not a valid floating point value";
}

}  // namespace

Currency Currency::FromExtended(long double value) { return FromTenThousandths(value * kScale); }

Currency Currency::FromTenThousandths(long double scaled) {
  // nearbyintl follows the current rounding mode, which is round-to-nearest-even
  // unless someone changed it; do the same explicitly to be independent of it.
  if (!std::isfinite(scaled)) throw EInvalidOp();
  long double whole = std::floor(scaled);
  long double rest = scaled - whole;
  if (rest > 0.5L || (rest == 0.5L && std::fmod(whole, 2.0L) != 0.0L)) whole += 1.0L;
  if (whole >= kRawLimit || whole < -kRawLimit) throw EInvalidOp();
  return FromRaw(static_cast<int64_t>(whole));
}

Currency operator+(Currency a, Currency b) {
  int64_t sum;
  if (__builtin_add_overflow(a.raw_, b.raw_, &sum)) throw EInvalidOp();
  return Currency::FromRaw(sum);
}

Currency operator-(Currency a, Currency b) {
  int64_t difference;
  if (__builtin_sub_overflow(a.raw_, b.raw_, &difference)) throw EInvalidOp();
  return Currency::FromRaw(difference);
}

// The counts multiply exactly while the product stays below 2^64 (the long
// double mantissa), and one correctly rounded division then lands exactly on
// any half.
Currency operator*(Currency a, Currency b) {
  return Currency::FromTenThousandths(static_cast<long double>(a.raw_) * b.raw_ / Currency::kScale);
}

Currency Product(Currency a, Currency b, Currency c) {
  constexpr long double kScaleSquared = static_cast<long double>(Currency::kScale) * Currency::kScale;
  return Currency::FromTenThousandths(static_cast<long double>(a.Raw()) * b.Raw() * c.Raw() / kScaleSquared);
}

Currency Currency::operator-() const {
  if (raw_ == std::numeric_limits<int64_t>::min()) throw EInvalidOp();
  return FromRaw(-raw_);
}

std::string CurrToStr(Currency value) {
  int64_t raw = value.Raw();
  bool negative = raw < 0;
  // Work on the magnitude as unsigned so the most negative amount has one.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  std::string text = std::to_string(magnitude / Currency::kScale);
  uint64_t fraction = magnitude % Currency::kScale;
  if (fraction != 0) {
    std::string digits = std::to_string(fraction + Currency::kScale).substr(1);  // four digits
    while (digits.back() == '0') digits.pop_back();
    text += FormatSettings.DecimalSeparator;
    text += digits;
  }
  return negative ? "-" + text : text;
}

bool TryStrToCurr(const std::string& text, Currency& value) {
  size_t pos = 0, end = text.size();
  while (pos < end && text[pos] == ' ') ++pos;
  while (end > pos && text[end - 1] == ' ') --end;
  bool negative = false;
  if (pos < end && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';

  // The value is digits * 10^exponent, digits without leading zeros.
  std::string digits;
  long exponent = 0;
  bool anyDigit = false;
  for (; pos < end && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    anyDigit = true;
    if (!digits.empty() || text[pos] != '0') digits += text[pos];
  }
  if (pos < end && text[pos] == FormatSettings.DecimalSeparator) {
    for (++pos; pos < end && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
      anyDigit = true;
      if (!digits.empty() || text[pos] != '0') digits += text[pos];
      --exponent;
    }
  }
  if (!anyDigit) return false;
  if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) negativeExponent = text[pos++] == '-';
    if (pos == end) return false;
    long written = 0;
    for (; pos < end && text[pos] >= '0' && text[pos] <= '9'; ++pos)
      if (written < 100000) written = written * 10 + (text[pos] - '0');
    exponent += negativeExponent ? -written : written;
  }
  if (pos != end) return false;

  // Scale to 1/10000: raw = digits * 10^shift, digits below 1/10000 dropped
  // with round-half-even.
  const long shift = exponent + 4;
  const long size = static_cast<long>(digits.size());
  if (size > 0 && size + shift > 20) return false;  // far beyond the range
  const long kept = shift >= 0 ? size : size + shift;
  const unsigned __int128 limit = static_cast<unsigned __int128>(1) << 63;
  unsigned __int128 magnitude = 0;
  for (long i = 0; i < kept; ++i)
    magnitude = magnitude * 10 + static_cast<unsigned>(digits[static_cast<size_t>(i)] - '0');
  for (long i = 0; i < shift && size > 0; ++i) magnitude *= 10;
  if (kept >= 0 && kept < size) {
    char roundDigit = digits[static_cast<size_t>(kept)];
    bool restNonZero = digits.find_first_not_of('0', static_cast<size_t>(kept) + 1) != std::string::npos;
    if (roundDigit > '5' || (roundDigit == '5' && (restNonZero || (magnitude & 1) != 0))) ++magnitude;
  }
  // A negative amount may reach -2^63, a positive one 2^63 - 1.
  if (magnitude > limit || (magnitude == limit && !negative)) return false;
  uint64_t bits = static_cast<uint64_t>(magnitude);
  value = Currency::FromRaw(static_cast<int64_t>(negative ? 0 - bits : bits));
  return true;
}

Currency StrToCurr(const std::string& text) {
  Currency value;
  if (!TryStrToCurr(text, value)) throw EConvertError(InvalidFloatMessage(text));
  return value;
}
