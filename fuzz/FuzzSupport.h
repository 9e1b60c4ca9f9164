// Fuzz-target helpers: the check that stops a run on a mismatch, bytes held
// in a heap block of exactly their size (so AddressSanitizer reports any read
// past their end), and the text of an input repeated to the size where an
// INI section gets its key index.
#pragma once

#include "FileBytes.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

// Ends the run (libFuzzer keeps the input) when a fast path and its plain
// form disagree.
inline void Check(bool condition) {
  if (!condition) std::abort();
}

class ExactBytes final : public FileBytes {
 public:
  explicit ExactBytes(std::string_view bytes) : block_(new char[bytes.size() > 0 ? bytes.size() : 1]) {
    if (!bytes.empty()) std::memcpy(block_.get(), bytes.data(), bytes.size());
    data_ = block_.get();
    size_ = bytes.size();
  }

 private:
  std::unique_ptr<char[]> block_;
};

// Where a loaded INI section gets its key index (ini/SectionList.cpp).
inline constexpr size_t kIndexedSectionBytes = 16 * 1024;

// Bytes of the input as they are or, when the input asks, prefix followed by
// them repeated, the whole cut to a size within 128 bytes of the index size.
inline std::string TextAroundIndexSize(FuzzedDataProvider& input, std::string_view prefix) {
  const bool large = input.ConsumeBool();
  const size_t length = kIndexedSectionBytes - 128 + input.ConsumeIntegralInRange<size_t>(0, 256);
  const std::string unit = input.ConsumeRandomLengthString(4096);
  if (!large || unit.empty()) return unit;
  std::string text(prefix);
  while (text.size() < length) text += unit;
  text.resize(length);
  return text;
}
