// The text of one private-profile INI file cut into lines, with its sections
// found, and the copies of such texts that TIniFile keeps between calls.
//
// IniFileText is immutable once made; it is shared (shared_ptr<const>) by the
// cache and the calls reading it. LoadIniFileText gives the file as it is on
// disk at the moment of the call: a kept copy is reused only while the file's
// identity and change stamp (device, inode, size, modification and change
// times in nanoseconds) stay as they were and the stamp is old enough that a
// later change cannot repeat it; otherwise the file is read again (and only
// parsed again when its bytes differ). A large file is read into huge pages
// (FileBytes) and kept there: in a fresh process each 4 KiB page of a
// multi-megabyte text costs a page fault, which made the first opening of a
// large address book many times slower than a later one. StoreIniFileText puts the text a
// writer has just written in place of the kept copy. Only files of the host
// file system are kept; a file system a test installs is read every call.
// Any thread: the cache is guarded by one lock.
#pragma once

#include "FileBytes.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class IniFileText {
 public:
  // One line: its text from start, length bytes, then endLength bytes of line
  // end ("\r\n", "\r", or none for the last line).
  struct Line {
    size_t start;
    size_t length;
    size_t endLength;
  };
  // The first section of a name: its header line and one past its last line.
  struct Section {
    size_t header;
    size_t end;
  };

  // The text a writer has just written.
  explicit IniFileText(std::string bytes);
  // The file as read: a large one stays in the huge pages it was read into.
  explicit IniFileText(std::unique_ptr<FileBytes> bytes);

  std::string_view Bytes() const { return bytes_; }
  // Where the text ends: at the first character 26, or the end of the bytes.
  size_t TextEnd() const { return textEnd_; }
  const std::vector<Line>& Lines() const { return lines_; }
  std::string_view LineText(size_t i) const { return bytes_.substr(lines_[i].start, lines_[i].length); }
  // The first section of that name, ignoring cp1250 case; nullptr when none.
  const Section* FindSection(std::string_view name) const;
  // The section names in file order, each name once (its first spelling).
  const std::vector<std::string>& SectionNames() const { return names_; }

 private:
  std::unique_ptr<FileBytes> storage_;
  std::string_view bytes_;
  size_t textEnd_ = 0;
  std::vector<Line> lines_;
  // Section names ignoring cp1250 case, looked up without a case-folded copy
  // of the sought name: a company name may be megabytes long.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const;
  };
  struct SameName {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  std::unordered_map<std::string, Section, NameHash, SameName> sections_;
  std::vector<std::string> names_;
};

// The file's text now; nullptr when there is no such file. Throws what
// FileSystem::ReadFile throws (EInOutError) when it exists but cannot be read.
std::shared_ptr<const IniFileText> LoadIniFileText(const std::string& path);

// The same for a caller about to change the file: a set of files that a kill
// cut short in its folder is finished first, so the change is made to the
// file as the set leaves it, also where the kept text is of the file before.
std::shared_ptr<const IniFileText> LoadIniFileTextToChange(const std::string& path);

// Records text as the file's content right after the caller wrote it.
void StoreIniFileText(const std::string& path, std::shared_ptr<const IniFileText> text);
