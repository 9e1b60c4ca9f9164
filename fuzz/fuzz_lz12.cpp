// Feeds arbitrary blocks to the LZ12 decoder. The destination is exactly the
// size callers provide, so AddressSanitizer sees any write past it; the result
// is compared with the plain byte-by-byte decoder: the same bytes for a
// well-formed block, an ELz12CorruptBlock for a corrupt one.
#include "Lz12.h"
#include "Lz12Reference.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0xFFFF) return 0;
  const auto length = static_cast<std::uint16_t>(size);
  const std::unique_ptr<std::uint8_t[]> destination(new std::uint8_t[kLz12DestinationSize]);
  const std::optional<std::vector<std::uint8_t>> expected = Lz12ReferenceDecode(data, size);
  std::optional<std::size_t> written;
  try {
    written = Lz12Decompress(data, destination.get(), length);
  } catch (const ELz12CorruptBlock&) {
  }
  if (written.has_value() != expected.has_value()) std::abort();
  if (written && (*written != expected->size() ||
                  (*written != 0 && std::memcmp(destination.get(), expected->data(), *written) != 0)))
    std::abort();
  return 0;
}
