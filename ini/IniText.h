// Pieces private to the engine's sources: the loaded text that line lists
// share, the header-line test, and the begin/end-update bracket of targets.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "StringList.h"

// The bytes of one loaded INI text and its lines as views into them. Built
// once by the loader, then only read; it lives until the last section loaded
// from it is gone.
struct TLoadedText {
  std::string bytes;
  std::vector<std::string_view> lines;
  // Lines an option changed while loading; a deque keeps their views valid.
  std::deque<std::string> edited;
};

// "[" first and "]" last, nothing around them.
inline bool IsHeaderLine(std::string_view line) {
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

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
