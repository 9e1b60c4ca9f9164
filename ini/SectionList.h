// The sections of one TCachedIniFile: TSectionList holds the section names in
// file order, each item's object being the section's line list, a
// TSectionLines of raw lines ("key=value", comments, anything else).
//
// Ownership: the section list owns every line list (Delete, Clear and the
// duplicate removal free them). A line list made by loading a file shares that
// file's text and only knows its byte range: loading finds the headers and
// nothing else, and the first change to a section copies its lines into
// strings of its own. Until then its lines are found by walking its bytes,
// from where the last line asked for starts, so a walk in line order and a
// read right after a key search stay linear. A small section keeps no index
// (one per section would cost more memory than a list window's pass saves);
// a large one (setup's script and log keep thousands of keys in one) gets an
// index of its keys at its first key search, kept right by Add and SetLine
// and dropped by a Delete or a SetLine that changes a key, to be built again
// at the next search.
// Used by the thread that owns the engine object.
#pragma once

#include "FileBytes.h"
#include "SectionKeyIndex.h"
#include "StringList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TextWriter;

// Keys read together from many sections, prepared once: their names and, per
// byte, which of them a line starting with that byte may hold, so a walk over
// a section's lines looks at most lines with a single table load. At most 64
// keys (std::length_error beyond).
class TKeyList {
 public:
  explicit TKeyList(std::span<const std::string_view> names);
  size_t Count() const { return names_.size(); }
  std::string_view operator[](size_t k) const { return names_[k]; }

 private:
  friend class TSectionLines;
  std::vector<std::string> names_;
  // Bit k is set under the bytes keys[k] starts with in either cp1250 letter
  // case (under "=" for an empty key); a key holding "=" matches no line and
  // is under none.
  uint64_t startingWith_[256] = {};
  // The keys holding a CR, which match no loaded line.
  uint64_t holdingCr_ = 0;
  // The bytes a sought line may start with, each with bit 0x20 set (so one
  // value stands for both letter cases of most letters), when there are at
  // most kMaxFirstBytes of them: a walk over a loaded section then looks
  // only at lines that start with one of them, found sixteen bytes at a
  // time. firstByteCount_ is 0 otherwise; the unused places repeat the first.
  static constexpr size_t kMaxFirstBytes = 4;
  unsigned char firstBytes_[kMaxFirstBytes] = {};
  size_t firstByteCount_ = 0;
};

class TSectionLines {
 public:
  TSectionLines() = default;
  // The lines of the bytes begin..end-1 of a loaded file's text (cut at CR LF
  // or a lone CR, empty lines skipped); header is
  // where the section's header line starts, begin where it ends.
  TSectionLines(std::shared_ptr<const FileBytes> text, size_t header, size_t begin, size_t end);

  int Count() const;
  bool Empty() const;  // Count() == 0, without cutting the lines
  std::string_view operator[](int i) const;

  // Index of the first line whose text before its first "=" equals name,
  // ignoring cp1250 letter case, or -1. Lines without "=" never match.
  int IndexOfName(std::string_view name) const;
  // For each keys[k], the value (the text after the "=") of the line
  // IndexOfName(keys[k]) finds, found in one walk over the lines instead of
  // one per key; found[k] says whether there is one, values[k] is left alone
  // when not. The views stay valid until the section or the list changes.
  // values and found have one item per key.
  void FindValues(const TKeyList& keys, std::span<std::string_view> values, std::span<bool> found) const;

  void Add(std::string line);
  void SetLine(int i, std::string line);
  void Delete(int i);

  // Appends every line to target.
  void AppendTo(TStringList& target) const;
  // Writes the section as the file holds it: "[name]", the lines and one empty
  // line, each ending in CR LF.
  void WriteSection(TextWriter& writer, const std::string& name) const;
  // The bytes WriteSection writes that are not copied from a loaded text.
  size_t OwnTextSize(const std::string& name) const;

 private:
  std::string_view Body() const { return text_->view().substr(begin_, end_ - begin_); }
  // Loaded line i, walked to from the remembered line (or the start).
  std::string_view LoadedLine(int i) const;
  void MakeOwned();
  // FindValues' walk over a loaded body for keys whose lines start with few
  // bytes: take(from) as FindValues' walk calls it, on those lines only.
  template <typename Take>
  static void FindValuesFiltered(const TKeyList& keys, std::string_view body, Take& take);
  // Whether the section is large enough for an index of its keys.
  bool WantsIndex() const;
  void BuildIndex() const;
  // Whether line i starts with name and "=" (name holds no "=").
  bool LineHoldsKey(int i, std::string_view name) const;
  // Files owned line i in the index under its key, if it has one.
  void IndexOwnedLine(int i) const;

  std::shared_ptr<const FileBytes> text_;  // set while the lines are the loaded ones
  size_t header_ = 0;
  size_t begin_ = 0;
  size_t end_ = 0;
  mutable int count_ = -1;      // the loaded lines' count, once counted
  mutable int markLine_ = 0;    // a loaded line's index, and where in the body
  mutable size_t markPos_ = 0;  // the walk to it starts
  std::vector<std::string> owned_;
  // Set for a large section once searched; one pointer per section else.
  struct Indexed {
    SectionKeyIndex keys;
    std::vector<size_t> starts;  // loaded lines' starts in the body, while loaded
  };
  mutable std::unique_ptr<Indexed> index_;
};

class TSectionList : private TStringList {
 public:
  // Called for two sections of one name (ignoring case); returns whether the
  // earlier one (in file order) survives.
  using DuplicateHandler =
      std::function<bool(const std::string& name, TSectionLines* earlier, TSectionLines* later)>;

  TSectionList() = default;
  virtual ~TSectionList();
  TSectionList(const TSectionList&) = delete;
  TSectionList& operator=(const TSectionList&) = delete;

  // Index of the last section IndexOf found; only decides where it starts.
  int LastFound = 0;

  using TStringList::Count;
  using TStringList::operator[];
  using TStringList::BeginUpdate;
  using TStringList::EndUpdate;
  using TStringList::Strings;
  TSectionLines* SectionItems(int i) const { return static_cast<TSectionLines*>(Objects(i)); }

  // Appends a section (also when the name exists) and returns its index.
  int AddSection(std::string name, std::unique_ptr<TSectionLines> lines);
  // Removes section i and frees its lines.
  void Delete(int i);
  // Removes every section and frees their lines.
  void Clear();

  // Index of the section named name ignoring case, searching from LastFound on
  // and then wrapping; a hit becomes LastFound. -1 when missing.
  int IndexOf(const std::string& name);

  // Index of the first item whose text before its first "=" equals text
  // ignoring case, or -1; items without "=" never match.
  virtual int IndexOfNameLocale(const std::string& text) const;

  // Keeps one section of each name (ignoring case): the first in file order
  // unless onDuplicate says otherwise. Returns whether any was removed.
  bool RemoveDuplicates(const DuplicateHandler& onDuplicate);
};

// Exchanges two integers.
inline void SwapIntegers(int& a, int& b) {
  const int t = a;
  a = b;
  b = t;
}
