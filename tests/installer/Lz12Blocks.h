// Small helpers to write LZ12 blocks by hand in the tests: byte lists, the
// three items, and decoding into an output area of the size setup provides.
#pragma once

#include "Lz12.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lz12test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes B(std::initializer_list<int> values) {
  Bytes bytes;
  for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
  return bytes;
}

inline Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A copy item: offset 1..4095, count 3..18.
inline Bytes CopyItem(int offset, int count) { return B({offset >> 4, ((offset & 15) << 4) | (count - 3)}); }

// A run item: count 16..4111 copies of value.
inline Bytes RunItem(int count, int value) { return B({0, (count - 16) >> 8, (count - 16) & 255, value}); }

inline std::string Repeat(std::size_t count, char c) { return std::string(count, c); }

// Decodes block into a fresh output area of kLz12DestinationSize bytes.
inline std::string Decode(const Bytes& block) {
  std::vector<std::uint8_t> output(kLz12DestinationSize);
  const std::uint16_t written =
      Lz12Decompress(block.data(), output.data(), static_cast<std::uint16_t>(block.size()));
  return std::string(output.begin(), output.begin() + written);
}

}  // namespace lz12test
