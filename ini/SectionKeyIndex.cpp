#include "SectionKeyIndex.h"

#include "Cp1250.h"

uint32_t SectionKeyIndex::HashKey(std::string_view key) {
  // FNV-1a over the lower-case letters, the form SameText compares.
  uint32_t hash = 2166136261u;
  for (const char c : key) {
    hash ^= cp1250::ToLower(static_cast<unsigned char>(c));
    hash *= 16777619u;
  }
  // FNV's low bits depend only on the bytes' low bits, and the table uses
  // the low bits: mix the high ones down.
  hash ^= hash >> 16;
  hash *= 0x85ebca6bu;
  hash ^= hash >> 13;
  hash *= 0xc2b2ae35u;
  hash ^= hash >> 16;
  return hash;
}

void SectionKeyIndex::Reserve(size_t count) {
  if (count * 2 > slots_.size()) Grow(count);
}

void SectionKeyIndex::Grow(size_t count) {
  size_t size = 16;
  while (size < count * 2) size *= 2;
  std::vector<uint64_t> old(size, 0);
  old.swap(slots_);
  for (const uint64_t slot : old) {
    if (slot != 0) Put(static_cast<uint32_t>(slot >> 32), static_cast<int>(static_cast<uint32_t>(slot) - 1));
  }
}

void SectionKeyIndex::Put(uint32_t hash, int line) {
  const size_t mask = slots_.size() - 1;
  size_t s = hash & mask;
  while (slots_[s] != 0) s = (s + 1) & mask;
  slots_[s] = static_cast<uint64_t>(hash) << 32 | (static_cast<uint32_t>(line) + 1);
}
