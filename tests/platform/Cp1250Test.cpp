/*
 * Tests of the cp1250 helpers: SameText and CompareText ignore case, including letters with
 * diacritics; conversion to and from UTF-8 must round-trip every byte; anything cp1250 cannot hold
 * becomes '?'.
 */
#include "Cp1250.h"

#include <gtest/gtest.h>

namespace {

// "Č" and "č" in cp1250.
const std::string kCUpperCaron = "\xC8";
const std::string kCLowerCaron = "\xE8";

TEST(Cp1250, SameTextFoldsLettersWithDiacritics) {
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {kCUpperCaron, kCLowerCaron, true},
      {"c", kCLowerCaron, false},
      {"C", kCUpperCaron, false},
      {"\x8A"
       "KODA",
       "\x9A"
       "koda",
       true},  // Škoda / škoda
      {"\xBC"
       "UBICA",
       "\xBE"
       "ubica",
       true},  // Ľubica / ľubica
      {"Ucet", "ucet", true},
      {"ucet", "ucet ", false},
      {"\xD7", "\xF7", false},  // multiplication and division signs are no letters
      {"", "", true},
  };
  for (const auto& c : cases) {
    // Each case checks both functions, so CompareText returns 0 exactly where SameText is true.
    EXPECT_EQ(cp1250::SameText(c.a, c.b), c.same) << c.a << " vs " << c.b;
    EXPECT_EQ(cp1250::CompareText(c.a, c.b) == 0, c.same) << c.a << " vs " << c.b;
  }
}

TEST(Cp1250, CompareTextOrdersConsistently) {
  EXPECT_LT(cp1250::CompareText("a", "B"), 0);
  EXPECT_GT(cp1250::CompareText("b", "A"), 0);
  // A prefix sorts before the longer text, whatever the case.
  EXPECT_LT(cp1250::CompareText("ab", "ABC"), 0);
}

TEST(Cp1250, RoundTripsEveryByteThroughUtf8) {
  std::string all;
  // Bytes 1 to 255; the loop starts at 1, so byte 0 is not part of the round trip.
  for (int i = 1; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_EQ(cp1250::FromUtf8(cp1250::ToUtf8(all)), all);
}

TEST(Cp1250, ConvertsSlovakText) {
  EXPECT_EQ(cp1250::ToUtf8("Da\xF2ov\xFD doklad"), "Daňový doklad");
  EXPECT_EQ(cp1250::FromUtf8("Predfaktúra"), "Predfakt\xFAra");
  EXPECT_EQ(cp1250::FromUtf8("€"), "\x80");
}

TEST(Cp1250, ReplacesWhatItCannotHold) {
  EXPECT_FALSE(cp1250::CanEncode("日本"));
  EXPECT_TRUE(cp1250::CanEncode("Žilina"));
  EXPECT_EQ(cp1250::FromUtf8("a日b"), "a?b");
  // A lead byte with no continuation gives a single '?'.
  EXPECT_EQ(cp1250::FromUtf8(std::string("a\xC3", 2)), "a?");  // truncated sequence
}

}  // namespace
