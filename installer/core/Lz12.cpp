#include "Lz12.h"

#include <cstdlib>
#include <cstring>
#include <string>

std::uint16_t* Lz12HashTable = nullptr;

namespace {

[[noreturn, gnu::cold, gnu::noinline]] void RejectBlock(const char* fault, std::size_t blockOffset) {
  throw ELz12CorruptBlock("LZ12 block corrupt: " + std::string(fault) + " at byte " +
                          std::to_string(blockOffset));
}

// Copies count bytes from offset bytes back with the result of a byte-by-byte
// copy in ascending order: an offset below the count repeats the last offset
// bytes. Copies that do not overlap, and the repeat of one byte, take the
// library routines.
inline void CopyBack(std::uint8_t* out, std::size_t offset, std::size_t count) {
  const std::uint8_t* from = out - offset;
  if (offset >= count) {
    std::memcpy(out, from, count);
  } else if (offset == 1) {
    std::memset(out, out[-1], count);
  } else {
    for (std::size_t k = 0; k < count; ++k) out[k] = from[k];
  }
}

}  // namespace

std::uint16_t Lz12Decompress(const std::uint8_t* source, std::uint8_t* destination,
                             std::uint16_t sourceLength) {
  if (sourceLength < 2) return 0;
  if (source[0] == kLz12StoredFlag) {
    const std::size_t size = sourceLength - 1u;
    if (size > kLz12DestinationSize) RejectBlock("stored data larger than the output area", 1);
    std::memcpy(destination, source + 1, size);
    return static_cast<std::uint16_t>(size);
  }
  // A flag byte and half a control word hold no item; nothing of the control
  // word is needed then, so its missing byte is not read.
  if (sourceLength < 3) return 0;

  const std::uint8_t* x = source + 3;
  const std::uint8_t* const end = source + sourceLength;
  std::uint8_t* out = destination;
  std::uint8_t* const outEnd = destination + kLz12DestinationSize;
  unsigned control = (unsigned{source[1]} << 8) | source[2];
  unsigned bits = 16;

  while (x < end) {
    if (bits == 0) {
      // Read only because another item follows, so the item must fit too.
      if (end - x < 3) RejectBlock("control word without a following item", x - source);
      control = (unsigned{x[0]} << 8) | x[1];
      bits = 16;
      x += 2;
    }
    if ((control & 0x8000u) == 0) {
      if (out == outEnd) RejectBlock("literal beyond the output area", x - source);
      *out++ = *x++;
    } else {
      if (end - x < 2) RejectBlock("copy cut off by the end of the block", x - source);
      const std::size_t offset = (std::size_t{x[0]} << 4) | (x[1] >> 4);
      if (offset == 0) {
        if (end - x < 4) RejectBlock("run cut off by the end of the block", x - source);
        const std::size_t count = ((std::size_t{x[1]} << 8) | x[2]) + 16;
        if (static_cast<std::size_t>(outEnd - out) < count) RejectBlock("run beyond the output area", x - source);
        std::memset(out, x[3], count);
        out += count;
        x += 4;
      } else {
        const std::size_t count = (x[1] & 0x0Fu) + 3;
        if (offset > static_cast<std::size_t>(out - destination))
          RejectBlock("copy from before the start of the output", x - source);
        if (static_cast<std::size_t>(outEnd - out) < count) RejectBlock("copy beyond the output area", x - source);
        CopyBack(out, offset, count);
        out += count;
        x += 2;
      }
    }
    control <<= 1;
    --bits;
  }
  return static_cast<std::uint16_t>(out - destination);
}

void Lz12Startup(void* (*allocate)(std::size_t)) {
  if (Lz12HashTable != nullptr) return;
  if (allocate == nullptr) allocate = &std::malloc;
  void* table = allocate(kLz12HashTableEntries * sizeof(std::uint16_t));
  if (table == nullptr) throw ELz12Compressor("LZ12 : no memory for HASH table");
  std::memset(table, 0, kLz12HashTableEntries * sizeof(std::uint16_t));
  Lz12HashTable = static_cast<std::uint16_t*>(table);
}

void Lz12Shutdown() {
  std::free(Lz12HashTable);
  Lz12HashTable = nullptr;
}
