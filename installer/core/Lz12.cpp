#include "Lz12.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <string>

std::uint16_t* Lz12HashTable = nullptr;

namespace {

[[noreturn, gnu::cold, gnu::noinline]] void RejectBlock(const char* fault, std::size_t blockOffset) {
  throw ELz12CorruptBlock("LZ12 block corrupt: " + std::string(fault) + " at byte " +
                          std::to_string(blockOffset));
}

// Items move in fixed-size steps where the output area has room for them:
// literals 16 bytes at a time, copies 18 bytes (the largest count). Bytes
// written past an item's end are overwritten by the next items or lie past
// the count returned.
constexpr std::size_t kWideLiterals = 16;
constexpr std::size_t kWideCopy = 18;

// Fixed-size moves through a temporary, so the compiler emits plain loads and
// stores; the source is read completely before the destination is written.
template <std::size_t N>
inline void Move(std::uint8_t* to, const std::uint8_t* from) {
  std::uint8_t bytes[N];
  std::memcpy(bytes, from, N);
  std::memcpy(to, bytes, N);
}

// Copies exactly n bytes (1 to 18) between ranges that do not overlap, with
// two fixed-size moves that overlap each other.
inline void CopyShort(std::uint8_t* to, const std::uint8_t* from, std::size_t n) {
  if (n >= 16) {
    Move<16>(to, from);
    Move<8>(to + n - 8, from + n - 8);
  } else if (n >= 8) {
    Move<8>(to, from);
    Move<8>(to + n - 8, from + n - 8);
  } else if (n >= 4) {
    Move<4>(to, from);
    Move<4>(to + n - 4, from + n - 4);
  } else {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  }
}

// A copy gives the result of moving count bytes one at a time in ascending
// order from offset bytes back: an offset below the count repeats the last
// offset bytes. CopyExact writes exactly count bytes (near the end of the
// area); CopyWide needs kWideCopy bytes of room and writes up to that many.
inline void CopyExact(std::uint8_t* out, std::size_t offset, std::size_t count) {
  const std::uint8_t* from = out - offset;
  if (offset >= count) {
    CopyShort(out, from, count);
  } else if (offset == 1) {
    std::memset(out, out[-1], count);
  } else {
    for (std::size_t k = 0; k < count; ++k) out[k] = from[k];
  }
}

inline void CopyWide(std::uint8_t* out, std::size_t offset, std::size_t count) {
  const std::uint8_t* from = out - offset;
  if (offset >= 16) {
    // Bytes 16 and 17 come from at most one byte past out, which the first move wrote.
    Move<16>(out, from);
    Move<2>(out + 16, from + 16);
  } else if (offset >= 8) {
    // Each step reads only bytes before it or written by the steps before.
    Move<8>(out, from);
    Move<8>(out + 8, from + 8);
    Move<2>(out + 16, from + 16);
  } else if (offset == 1) {
    std::memset(out, out[-1], kWideCopy);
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
      // The literals up to the next copy or run (or the group's or block's end) move together.
      std::size_t literals =
          std::min<std::size_t>(std::countl_zero(static_cast<std::uint16_t>(control)), bits);
      literals = std::min<std::size_t>(literals, end - x);
      const std::size_t room = outEnd - out;
      if (room < literals) RejectBlock("literal beyond the output area", x - source + room);
      if (static_cast<std::size_t>(end - x) >= kWideLiterals && room >= kWideLiterals)
        Move<kWideLiterals>(out, x);
      else
        CopyShort(out, x, literals);
      out += literals;
      x += literals;
      control <<= literals;
      bits -= static_cast<unsigned>(literals);
      continue;
    }
    if (end - x < 2) RejectBlock("copy cut off by the end of the block", x - source);
    const std::size_t offset = (std::size_t{x[0]} << 4) | (x[1] >> 4);
    if (offset == 0) {
      if (end - x < 4) RejectBlock("run cut off by the end of the block", x - source);
      const std::size_t count = ((std::size_t{x[1]} << 8) | x[2]) + 16;
      if (static_cast<std::size_t>(outEnd - out) < count)
        RejectBlock("run beyond the output area", x - source);
      std::memset(out, x[3], count);
      out += count;
      x += 4;
    } else {
      const std::size_t count = (x[1] & 0x0Fu) + 3;
      if (offset > static_cast<std::size_t>(out - destination))
        RejectBlock("copy from before the start of the output", x - source);
      const std::size_t room = outEnd - out;
      if (room < count) RejectBlock("copy beyond the output area", x - source);
      if (room >= kWideCopy)
        CopyWide(out, offset, count);
      else
        CopyExact(out, offset, count);
      out += count;
      x += 2;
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
