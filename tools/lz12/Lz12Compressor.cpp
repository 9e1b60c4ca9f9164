#include "Lz12Compressor.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

constexpr std::uint8_t kStoredFlag = 0x80;
constexpr std::uint8_t kCompressedFlag = 0x00;
constexpr std::size_t kMaxOffset = 4095;
constexpr std::size_t kMinCopy = 3;
constexpr std::size_t kMaxCopy = 18;
constexpr std::size_t kMinRun = 16;
constexpr std::size_t kMaxRun = 4111;
constexpr std::size_t kItemsPerControlWord = 16;
// Sizes in bits, the item's control bit included.
constexpr std::uint32_t kLiteralBits = 9;
constexpr std::uint32_t kCopyBits = 17;
constexpr std::uint32_t kRunBits = 33;
// Candidates examined per position; the window is small, so this rarely binds.
constexpr int kMaxChain = 512;
constexpr unsigned kHashBits = 15;

unsigned Hash3(const std::uint8_t* p) {
  const std::uint32_t v = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  return (v * 2654435761u) >> (32 - kHashBits);
}

struct Match {
  std::uint16_t length = 0;  // 0 when no copy of kMinCopy bytes or more starts here
  std::uint16_t offset = 0;
};

// The longest copy (up to kMaxCopy bytes, at most kMaxOffset back) at every
// position, nearest offset first among equals, found through hash chains.
std::vector<Match> FindMatches(std::span<const std::uint8_t> data) {
  const std::size_t n = data.size();
  std::vector<Match> matches(n);
  if (n < kMinCopy) return matches;
  std::vector<std::int32_t> head(std::size_t{1} << kHashBits, -1);
  std::vector<std::int32_t> previous(n, -1);
  for (std::size_t i = 0; i + kMinCopy <= n; ++i) {
    const unsigned h = Hash3(&data[i]);
    const std::size_t maxLength = std::min(kMaxCopy, n - i);
    Match best;
    int chain = kMaxChain;
    for (std::int32_t j = head[h]; j >= 0 && i - j <= kMaxOffset && chain-- > 0; j = previous[j]) {
      std::size_t length = 0;
      while (length < maxLength && data[j + length] == data[i + length]) ++length;
      if (length >= kMinCopy && length > best.length) {
        best.length = static_cast<std::uint16_t>(length);
        best.offset = static_cast<std::uint16_t>(i - j);
        if (length == maxLength) break;
      }
    }
    matches[i] = best;
    previous[i] = head[h];
    head[h] = static_cast<std::int32_t>(i);
  }
  return matches;
}

enum class ItemKind : std::uint8_t { kLiteral, kCopy, kRun };

struct Choice {
  ItemKind kind = ItemKind::kLiteral;
  std::uint16_t length = 1;
};

// Writes items and inserts a control word before each group of 16 items; a
// control word is added only when an item follows, as the decoder expects.
class BlockWriter {
 public:
  BlockWriter() : bytes_{kCompressedFlag, 0, 0} {}

  void Literal(std::uint8_t b) {
    StartItem(false);
    bytes_.push_back(b);
  }
  void Copy(std::size_t offset, std::size_t count) {
    StartItem(true);
    bytes_.push_back(static_cast<std::uint8_t>(offset >> 4));
    bytes_.push_back(static_cast<std::uint8_t>(((offset & 0x0F) << 4) | (count - kMinCopy)));
  }
  void Run(std::uint8_t b, std::size_t count) {
    StartItem(true);
    const std::size_t stored = count - kMinRun;
    bytes_.push_back(0);
    bytes_.push_back(static_cast<std::uint8_t>(stored >> 8));
    bytes_.push_back(static_cast<std::uint8_t>(stored & 0xFF));
    bytes_.push_back(b);
  }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  void StartItem(bool isCopyOrRun) {
    if (itemsInGroup_ == kItemsPerControlWord) {
      controlAt_ = bytes_.size();
      bytes_.push_back(0);
      bytes_.push_back(0);
      itemsInGroup_ = 0;
    }
    if (isCopyOrRun) {
      const unsigned bit = 15 - static_cast<unsigned>(itemsInGroup_);
      if (bit >= 8)
        bytes_[controlAt_] |= static_cast<std::uint8_t>(1u << (bit - 8));
      else
        bytes_[controlAt_ + 1] |= static_cast<std::uint8_t>(1u << bit);
    }
    ++itemsInGroup_;
  }

  std::vector<std::uint8_t> bytes_;
  std::size_t controlAt_ = 1;
  std::size_t itemsInGroup_ = 0;
};

std::vector<std::uint8_t> CompressedForm(std::span<const std::uint8_t> data) {
  const std::size_t n = data.size();
  const std::vector<Match> matches = FindMatches(data);

  // Length of the stretch of equal bytes starting at each position.
  std::vector<std::uint32_t> sameAhead(n + 1, 0);
  for (std::size_t i = n; i-- > 0;)
    sameAhead[i] = (i + 1 < n && data[i + 1] == data[i]) ? sameAhead[i + 1] + 1 : 1;

  // cost[i]: fewest bits that encode data[i..n); choice[i]: the first item of that encoding.
  std::vector<std::uint32_t> cost(n + 1, 0);
  std::vector<Choice> choice(n);
  for (std::size_t i = n; i-- > 0;) {
    std::uint32_t best = kLiteralBits + cost[i + 1];
    Choice pick;
    for (std::size_t length = kMinCopy; length <= matches[i].length; ++length) {
      if (kCopyBits + cost[i + length] < best) {
        best = kCopyBits + cost[i + length];
        pick = {ItemKind::kCopy, static_cast<std::uint16_t>(length)};
      }
    }
    // A run takes the whole stretch (up to its limit) or stops a little short
    // of it, so that a copy can take the stretch's end together with what follows.
    const std::size_t stretch = std::min<std::size_t>(sameAhead[i], kMaxRun);
    for (std::size_t cut = 0; cut <= kMaxCopy && stretch >= kMinRun + cut; ++cut) {
      const std::size_t length = stretch - cut;
      if (kRunBits + cost[i + length] < best) {
        best = kRunBits + cost[i + length];
        pick = {ItemKind::kRun, static_cast<std::uint16_t>(length)};
      }
    }
    cost[i] = best;
    choice[i] = pick;
  }

  BlockWriter writer;
  for (std::size_t i = 0; i < n;) {
    const Choice c = choice[i];
    switch (c.kind) {
      case ItemKind::kLiteral:
        writer.Literal(data[i]);
        break;
      case ItemKind::kCopy:
        writer.Copy(matches[i].offset, c.length);
        break;
      case ItemKind::kRun:
        writer.Run(data[i], c.length);
        break;
    }
    i += c.length;
  }
  return writer.Take();
}

}  // namespace

std::vector<std::uint8_t> Lz12CompressBlock(std::span<const std::uint8_t> data, Lz12BlockForm form) {
  if (data.size() > kLz12MaxBlockData)
    throw std::invalid_argument("LZ12 block data of " + std::to_string(data.size()) + " bytes exceeds " +
                                std::to_string(kLz12MaxBlockData));
  std::vector<std::uint8_t> compressed = CompressedForm(data);
  if (form == Lz12BlockForm::kCompressed || compressed.size() < data.size() + 1) return compressed;
  std::vector<std::uint8_t> stored;
  stored.reserve(data.size() + 1);
  stored.push_back(kStoredFlag);
  stored.insert(stored.end(), data.begin(), data.end());
  return stored;
}

std::vector<std::vector<std::uint8_t>> Lz12CompressBlocks(std::span<const std::uint8_t> data,
                                                          std::size_t blockData) {
  if (blockData == 0 || blockData > kLz12MaxBlockData)
    throw std::invalid_argument("LZ12 block data size must be 1 to " + std::to_string(kLz12MaxBlockData));
  std::vector<std::vector<std::uint8_t>> blocks;
  for (std::size_t start = 0; start < data.size(); start += blockData)
    blocks.push_back(Lz12CompressBlock(data.subspan(start, std::min(blockData, data.size() - start))));
  return blocks;
}
