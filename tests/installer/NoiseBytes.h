// Bytes that do not compress: a payload file for package tests, the same
// bytes for the same seed. No Qt, any thread.
#pragma once

#include <cstddef>
#include <string>

inline std::string NoiseBytes(size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 16);
  }
  return bytes;
}
