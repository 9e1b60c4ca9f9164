/*
 * Converts between cp1250 bytes and Unicode through a table of code points for the 128 high bytes,
 * and maps letter case through two 256-entry byte tables built once, on first use. ToUtf8 turns
 * each byte into a code point and encodes it as UTF-8. FromUtf8 and CanEncode decode UTF-8 one
 * code point at a time and look each one up with FromCodePoint. The case functions, SameText and
 * CompareText all read the same lower-case table, so comparison ignores case exactly as LowerCase
 * folds it.
 */
#include "Cp1250.h"

#include <array>

namespace cp1250 {
namespace {

// Code points of the bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Byte-to-byte maps; a byte with no partner maps to itself in both.
struct CaseTables {
  std::array<unsigned char, 256> lower{};
  std::array<unsigned char, 256> upper{};
};

// Upper-case letter -> lower-case letter pairs above ASCII.
constexpr unsigned char kLetterPairs[][2] = {
    {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F},
    {0xA3, 0xB3}, {0xA5, 0xB9}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xBC, 0xBE},
};

// Both tables start as identity, so only the paired bytes change.
CaseTables BuildCaseTables() {
  CaseTables t;
  for (int i = 0; i < 256; ++i) {
    t.lower[i] = static_cast<unsigned char>(i);
    t.upper[i] = static_cast<unsigned char>(i);
  }
  // Sets both directions at once, keeping lower and upper inverse on every pair.
  auto pair = [&t](int upper, int lower) {
    t.lower[upper] = static_cast<unsigned char>(lower);
    t.upper[lower] = static_cast<unsigned char>(upper);
  };
  // 'A' (0x41) pairs with 'a' (0x61), and so on through 'Z'.
  for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
  for (const auto& p : kLetterPairs) pair(p[0], p[1]);
  // 0xC0..0xDE pair with 0xE0..0xFE, except the multiplication sign 0xD7.
  for (int c = 0xC0; c <= 0xDE; ++c) {
    // 0xC0 pairs with 0xE0 and so on up to 0xDE with 0xFE. With 0xD7 skipped, 0xD7 and 0xF7 map to
    // themselves, and 0xDF and 0xFF lie outside the loop and stay unchanged.
    if (c != 0xD7) pair(c, c + 32);
  }
  return t;
}

const CaseTables& Tables() {
  // A function-local static, built on the first call; C++ makes its initialisation happen once
  // even across threads.
  static const CaseTables tables = BuildCaseTables();
  return tables;
}

// Emits 1 to 4 bytes by the code point's range, e.g. U+0100: 0xC0 | (0x100 >> 6) = 0xC4, then 0x80
// | 0 = 0x80.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i], advancing i. A malformed byte is
// taken as U+FFFD and skipped alone.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  // Callers only call this with i < text.size().
  const auto b0 = static_cast<unsigned char>(text[i]);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // The lead byte and its extra bytes must all lie within the text, e.g. a two-byte lead as the
  // last byte gives i + 1 == size and U+FFFD.
  if (i + extra >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    // Only the lead byte is consumed, so the offending byte is decoded on its own at the next
    // call.
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Consumes the lead byte and all continuation bytes.
  i += extra + 1;
  return cp;
}

}  // namespace

// Bytes below 0x80 are their own code points; the rest index the table from 0x80.
char32_t ToCodePoint(unsigned char byte) { return byte < 0x80 ? byte : kHighHalf[byte - 0x80]; }

// A linear search over the 128 entries; on false, byte is left as it was.
bool FromCodePoint(char32_t codePoint, unsigned char& byte) {
  if (codePoint < 0x80) {
    byte = static_cast<unsigned char>(codePoint);
    return true;
  }
  for (size_t i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] == codePoint) {
      byte = static_cast<unsigned char>(0x80 + i);
      return true;
    }
  }
  return false;
}

// Reserves 1.25 times the input; each high byte takes 2 or 3 UTF-8 bytes, so the string may still
// grow.
std::string ToUtf8(std::string_view cp1250Text) {
  std::string out;
  out.reserve(cp1250Text.size() + cp1250Text.size() / 4);
  for (char c : cp1250Text) AppendUtf8(out, ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

// One output byte per decoded code point. U+FFFD from a malformed byte is not in the table, so it
// becomes '?'.
std::string FromUtf8(std::string_view utf8Text) {
  std::string out;
  out.reserve(utf8Text.size());
  size_t i = 0;
  while (i < utf8Text.size()) {
    // Preset to '?', so any code point without a byte yields '?'.
    unsigned char byte = '?';
    if (!FromCodePoint(NextCodePoint(utf8Text, i), byte)) byte = '?';
    out += static_cast<char>(byte);
  }
  return out;
}

// Stops at the first character with no byte, malformed bytes included; the empty text gives true.
bool CanEncode(std::string_view utf8Text) {
  size_t i = 0;
  while (i < utf8Text.size()) {
    unsigned char byte;
    if (!FromCodePoint(NextCodePoint(utf8Text, i), byte)) return false;
  }
  return true;
}

unsigned char ToLower(unsigned char byte) { return Tables().lower[byte]; }
unsigned char ToUpper(unsigned char byte) { return Tables().upper[byte]; }

// The tables are looked up once per text: a company name of megabytes is
// case-folded at each look-up of its section.
std::string LowerCase(std::string_view text) {
  // Copies, then maps each byte in place; the length never changes.
  const auto& lower = Tables().lower;
  std::string out(text);
  for (char& c : out) c = static_cast<char>(lower[static_cast<unsigned char>(c)]);
  return out;
}

std::string UpperCase(std::string_view text) {
  const auto& upper = Tables().upper;
  std::string out(text);
  for (char& c : out) c = static_cast<char>(upper[static_cast<unsigned char>(c)]);
  return out;
}

// Case mapping is byte for byte, so texts of different lengths can never match.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto& lower = Tables().lower;
  for (size_t i = 0; i < a.size(); ++i) {
    if (lower[static_cast<unsigned char>(a[i])] != lower[static_cast<unsigned char>(b[i])]) return false;
  }
  return true;
}

// Orders by the lower-case byte values, not by alphabet, so every high byte sorts after ASCII;
// e.g. "Abc" and "abd" differ first at c (0x63) < d (0x64), giving -1.
int CompareText(std::string_view a, std::string_view b) {
  const auto& lower = Tables().lower;
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const int ca = lower[static_cast<unsigned char>(a[i])];
    const int cb = lower[static_cast<unsigned char>(b[i])];
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // On a common prefix the shorter text comes first: "ab" before "abc".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace cp1250
