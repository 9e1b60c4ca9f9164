/*
 * Finds the packed block and the install script inside setup's executable through the 400-byte
 * trailer at its end. The mode digit and the three marks sit at fixed distances from the file's
 * end, and the two bounds are decimal numbers at the trailer's start.
 */
#include "Package.h"

#include "Stream.h"

#include <charconv>

namespace {

constexpr int32_t kReadLength = 200;

char FirstCharacterAt(TStream& stream, int64_t offset) {
  stream.Seek(offset, TSeekOrigin::soBeginning);
  char buffer[kReadLength];
  // Only the first byte counts; an empty read gives NUL, which matches no mark.
  return stream.Read(buffer, kReadLength) > 0 ? buffer[0] : '\0';
}

// Scans the characters read at offset for digits up to the terminator;
// returns the number and the count of digits.
int64_t ScanNumber(TStream& stream, int64_t offset, char terminator, int& digits) {
  stream.Seek(offset, TSeekOrigin::soBeginning);
  char buffer[kReadLength];
  const int32_t got = stream.Read(buffer, kReadLength);
  std::string text;
  for (int32_t i = 0; i < got; ++i) {
    if (buffer[i] == terminator) {
      int64_t value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw EPackageError("'" + text + "' is not a valid integer value");
      }
      digits = static_cast<int>(text.size());
      return value;
    }
    // Other characters are skipped, so text holds only digits and from_chars fails only on a value
    // beyond the range of int64.
    if (buffer[i] >= '0' && buffer[i] <= '9') text += buffer[i];
  }
  throw EPackageError(std::string("The package trailer lacks its \"") + terminator + "\"");
}

}  // namespace

bool ReadTrailerMarks(TStream& executable, PackMode& mode) {
  const int64_t size = executable.Size();
  if (size < kTrailerSize) return false;
  // Trailer position 299 is size - 400 + 299 = size - 101; the marks at 349, 359 and 369 sit 51,
  // 41 and 31 bytes from the end.
  const char digit = FirstCharacterAt(executable, size - 101);
  if (const PackMode named = PackModeOfText(std::string_view(&digit, 1)); named != PackMode::kUnset)
    mode = named;
  return FirstCharacterAt(executable, size - 51) == 'L' && FirstCharacterAt(executable, size - 41) == '0' &&
         FirstCharacterAt(executable, size - 31) == 'D';
}

PackBounds ReadPackBounds(TStream& executable) {
  const int64_t size = executable.Size();
  if (size < kTrailerSize) throw EPackageError("The package has no trailer");
  const int64_t trailer = size - kTrailerSize;
  PackBounds bounds;
  int digits = 0;
  bounds.packStart = ScanNumber(executable, trailer, 'X', digits);
  // For a trailer beginning "100X500Y", PackStart is 100 with 3 digits, so the second scan starts
  // 4 bytes in, just past the X, and finds 500.
  bounds.packEnd = ScanNumber(executable, trailer + digits + 1, 'Y', digits);
  // Both numbers may be as large as 19 digits allow: they are compared with
  // the file before anything is added to them.
  if (bounds.packStart > bounds.packEnd || bounds.packEnd >= trailer) {
    throw EPackageError("The package's places do not fit its file");
  }
  bounds.scriptStart = bounds.packEnd + 1;
  // With a 2000-byte file the trailer starts at 1600, so PackEnd 500 gives a script from offset
  // 501 that is 1099 bytes long.
  bounds.scriptLength = trailer - bounds.scriptStart;
  return bounds;
}
