// A deliberately plain LZ12 decoder for the tests and the fuzz target: the
// format's algorithm step by step, one byte at a time, with every read and
// write checked. It answers what the real decoder must produce: the bytes of
// a well-formed block, or nothing for a corrupt one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

inline std::optional<std::vector<std::uint8_t>> Lz12ReferenceDecode(const std::uint8_t* source,
                                                                    std::size_t length,
                                                                    std::size_t capacity = 32783) {
  std::vector<std::uint8_t> out;
  if (length < 2) return out;
  auto put = [&](std::uint8_t b) {
    if (out.size() >= capacity) return false;
    out.push_back(b);
    return true;
  };
  if (source[0] == 0x80) {
    for (std::size_t i = 1; i < length; ++i)
      if (!put(source[i])) return std::nullopt;
    return out;
  }
  if (length < 3) return out;  // no item follows, so the control word is never used
  std::size_t x = 3;
  unsigned control = source[1] * 256u + source[2];
  int bits = 16;
  while (x < length) {
    if (bits == 0) {
      if (x + 2 > length) return std::nullopt;
      control = source[x] * 256u + source[x + 1];
      bits = 16;
      x += 2;
      if (x >= length) return std::nullopt;  // the item the control word announced is missing
    }
    if ((control & 0x8000u) == 0) {
      if (!put(source[x])) return std::nullopt;
      x += 1;
    } else {
      if (x + 2 > length) return std::nullopt;
      const std::size_t offset = source[x] * 16u + source[x + 1] / 16u;
      if (offset == 0) {
        if (x + 4 > length) return std::nullopt;
        const std::size_t count = source[x + 1] * 256u + source[x + 2] + 16u;
        for (std::size_t k = 0; k < count; ++k)
          if (!put(source[x + 3])) return std::nullopt;
        x += 4;
      } else {
        const std::size_t count = source[x + 1] % 16u + 3u;
        if (offset > out.size()) return std::nullopt;
        for (std::size_t k = 0; k < count; ++k)
          if (!put(out[out.size() - offset])) return std::nullopt;
        x += 2;
      }
    }
    control = (control << 1) & 0xFFFFu;
    bits -= 1;
  }
  return out;
}
