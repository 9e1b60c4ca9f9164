// SectionKeyIndex: where each key of one large section first stands, so a
// key search in a section of thousands of lines (setup's install script and
// uninstall log keep every entry in one section) costs a hash lookup, not a
// walk. Keys compare ignoring cp1250 letter case. The index holds line
// numbers and key hashes only; the caller owns the lines and checks a
// candidate line against the name asked for. Owned by its TSectionLines,
// used by that object's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class SectionKeyIndex {
 public:
  // The hash of a key as the index files it, the same for any letter case.
  static uint32_t HashKey(std::string_view key);

  // Makes room for count keys without growing.
  void Reserve(size_t count);

  // The first line filed under hash for which holdsKey(line) is true, or -1.
  template <typename HoldsKey>
  int Find(uint32_t hash, HoldsKey&& holdsKey) const {
    if (slots_.empty()) return -1;
    const size_t mask = slots_.size() - 1;
    for (size_t s = hash & mask; slots_[s] != 0; s = (s + 1) & mask) {
      if (static_cast<uint32_t>(slots_[s] >> 32) != hash) continue;
      const int line = static_cast<int>(static_cast<uint32_t>(slots_[s]) - 1);
      if (holdsKey(line)) return line;
    }
    return -1;
  }

  // Files line under key's hash unless an earlier line holds the key
  // (holdsKey(line) says whether a line holds it). Lines are added in order.
  template <typename HoldsKey>
  void Add(std::string_view key, int line, HoldsKey&& holdsKey) {
    const uint32_t hash = HashKey(key);
    if (Find(hash, holdsKey) >= 0) return;
    if ((used_ + 1) * 2 > slots_.size()) Grow(used_ + 1);
    Put(hash, line);
    ++used_;
  }

 private:
  void Grow(size_t count);
  void Put(uint32_t hash, int line);

  // Open addressing at most half full: hash in the high half, line + 1 in the
  // low half, 0 for a free slot.
  std::vector<uint64_t> slots_;
  size_t used_ = 0;
};
