// Calculator: the arithmetic of the calculator edit's drop-down, a pocket
// calculator fed one key at a time (digits, decimal comma, + - x /, =, clear).
// It holds no Qt and no I/O; the widget owns one and shows Display().
//
// Numbers are evaluated in long double and shown with the decimal comma, no
// digit grouping and no trailing zeros (12,5; 50; -3,25), at most 15
// significant digits so binary noise never shows (0,1 + 0,2 gives 0,3).
// A division by zero or a result of more than 15 integer digits puts the
// calculator into an error state that only Clear (or a new number) leaves.
#pragma once

#include <string>

class Calculator {
 public:
  enum class Op { None, Add, Subtract, Multiply, Divide };

  Calculator() = default;

  // Starts from a value (the edit's current text). A text that is no number
  // starts from 0.
  void Reset(const std::string& value = "0");

  void Digit(int digit);  // 0..9
  void Comma();
  void Operator(Op op);
  void Equals();
  void Clear();

  // What the display shows: the number being typed or the last result, or
  // ErrorText() in the error state.
  const std::string& Display() const { return display_; }
  bool HasError() const { return error_; }

  static const char* ErrorText() { return "Chyba"; }

  // Shortest text of a value with the decimal comma; false when the value
  // has too many integer digits to show.
  static bool Format(long double value, std::string& text);
  // Reads "12,5", "-3", "12.5" (a point is taken as the comma); false for
  // anything else.
  static bool Parse(const std::string& text, long double& value);

 private:
  void Apply();
  void SetResult(long double value);

  std::string display_ = "0";
  long double accumulator_ = 0;
  Op pending_ = Op::None;
  bool typing_ = false;  // the display holds a number being typed
  bool error_ = false;
};
