#include "SectionList.h"

#include "Cp1250.h"
#include "IniText.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>

namespace {

// Whether a loaded section body (from its header's line end to the next
// header) is already in the written layout: "\r\n", then lines that each end
// in "\r\n", and at most one empty line, at the end. Then it is written as it
// stands, without cutting it into lines.
bool IsWrittenLayout(std::string_view body) {
  const size_t n = body.size();
  if (n <= 4 || body[0] != '\r' || body[1] != '\n' || body[n - 2] != '\r' || body[n - 1] != '\n')
    return false;
  // Before the last four bytes every CR starts "\r\n" followed by no CR.
  const char* p = body.data();
  const size_t m = n - 4;
  size_t i = 0;
#if defined(INI_SSE2_LINE_SEARCH)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; i + 16 <= m; i += 16) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
    const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 2));
    const __m128i good = _mm_andnot_si128(_mm_cmpeq_epi8(after, cr), _mm_cmpeq_epi8(next, lf));
    if (_mm_movemask_epi8(_mm_andnot_si128(good, _mm_cmpeq_epi8(here, cr))) != 0) return false;
  }
#endif
  for (; i < m; ++i) {
    if (p[i] == '\r' && (p[i + 1] != '\n' || p[i + 2] == '\r')) return false;
  }
  // The last four: "x\r\n" or an empty last line "\r\n\r\n".
  return p[n - 3] != '\r' && (p[n - 4] != '\r' || p[n - 3] == '\n');
}

// A section this large gets an index of its keys at its first key search:
// loaded bytes for a loaded section, lines for one changed since. Tarvisk's
// documents (81 keys, some 2 KB) stay below both.
constexpr size_t kIndexedBytes = 16 * 1024;
constexpr size_t kIndexedLines = 256;

// The most keys a TKeyList holds (one bit each).
constexpr size_t kMaxListedKeys = 64;

}  // namespace

// ---- TKeyList ----

TKeyList::TKeyList(std::span<const std::string_view> names) : names_(names.begin(), names.end()) {
  if (names_.size() > kMaxListedKeys) throw std::length_error("TKeyList: more than 64 keys");
  for (size_t k = 0; k < names_.size(); ++k) {
    const std::string_view name = names_[k];
    const uint64_t bit = uint64_t{1} << k;
    if (name.find('\r') != std::string_view::npos) holdingCr_ |= bit;
    if (name.find('=') != std::string_view::npos) continue;
    const std::string_view first = name.empty() ? std::string_view("=") : name.substr(0, 1);
    for (int c = 0; c < 256; ++c) {
      const char byte = static_cast<char>(c);
      if (cp1250::SameText(std::string_view(&byte, 1), first)) startingWith_[c] |= bit;
    }
  }
  // Lines that may hold a key start with one of few bytes (seen with 0x20 set).
  bool few = true;
  for (int c = 0; c < 256 && few; ++c) {
    if (startingWith_[c] == 0) continue;
    const auto folded = static_cast<unsigned char>(c | 0x20);
    if (std::find(firstBytes_, firstBytes_ + firstByteCount_, folded) != firstBytes_ + firstByteCount_)
      continue;
    if (firstByteCount_ == kMaxFirstBytes)
      few = false;
    else
      firstBytes_[firstByteCount_++] = folded;
  }
  if (!few) firstByteCount_ = 0;
  for (size_t b = firstByteCount_; b > 0 && b < kMaxFirstBytes; ++b) firstBytes_[b] = firstBytes_[0];
}

// ---- TSectionLines ----

TSectionLines::TSectionLines(std::shared_ptr<const FileBytes> text, size_t header, size_t begin, size_t end)
    : text_(std::move(text)), header_(header), begin_(begin), end_(end) {}

std::string_view TSectionLines::LoadedLine(int i) const {
  if (index_ && !index_->starts.empty()) {
    markLine_ = i;
    markPos_ = index_->starts[static_cast<size_t>(i)];
  } else if (i < markLine_) {
    markLine_ = 0;
    markPos_ = 0;
  }
  const std::string_view body = Body();
  std::string_view line;
  for (;;) {
    size_t pos = markPos_;
    if (!NextLine(body, pos, line)) return {};  // past the end: not asked by the engine
    if (markLine_ == i) return line;
    markPos_ = pos;
    ++markLine_;
  }
}

int TSectionLines::Count() const {
  if (!text_) return static_cast<int>(owned_.size());
  if (count_ < 0) {
    int count = 0;
    ForEachLineStart(Body(), [&count](size_t) {
      ++count;
      return false;
    });
    count_ = count;
  }
  return count_;
}

bool TSectionLines::Empty() const {
  if (!text_) return owned_.empty();
  if (count_ >= 0) return count_ == 0;
  // Only line ends: CRs, and LFs that complete a CR LF.
  const char* const data = text_->data();
  for (size_t i = begin_; i < end_; ++i) {
    const char c = data[i];
    if (c != '\r' && !(c == '\n' && i > begin_ && data[i - 1] == '\r')) return false;
  }
  return true;
}

std::string_view TSectionLines::operator[](int i) const {
  return text_ ? LoadedLine(i) : std::string_view(owned_[static_cast<size_t>(i)]);
}

int TSectionLines::IndexOfName(std::string_view name) const {
  // The text before the first "=" holds no "=", so a name holding one never
  // matches.
  if (name.find('=') != std::string_view::npos) return -1;
  const size_t n = name.size();
  const auto matches = [&](std::string_view line) {
    return line.size() > n && line[n] == '=' && cp1250::SameText(line.substr(0, n), name);
  };
  // A loaded line holds no CR, so a name holding one matches none (a line
  // written since may).
  if (text_ && name.find('\r') != std::string_view::npos) return -1;
  if (index_ || WantsIndex()) {
    if (!index_) BuildIndex();
    const int i =
        index_->keys.Find(SectionKeyIndex::HashKey(name), [&](int line) { return LineHoldsKey(line, name); });
    if (i >= 0 && text_) {
      markLine_ = i;  // the caller reads this line next
      markPos_ = index_->starts[static_cast<size_t>(i)];
    }
    return i;
  }
  if (!text_) {
    for (size_t i = 0; i < owned_.size(); ++i)
      if (matches(owned_[i])) return static_cast<int>(i);
    return -1;
  }
  // Only where lines start is needed: a name without CR that matches the
  // bytes from a line's start lies wholly in that line.
  const std::string_view body = Body();
  int index = 0;
  const bool found = ForEachLineStart(body, [&](size_t start) {
    if (matches(body.substr(start, n + 1))) {
      markLine_ = index;  // the caller reads this line next
      markPos_ = start;
      return true;
    }
    ++index;
    return false;
  });
  if (!found) count_ = index;
  return found ? index : -1;
}

void TSectionLines::FindValues(const TKeyList& keys, std::span<std::string_view> values,
                               std::span<bool> found) const {
  std::fill(found.begin(), found.end(), false);
  const size_t count = keys.Count();
  // A large section searches its index, key by key.
  if (index_ || WantsIndex()) {
    for (size_t k = 0; k < count; ++k) {
      const int i = IndexOfName(keys[k]);
      if (i < 0) continue;
      values[k] = (*this)[i].substr(keys[k].size() + 1);
      found[k] = true;
    }
    return;
  }
  // The keys still sought, one bit each.
  uint64_t open = count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
  if (text_) open &= ~keys.holdingCr_;
  // Matches the bytes from a line's start (up to its end or beyond) against
  // the keys still sought that start with its first byte; returns whether
  // none is left.
  const auto take = [&](std::string_view from) {
    if (from.empty()) return false;
    for (uint64_t m = open & keys.startingWith_[static_cast<unsigned char>(from[0])]; m != 0; m &= m - 1) {
      const auto k = static_cast<size_t>(__builtin_ctzll(m));
      const std::string_view name = keys[k];
      const size_t n = name.size();
      if (from.size() > n && from[n] == '=' && cp1250::SameText(from.substr(0, n), name)) {
        const std::string_view value = from.substr(n + 1);
        // An owned line is the whole line; a loaded one ends at its CR.
        values[k] = text_ ? value.substr(0, value.find('\r')) : value;
        found[k] = true;
        open &= ~(uint64_t{1} << k);
      }
    }
    return open == 0;
  };
  if (open == 0) return;
  if (!text_) {
    for (const std::string& line : owned_)
      if (take(line)) return;
    return;
  }
  // A key without CR that matches the bytes from a line's start lies wholly
  // in that line; its value runs to the line's CR.
  const std::string_view body = Body();
#if defined(INI_SSE2_LINE_SEARCH)
  if (keys.firstByteCount_ > 0) {
    FindValuesFiltered(keys, body, take);
    return;
  }
#endif
  ForEachLineStart(body, [&](size_t start) { return take(body.substr(start)); });
}

#if defined(INI_SSE2_LINE_SEARCH)
template <typename Take>
void TSectionLines::FindValuesFiltered(const TKeyList& keys, std::string_view body, Take& take) {
  const char* const data = body.data();
  const size_t size = body.size();
  // A line starts at 0, after a lone CR and after a CR LF.
  const auto startsLine = [&](size_t p) {
    return p == 0 || (data[p - 1] == '\r' && data[p] != '\n') ||
           (p >= 2 && data[p - 1] == '\n' && data[p - 2] == '\r');
  };
  const auto mayHold = [&](size_t p) {
    return keys.startingWith_[static_cast<unsigned char>(data[p])] != 0 && startsLine(p);
  };
  size_t i = 0;
  for (; i < size && i < 2; ++i) {
    if (mayHold(i) && take(body.substr(i))) return;
  }
  // Sixteen places at a time: a byte of the set after a CR or an LF. The
  // candidates are then checked as above; most lines start elsewhere.
  static_assert(TKeyList::kMaxFirstBytes == 4);
  const auto wanted = [&keys](size_t b) { return _mm_set1_epi8(static_cast<char>(keys.firstBytes_[b])); };
  const __m128i wanted0 = wanted(0), wanted1 = wanted(1), wanted2 = wanted(2), wanted3 = wanted(3);
  const __m128i caseBit = _mm_set1_epi8(0x20);
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; i + 16 <= size; i += 16) {
    _mm_prefetch(data + i + 1024, _MM_HINT_T0);
    const __m128i here = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i)), caseBit);
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i - 1));
    const __m128i inSet =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(here, wanted0), _mm_cmpeq_epi8(here, wanted1)),
                     _mm_or_si128(_mm_cmpeq_epi8(here, wanted2), _mm_cmpeq_epi8(here, wanted3)));
    const __m128i afterEnd = _mm_or_si128(_mm_cmpeq_epi8(before, cr), _mm_cmpeq_epi8(before, lf));
    for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(inSet, afterEnd))); mask != 0;
         mask &= mask - 1) {
      const size_t p = i + static_cast<size_t>(__builtin_ctz(mask));
      if (mayHold(p) && take(body.substr(p))) return;
    }
  }
  for (; i < size; ++i) {
    if (mayHold(i) && take(body.substr(i))) return;
  }
}
#endif

bool TSectionLines::WantsIndex() const {
  return text_ ? end_ - begin_ >= kIndexedBytes : owned_.size() >= kIndexedLines;
}

bool TSectionLines::LineHoldsKey(int i, std::string_view name) const {
  const size_t n = name.size();
  // From a loaded line's start: a name without CR that matches lies wholly in
  // that line.
  const std::string_view line = text_ ? Body().substr(index_->starts[static_cast<size_t>(i)], n + 1)
                                      : std::string_view(owned_[static_cast<size_t>(i)]);
  return line.size() > n && line[n] == '=' && cp1250::SameText(line.substr(0, n), name);
}

void TSectionLines::IndexOwnedLine(int i) const {
  const std::string& line = owned_[static_cast<size_t>(i)];
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return;
  const std::string_view key = std::string_view(line).substr(0, eq);
  index_->keys.Add(key, i, [&](int other) { return LineHoldsKey(other, key); });
}

void TSectionLines::BuildIndex() const {
  index_ = std::make_unique<Indexed>();
  if (!text_) {
    index_->keys.Reserve(owned_.size());
    for (size_t i = 0; i < owned_.size(); ++i) IndexOwnedLine(static_cast<int>(i));
    return;
  }
  const std::string_view body = Body();
  std::vector<size_t>& starts = index_->starts;
  ForEachLineStart(body, [&starts](size_t start) {
    starts.push_back(start);
    return false;
  });
  count_ = static_cast<int>(starts.size());
  index_->keys.Reserve(starts.size());
  for (size_t i = 0; i < starts.size(); ++i) {
    size_t eq = starts[i];
    while (eq < body.size() && body[eq] != '=' && body[eq] != '\r') ++eq;
    if (eq == body.size() || body[eq] != '=') continue;
    const std::string_view key = body.substr(starts[i], eq - starts[i]);
    index_->keys.Add(key, static_cast<int>(i), [&](int other) { return LineHoldsKey(other, key); });
  }
}

void TSectionLines::MakeOwned() {
  if (!text_) return;
  const std::string_view body = Body();
  std::string_view line;
  for (size_t pos = 0; NextLine(body, pos, line);) owned_.emplace_back(line);
  text_.reset();
  // The owned lines keep the loaded lines' numbers, so an index stays right.
  if (index_) index_->starts = {};
}

void TSectionLines::Add(std::string line) {
  MakeOwned();
  owned_.push_back(std::move(line));
  if (index_) IndexOwnedLine(static_cast<int>(owned_.size()) - 1);
}

void TSectionLines::SetLine(int i, std::string line) {
  MakeOwned();
  std::string& old = owned_[static_cast<size_t>(i)];
  if (index_) {
    const size_t oldEq = old.find('=');
    const size_t newEq = line.find('=');
    const bool sameKey =
        oldEq != std::string::npos && newEq == oldEq &&
        cp1250::SameText(std::string_view(old).substr(0, oldEq), std::string_view(line).substr(0, newEq));
    if (!sameKey) index_.reset();
  }
  old = std::move(line);
}

void TSectionLines::Delete(int i) {
  MakeOwned();
  index_.reset();  // the later lines move up
  owned_.erase(owned_.begin() + i);
}

void TSectionLines::AppendTo(TStringList& target) const {
  if (!text_) {
    for (const auto& line : owned_) target.Add(line);
    return;
  }
  const std::string_view body = Body();
  std::string_view line;
  for (size_t pos = 0; NextLine(body, pos, line);) target.Add(std::string(line));
}

void TSectionLines::WriteSection(TextWriter& writer, const std::string& name) const {
  if (!text_) {
    writer.Append("[");
    writer.Append(name);
    writer.Append("]\r\n");
    for (const auto& line : owned_) {
      writer.Append(line);
      writer.Append("\r\n");
    }
    writer.Append("\r\n");
    return;
  }
  const char* const data = text_->data();
  const char* const limit = data + text_->size();
  const std::string_view body = Body();
  if (IsWrittenLayout(body)) {
    writer.Copy(data + header_, end_ - header_, limit);
    if (body.substr(body.size() - 4) != "\r\n\r\n") writer.Append("\r\n");
    return;
  }
  // Line by line from the loaded bytes: the header line as it stood, then
  // each line with its CR LF where it has one.
  writer.Copy(data + header_, begin_ - header_, limit);
  writer.Append("\r\n");
  ForEachLine(body, [&](std::string_view line) {
    if (line.empty()) return;
    writer.Copy(line.data(), line.size(), limit);
    writer.Append("\r\n");
  });
  writer.Append("\r\n");
}

size_t TSectionLines::OwnTextSize(const std::string& name) const {
  if (text_) return 0;
  size_t size = name.size() + 6;
  for (const auto& line : owned_) size += line.size() + 2;
  return size;
}

// ---- TSectionList ----

TSectionList::~TSectionList() { Clear(); }

int TSectionList::AddSection(std::string name, std::unique_ptr<TSectionLines> lines) {
  const int index = Add(std::move(name), lines.get());
  lines.release();  // owned by the list from here on
  return index;
}

void TSectionList::Delete(int i) {
  delete SectionItems(i);
  TStringList::Delete(i);
}

void TSectionList::Clear() {
  for (int i = 0; i < Count(); ++i) delete SectionItems(i);
  TStringList::Clear();
}

int TSectionList::IndexOf(const std::string& name) {
  const int count = Count();
  const int start = LastFound >= 0 && LastFound < count ? LastFound : 0;
  for (int k = 0; k < count; ++k) {
    const int i = start + k < count ? start + k : start + k - count;
    if (cp1250::SameText((*this)[i], name)) {
      LastFound = i;
      return i;
    }
  }
  return -1;
}

int TSectionList::IndexOfNameLocale(const std::string& text) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string& item = (*this)[i];
    const size_t equals = item.find('=');
    if (equals != std::string::npos && cp1250::SameText(std::string_view(item).substr(0, equals), text))
      return i;
  }
  return -1;
}

bool TSectionList::RemoveDuplicates(const DuplicateHandler& onDuplicate) {
  const int count = Count();
  if (count < 2) return false;
  // Positions sorted by name; equal names stay in file order, so the walk
  // meets the sections of one name from the first on.
  std::vector<int> sorted(static_cast<size_t>(count));
  std::iota(sorted.begin(), sorted.end(), 0);
  // Files written in order of their numbers are sorted already: one look at
  // each neighbour instead of a sort.
  const auto before = [this](int a, int b) { return cp1250::CompareText((*this)[a], (*this)[b]) < 0; };
  if (!std::is_sorted(sorted.begin(), sorted.end(), before))
    std::stable_sort(sorted.begin(), sorted.end(), before);

  // The losers are only marked during the walk and freed after it, so a
  // handler that throws leaves every section in place with its lines.
  std::vector<bool> removed(static_cast<size_t>(count), false);
  bool any = false;
  int anchor = sorted[0];
  for (size_t k = 1; k < sorted.size(); ++k) {
    const int entry = sorted[k];
    if (!cp1250::SameText((*this)[entry], (*this)[anchor])) {
      anchor = entry;
      continue;
    }
    int earlier = entry;
    int later = anchor;
    if (earlier > later) SwapIntegers(earlier, later);
    if (onDuplicate && !onDuplicate((*this)[entry], SectionItems(earlier), SectionItems(later)))
      SwapIntegers(earlier, later);
    removed[static_cast<size_t>(later)] = true;
    anchor = earlier;
    any = true;
  }
  if (!any) return false;

  TStringList kept;
  for (int i = 0; i < count; ++i) {
    if (!removed[static_cast<size_t>(i)]) kept.Add((*this)[i], Objects(i));
  }
  for (int i = 0; i < count; ++i) {
    if (removed[static_cast<size_t>(i)]) delete SectionItems(i);
  }
  const int updateDepth = UpdateDepth();
  static_cast<TStringList&>(*this) = std::move(kept);
  for (int d = 0; d < updateDepth; ++d) BeginUpdate();
  LastFound = 0;
  return true;
}
