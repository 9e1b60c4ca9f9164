// Pieces private to the engine's sources: cutting text into lines, the
// header-line test, and the begin/end-update bracket of targets.
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// The line ends are searched sixteen bytes at a time with SSE2 where the
// target has it, else byte by byte. INI_PLAIN_LINE_SEARCH forces the plain
// search, so the tests run it on machines that have SSE2 too.
#if defined(__SSE2__) && !defined(INI_PLAIN_LINE_SEARCH)
#define INI_SSE2_LINE_SEARCH 1
#include <emmintrin.h>
#endif

#include "StringList.h"

// Calls f(line) for every line of text, empty ones included: a line ends at
// CR LF or at a lone CR; an LF alone stays in its line.
template <typename F>
void ForEachLine(std::string_view text, F&& f) {
  size_t pos = 0;
  while (pos < text.size()) {
    const void* cr = std::memchr(text.data() + pos, '\r', text.size() - pos);
    const size_t end = cr ? static_cast<size_t>(static_cast<const char*>(cr) - text.data()) : text.size();
    f(text.substr(pos, end - pos));
    pos = end + 1;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
}

// Calls f(start) with where each non-empty line of text starts (lines cut as
// ForEachLine cuts them), in order, until f returns true; returns whether one
// did. The line ends are found sixteen bytes at a time: lines run some 25
// bytes, and a search call per line costs more than the whole walk.
template <typename F>
bool ForEachLineStart(std::string_view text, F&& f) {
  const char* const data = text.data();
  const size_t size = text.size();
  // A line starts at 0 and after each line end; it is empty when it ends at once.
  const auto startAfter = [&](size_t cr) {
    size_t next = cr + 1;
    if (next < size && data[next] == '\n') ++next;
    return next;
  };
  const auto visit = [&](size_t start) { return start < size && data[start] != '\r' && f(start); };
  if (visit(0)) return true;
  size_t i = 0;
#if defined(INI_SSE2_LINE_SEARCH)
  const __m128i cr = _mm_set1_epi8('\r');
  for (; i + 16 <= size; i += 16) {
    auto mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i)), cr)));
    for (; mask != 0; mask &= mask - 1) {
      if (visit(startAfter(i + static_cast<size_t>(__builtin_ctz(mask))))) return true;
    }
  }
#endif
  for (; i < size; ++i) {
    if (data[i] == '\r' && visit(startAfter(i))) return true;
  }
  return false;
}

// Where the first a or b of text from pos on stands (pos at most the size),
// or text.size(). One pass for two bytes instead of one search for each.
inline size_t FindEither(std::string_view text, size_t pos, char a, char b) {
  const char* const data = text.data();
  const size_t size = text.size();
#if defined(INI_SSE2_LINE_SEARCH)
  const __m128i wantA = _mm_set1_epi8(a);
  const __m128i wantB = _mm_set1_epi8(b);
  const auto matches = [&](size_t at) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(here, wantA), _mm_cmpeq_epi8(here, wantB))));
  };
  for (; pos + 32 <= size; pos += 32) {
    _mm_prefetch(data + pos + 1024, _MM_HINT_T0);
    const unsigned mask = matches(pos) | matches(pos + 16) << 16;
    if (mask != 0) return pos + static_cast<size_t>(__builtin_ctz(mask));
  }
#endif
  for (; pos < size; ++pos) {
    if (data[pos] == a || data[pos] == b) return pos;
  }
  return size;
}

// The next non-empty line of text from pos on, cut as ForEachLine cuts; pos
// moves past its line end. False when no line is left.
inline bool NextLine(std::string_view text, size_t& pos, std::string_view& line) {
  while (pos < text.size()) {
    const void* cr = std::memchr(text.data() + pos, '\r', text.size() - pos);
    const size_t end = cr ? static_cast<size_t>(static_cast<const char*>(cr) - text.data()) : text.size();
    line = text.substr(pos, end - pos);
    pos = end + 1;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    if (!line.empty()) return true;
  }
  return false;
}

// "[" first and "]" last, nothing around them.
inline bool IsHeaderLine(std::string_view line) {
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// Builds the file text as pieces. Bytes copied from a buffer that stays put
// are gathered into runs, and text that repeats the bytes right after a run
// just extends it, so a file already in the engine's layout comes out as a few
// views into the loaded text; other text is kept in the writer.
class TextWriter {
 public:
  TextWriter() = default;
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  void Reserve(size_t ownBytes) { own_.reserve(ownBytes); }

  // n bytes at p, inside a buffer ending at limit that outlives the pieces.
  void Copy(const char* p, size_t n, const char* limit) {
    if (p != runEnd_ || !runEnd_) {
      EndRun();
      runStart_ = p;
    }
    runEnd_ = p + n;
    limit_ = limit;
  }

  void Append(std::string_view s) {
    if (runEnd_ && s.size() <= static_cast<size_t>(limit_ - runEnd_) &&
        std::memcmp(runEnd_, s.data(), s.size()) == 0) {
      runEnd_ += s.size();
      return;
    }
    if (s.empty()) return;
    EndRun();
    if (pieces_.empty() || pieces_.back().copied) pieces_.push_back({nullptr, own_.size(), 0});
    pieces_.back().size += s.size();
    own_ += s;
  }

  // The text written, in order; valid while the writer and the copied buffers live.
  std::vector<std::string_view> Pieces() {
    EndRun();
    std::vector<std::string_view> views;
    views.reserve(pieces_.size());
    for (const auto& p : pieces_) views.emplace_back(p.copied ? p.copied : own_.data() + p.offset, p.size);
    return views;
  }

 private:
  struct Piece {
    const char* copied;  // the copied bytes, or nullptr for own_ from offset on
    size_t offset;
    size_t size;
  };

  void EndRun() {
    if (runEnd_) pieces_.push_back({runStart_, 0, static_cast<size_t>(runEnd_ - runStart_)});
    runStart_ = runEnd_ = limit_ = nullptr;
  }

  std::string own_;
  std::vector<Piece> pieces_;
  const char* runStart_ = nullptr;
  const char* runEnd_ = nullptr;
  const char* limit_ = nullptr;
};

// Brackets a target's updates, also when an addition throws.
class UpdateScope {
 public:
  explicit UpdateScope(TStringList& list) : list_(list) { list_.BeginUpdate(); }
  ~UpdateScope() { list_.EndUpdate(); }
  UpdateScope(const UpdateScope&) = delete;
  UpdateScope& operator=(const UpdateScope&) = delete;

 private:
  TStringList& list_;
};
