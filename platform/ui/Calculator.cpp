/*
 * Runs a pocket calculator's state machine over a display text: display_ is what is shown (decimal
 * comma, at most 15 digits), accumulator_ the left operand, pending_ the operator awaiting its
 * right operand, typing_ whether digits extend the display or start a new number, and error_
 * whether the error text is shown. Format and Parse convert between numbers and display texts, and
 * each result is parsed back from its shown text before it is used again.
 */
#include "Calculator.h"

#include <charconv>
#include <cmath>

namespace {

// The most digits, integer and fraction together, the display holds.
constexpr int kMaxDigits = 15;

int CountDigits(const std::string& text) {
  int n = 0;
  // Counts digits only, so the sign and the comma do not use up the limit.
  for (char c : text) n += (c >= '0' && c <= '9') ? 1 : 0;
  return n;
}

}  // namespace

bool Calculator::Format(long double value, std::string& text) {
  if (!std::isfinite(value)) return false;
  long double magnitude = std::fabs(value);
  if (magnitude >= 1e15L) return false;
  int integerDigits = 1;
  // Counts integer digits so the fraction gets the rest: 12.5 has 2, so 13 decimals are asked for,
  // giving "12.5000000000000", trimmed below to "12,5".
  for (long double limit = 10; magnitude >= limit && integerDigits < kMaxDigits; limit *= 10) ++integerDigits;
  char buffer[64];
  // to_chars is locale-independent, unlike printf, which Qt's setlocale would
  // otherwise turn to the host's decimal separator.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                 kMaxDigits - integerDigits);
  if (ec != std::errc()) return false;
  std::string result(buffer, end);
  // Rounding to the digits left can carry into a sixteenth integer digit
  // (999999999999999,7 gives 1000000000000000): too long to show.
  const size_t point = result.find('.');
  if (CountDigits(result.substr(0, point)) > kMaxDigits) return false;
  if (point != std::string::npos) {
    while (result.back() == '0') result.pop_back();
    if (result.back() == '.') result.pop_back();
  }
  // A tiny negative value can round to "-0": -1e-16 becomes "-0.00000000000000", then "-0" after
  // trimming.
  if (result == "-0") result = "0";
  for (char& c : result)
    if (c == '.') c = ',';
  text = result;
  return true;
}

bool Calculator::Parse(const std::string& text, long double& value) {
  std::string normal;
  bool sawDigit = false, sawSeparator = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // A minus is allowed only first, and only one comma or point, which becomes a point for
    // from_chars.
    if (c == '-' && i == 0) {
      normal += c;
    } else if (c >= '0' && c <= '9') {
      normal += c;
      sawDigit = true;
    } else if ((c == ',' || c == '.') && !sawSeparator) {
      normal += '.';
      sawSeparator = true;
    } else {
      return false;
    }
  }
  if (!sawDigit) return false;
  long double parsed = 0;
  auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), parsed);
  if (ec != std::errc() || ptr != normal.data() + normal.size()) return false;
  value = parsed;
  return true;
}

void Calculator::Reset(const std::string& value) {
  Clear();
  long double parsed = 0;
  std::string text;
  if (Parse(value, parsed) && Format(parsed, text)) display_ = text;
}

void Calculator::Clear() {
  display_ = "0";
  accumulator_ = 0;
  pending_ = Op::None;
  typing_ = false;
  error_ = false;
}

void Calculator::Digit(int digit) {
  if (digit < 0 || digit > 9) return;
  if (error_) Clear();
  if (!typing_) {
    display_ = "0";
    typing_ = true;
  }
  // Digits past the fifteenth are ignored.
  if (CountDigits(display_) >= kMaxDigits) return;
  // A lone "0" is replaced rather than extended, so no leading zeros build up.
  if (display_ == "0")
    display_ = std::string(1, static_cast<char>('0' + digit));
  else
    display_ += static_cast<char>('0' + digit);
}

void Calculator::Comma() {
  if (error_) Clear();
  if (!typing_) {
    display_ = "0";
    typing_ = true;
  }
  if (display_.find(',') == std::string::npos) display_ += ',';
}

void Calculator::Operator(Op op) {
  if (error_) return;
  // Chaining: after 2 + 3, pressing + applies the pending addition, shows 5 and keeps it as the
  // new left operand.
  if (typing_ && pending_ != Op::None) {
    Apply();
    if (error_) return;
  } else if (pending_ == Op::None) {
    long double shown = 0;
    Parse(display_, shown);
    accumulator_ = shown;
  }
  // Pressing a second operator before a number only replaces the first.
  pending_ = op;
  typing_ = false;
}

void Calculator::Equals() {
  // With no operator pending, "=" only ends the typing, so the next digit starts a new number.
  if (error_ || pending_ == Op::None) {
    typing_ = false;
    return;
  }
  Apply();
  pending_ = Op::None;
  typing_ = false;
}

void Calculator::Apply() {
  long double operand = 0;
  Parse(display_, operand);
  long double result = accumulator_;
  switch (pending_) {
    case Op::Add:
      result = accumulator_ + operand;
      break;
    case Op::Subtract:
      result = accumulator_ - operand;
      break;
    case Op::Multiply:
      result = accumulator_ * operand;
      break;
    case Op::Divide:
      // Division by zero leaves the accumulator as it was and shows the error text until Clear or
      // a new digit.
      if (operand == 0) {
        error_ = true;
        display_ = ErrorText();
        return;
      }
      result = accumulator_ / operand;
      break;
    case Op::None:
      result = operand;
      break;
  }
  SetResult(result);
}

void Calculator::SetResult(long double value) {
  std::string text;
  // Infinite values and values with 15 or more integer digits become the error.
  if (!Format(value, text)) {
    error_ = true;
    display_ = ErrorText();
    return;
  }
  display_ = text;
  // Go on from the value as shown, so what the user sees is what is used.
  long double shown = 0;
  Parse(text, shown);
  accumulator_ = shown;
}
