// Currency: the fixed-point amount of the invoicing program, a signed 64-bit
// count of 1/10000 (four decimal places, range about +-922 337 203 685 477).
//
// Sums and products are evaluated in long double (x87 extended) and stored
// back rounded to the nearest 1/10000, halves to even, the way the floating-
// point unit stores them; a result outside the range throws EInvalidOp.
// CurrToStr / StrToCurr are the shortest texts with the decimal comma that the
// data files hold (12,5; 19; 0; -3,25). A value type; any thread.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// An arithmetic result that does not fit the amount range.
class EInvalidOp : public std::runtime_error {
 public:
  EInvalidOp() : std::runtime_error("Invalid floating point operation") {}
};

class Currency {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Currency() = default;
  // Whole units; Currency(19) is 19,0000.
  constexpr Currency(int units) : raw_(static_cast<int64_t>(units) * kScale) {}

  static constexpr Currency FromRaw(int64_t tenThousandths) {
    Currency c;
    c.raw_ = tenThousandths;
    return c;
  }
  // Rounds to the nearest 1/10000, halves to even; EInvalidOp when out of range.
  static Currency FromExtended(long double value);
  // The same for a value already counted in 1/10000. Products are formed on
  // the counts, so an exact half stays exact and rounds to even; the detour
  // over units (count / 10000, which binary cannot hold) would blur it.
  static Currency FromTenThousandths(long double count);

  constexpr int64_t Raw() const { return raw_; }
  long double ToExtended() const { return static_cast<long double>(raw_) / kScale; }

  // Whole units toward zero, and the rest in 1/10000 with the sign of the amount.
  constexpr int64_t WholeUnits() const { return raw_ / kScale; }
  constexpr int64_t Fraction() const { return raw_ % kScale; }

  friend Currency operator+(Currency a, Currency b);
  friend Currency operator-(Currency a, Currency b);
  friend Currency operator*(Currency a, Currency b);
  Currency operator-() const;
  Currency& operator+=(Currency other) { return *this = *this + other; }
  Currency& operator-=(Currency other) { return *this = *this - other; }

  friend constexpr bool operator==(Currency a, Currency b) = default;
  friend constexpr auto operator<=>(Currency a, Currency b) = default;

 private:
  int64_t raw_ = 0;
};

// a * b * c evaluated as one product and rounded once to 1/10000.
Currency Product(Currency a, Currency b, Currency c);

// Shortest text: no trailing zeros, no decimal separator for whole amounts.
std::string CurrToStr(Currency value);
// Blanks around, a sign, digits with at most one decimal comma, an optional
// exponent ("1,5E3"); more than four decimals round halves to even. Anything
// else, the empty text or a value beyond the range throws EConvertError.
Currency StrToCurr(const std::string& text);
bool TryStrToCurr(const std::string& text, Currency& value);
