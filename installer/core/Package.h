// The package setup carries: the trailer at the end of its executable and
// the places of the packed block and the install script it names. The
// executable ends with a 400-character trailer: at its position 0 PackStart,
// "X", PackEnd, "Y" in decimal; a mode digit at 299; the marks "L", "0" and
// "D" at 349, 359 and 369. The packed block lies at offsets PackStart to
// PackEnd - 1, the script from PackEnd + 1 to the trailer. Windowless; any
// thread, one stream per call.
#pragma once

#include "ScriptValues.h"

#include <cstdint>
#include <stdexcept>
#include <string>

class TStream;

inline constexpr int64_t kTrailerSize = 400;

// A package whose numbers cannot be used (the message says why).
class EPackageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// True when the three marks stand at their places. mode becomes the one the
// digit at position 299 names when it is "0", "1" or "2" and stays as it was
// otherwise.
bool ReadTrailerMarks(TStream& executable, PackMode& mode);

struct PackBounds {
  int64_t packStart = 0;
  int64_t packEnd = 0;
  int64_t scriptStart = 0;   // PackEnd + 1
  int64_t scriptLength = 0;  // up to the trailer
};

// Reads PackStart and PackEnd from trailer position 0: digits are collected
// and anything else skipped up to the first "X", then again up to the first
// "Y". Throws EPackageError when a number has no digits, its terminator is
// not within the 200 characters read, or the numbers do not fit the file
// (PackStart > PackEnd, or the script would start past the trailer).
PackBounds ReadPackBounds(TStream& executable);
