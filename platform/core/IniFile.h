// TIniFile: the private-profile INI class. Every call works on the file
// itself: ReadString and ReadSections see the file as it is at the moment of
// the call, WriteString writes its one entry at once (the whole file replaced
// atomically through FileSystem). The parsed text of a file is kept between
// calls (IniFileText.h) and reused only while the file is unchanged, so a
// window that reads a key of every company parses the file once, not once
// per key.
//
// It reads the text format the INI engine (TCachedIniFile) writes and keeps
// the files readable by the engine:
//   - lines end at CR LF or a CR alone; a character 26 ends the text;
//   - a header is a line with "[" first and "]" last; the first section of a
//     name counts, section names and keys are found ignoring cp1250 case;
//   - an entry is key "=" value; the first matching key in its section counts.
// Reading differs from the engine where the private-profile functions do:
// blanks around a value and one pair of quotes enclosing it are dropped, a
// value is cut to 2047 characters and an empty value gives the default.
// ReadSections gives every section name, however long the list: a cut list
// would hide the companies past the cut from the address book's picker and
// count.
//
// Writing creates the file, appends a missing section at the end (after one
// empty line, the layout the engine writes) and a missing key at the end of
// its section, and replaces the first matching key in place; every other
// byte of the file stays as it was. A failed write, a read-only file (no
// write permission) among them, throws EIniFileException
// "Unable to write to <file>". Texts are cp1250; the file name is a host
// path. One object per use; any thread, one at a time per file.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

class TStringList;

class EIniFileException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TIniFile {
 public:
  static constexpr size_t kMaxValueLength = 2047;

  explicit TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

  const std::string& FileName() const { return fileName_; }

  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  // Clears names, then adds the section names in file order.
  void ReadSections(TStringList& names) const;

 private:
  std::string fileName_;
};

// The file as it stood when the snapshot was taken, answering ReadString by
// the same rules as TIniFile without reading the file again. For a caller
// that reads many keys of many sections in one go and needs no later change
// of the file: the printed address book reads thirteen keys of every company,
// and a whole-file read per key would make a large address book crawl.
class TIniFileSnapshot {
 public:
  explicit TIniFileSnapshot(const std::string& fileName);
  ~TIniFileSnapshot();
  TIniFileSnapshot(const TIniFileSnapshot&) = delete;
  TIniFileSnapshot& operator=(const TIniFileSnapshot&) = delete;

  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;

 private:
  struct Content;
  std::unique_ptr<Content> content_;
};
