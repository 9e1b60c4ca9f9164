// Code page 1250 (Central European ANSI): the byte encoding of every text file
// Tarvisk and setup read or write, with the conversions to and from Unicode
// and the case-insensitive comparison the data files rely on.
//
// Text inside the programs' non-GUI code is a std::string of cp1250 bytes; Qt
// code converts at its boundary with ToQString / ToCp1250 (QtText.h), which
// build on the conversions here. Comparison
// "ignoring case" follows cp1250 letters: "Č" equals "č", "c" does not equal "č".
#pragma once

#include <string>
#include <string_view>

namespace cp1250 {

// The Unicode code point of one cp1250 byte. The five bytes cp1250 leaves
// unassigned (0x81, 0x83, 0x88, 0x90, 0x98) map to the C1 control of the same
// value, as Windows does, so every byte survives a round trip.
char32_t ToCodePoint(unsigned char byte);

// The cp1250 byte of a code point, or false when cp1250 cannot hold it.
bool FromCodePoint(char32_t codePoint, unsigned char& byte);

// UTF-8 <-> cp1250. A character cp1250 cannot hold becomes '?' (the edit
// controls refuse such characters, so this only happens with foreign data).
std::string ToUtf8(std::string_view cp1250Text);
std::string FromUtf8(std::string_view utf8Text);

// True when every character of the UTF-8 text exists in cp1250.
bool CanEncode(std::string_view utf8Text);

unsigned char ToLower(unsigned char byte);
unsigned char ToUpper(unsigned char byte);
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);

// Equality ignoring letter case of cp1250 letters.
bool SameText(std::string_view a, std::string_view b);

// Three-way comparison ignoring letter case (<0, 0, >0); consistent with
// SameText, used to sort names.
int CompareText(std::string_view a, std::string_view b);

}  // namespace cp1250
