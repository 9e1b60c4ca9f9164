#include "Calculator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds keys as a user would press them: digits, ',', + - * /, '=', 'C'.
std::string Press(const std::string& keys, const std::string& start = "0") {
  Calculator calc;
  calc.Reset(start);
  for (char k : keys) {
    switch (k) {
      case ',':
        calc.Comma();
        break;
      case '+':
        calc.Operator(Calculator::Op::Add);
        break;
      case '-':
        calc.Operator(Calculator::Op::Subtract);
        break;
      case '*':
        calc.Operator(Calculator::Op::Multiply);
        break;
      case '/':
        calc.Operator(Calculator::Op::Divide);
        break;
      case '=':
        calc.Equals();
        break;
      case 'C':
        calc.Clear();
        break;
      default:
        calc.Digit(k - '0');
        break;
    }
  }
  return calc.Display();
}

struct KeyCase {
  const char* keys;
  const char* display;
};

class CalculatorKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CalculatorKeys, ShowsExpectedDisplay) {
  EXPECT_EQ(Press(GetParam().keys), GetParam().display) << "keys " << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, CalculatorKeys,
    ::testing::Values(KeyCase{"12,5*4=", "50"}, KeyCase{"10/4=", "2,5"}, KeyCase{"7-10=", "-3"},
                      KeyCase{"0,1+0,2=", "0,3"},           // no binary noise on the display
                      KeyCase{"2+3*4=", "20"},              // left to right, as a pocket calculator
                      KeyCase{"2+*3=", "6"},                // a second operator replaces the first
                      KeyCase{"5+=", "10"},                 // "=" without a second number repeats the first
                      KeyCase{"1,,5+1=", "2,5"},            // a second comma is ignored
                      KeyCase{",5*2=", "1"},                // a leading comma means 0,
                      KeyCase{"007", "7"},                  // leading zeros collapse
                      KeyCase{"5+3C2=", "2"},               // clear forgets the pending sum
                      KeyCase{"1/3=", "0,33333333333333"},  // fifteen significant digits
                      KeyCase{"12,5*4=+1=", "51"},          // goes on from a result
                      KeyCase{"12,5*4=3", "3"},             // a digit after "=" starts a new number
                      KeyCase{"1234567890123456789", "123456789012345"}),
    // Names from the keys, so a run lists the same test names every time:
    // "12,5*4=" becomes "12c5times4eq".
    [](const ::testing::TestParamInfo<KeyCase>& info) {
      std::string name;
      for (const char* key = info.param.keys; *key != '\0'; ++key) {
        switch (*key) {
          case '+':
            name += "plus";
            break;
          case '-':
            name += "minus";
            break;
          case '*':
            name += "times";
            break;
          case '/':
            name += "by";
            break;
          case '=':
            name += "eq";
            break;
          case ',':
            name += "c";
            break;
          default:
            name += *key;
        }
      }
      return name;
    });

TEST(Calculator, DivisionByZeroShowsErrorUntilANewNumber) {
  Calculator calc;
  calc.Digit(8);
  calc.Operator(Calculator::Op::Divide);
  calc.Digit(0);
  calc.Equals();
  EXPECT_TRUE(calc.HasError());
  EXPECT_EQ(calc.Display(), Calculator::ErrorText());
  // Operators and "=" do nothing in the error state.
  calc.Operator(Calculator::Op::Add);
  calc.Equals();
  EXPECT_EQ(calc.Display(), Calculator::ErrorText());
  calc.Digit(4);
  EXPECT_FALSE(calc.HasError());
  EXPECT_EQ(calc.Display(), "4");
}

TEST(Calculator, OverflowIsAnErrorNotAGarbledNumber) {
  EXPECT_EQ(Press("999999999999999*10="), Calculator::ErrorText());
  // Rounded to fifteen digits the result would need a sixteenth.
  EXPECT_EQ(Press("999999999999999+0,9="), Calculator::ErrorText());
  std::string text;
  EXPECT_FALSE(Calculator::Format(999999999999999.7L, text));
  ASSERT_TRUE(Calculator::Format(999999999999999.0L, text));
  EXPECT_EQ(text, "999999999999999");
}

TEST(Calculator, StartsFromTheEditValue) {
  EXPECT_EQ(Press("*2=", "12,5"), "25");
  EXPECT_EQ(Press("+1=", "3.5"), "4,5");
  EXPECT_EQ(Press("+1=", "abc"), "1");  // no number: starts from 0
  EXPECT_EQ(Press("+1=", ""), "1");
}

TEST(Calculator, FormatAndParse) {
  struct {
    long double value;
    const char* text;
  } cases[] = {{1250.5L, "1250,5"}, {-3.25L, "-3,25"}, {0, "0"}, {-0.0L, "0"}, {19, "19"}};
  for (const auto& c : cases) {
    std::string text;
    ASSERT_TRUE(Calculator::Format(c.value, text));
    EXPECT_EQ(text, c.text);
    long double back = 0;
    ASSERT_TRUE(Calculator::Parse(text, back));
    EXPECT_EQ(back, c.value);
  }
  long double v = 0;
  for (const char* bad : {"", "-", ",", "1,2,3", "12a", "1-2", " 1"})
    EXPECT_FALSE(Calculator::Parse(bad, v)) << bad;
  std::string text;
  EXPECT_FALSE(Calculator::Format(1e15L, text));
}

}  // namespace
