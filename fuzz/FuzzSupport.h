// Fuzz-target helpers: bytes held in a heap block of exactly their size, so
// AddressSanitizer reports any read past their end, and the fuzz targets'
// check that stops the run on a mismatch.
#pragma once

#include "FileBytes.h"

#include <cstdlib>
#include <cstring>
#include <memory>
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
