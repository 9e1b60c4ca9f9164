// TCachedIniFile: one INI text file (cp1250, CR LF) held in memory as an
// ordered list of sections, each an ordered list of raw lines. Creating the
// object reads the whole file (a missing file gives empty content); reads and
// changes work in memory; the object writes the whole file back, through a
// temporary file renamed over it, when it is destroyed after a change. No file
// stays open in between.
//
// Format: "[name]" lines open sections; other non-empty lines belong to the
// section above them ("key=value", the key ends at the first "="); a line ends
// at CR LF or a lone CR, and a Ctrl-Z ends the text. Names and keys compare
// ignoring cp1250 letter case. Lines before the first header and empty lines
// are dropped at load; later sections repeating a name are dropped too. The
// write puts each non-empty section as its header, its lines and one empty line,
// then the file's bytes from its Ctrl-Z on as they stood: what the engine could
// not read, a stray Ctrl-Z before later records, is never lost by a write.
//
// The object owns its sections and line lists. The destructor is the release:
// it writes a changed object and throws EInOutError when that fails, unless an
// exception is already unwinding the stack (so hold the object by value, not
// in a smart pointer whose destructor is noexcept). One thread per object; two
// objects on one file do not see each other, and the last write wins.
#pragma once

#include "FileSystem.h"
#include "FormatSettings.h"
#include "SectionList.h"
#include "Stream.h"
#include "StringList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class TCachedIniFile {
 public:
  using DuplicateSectionEvent = TSectionList::DuplicateHandler;

  // Reads fileName (none when empty). Throws EInOutError when the file exists
  // but cannot be read.
  explicit TCachedIniFile(const std::string& fileName);
  virtual ~TCachedIniFile() noexcept(false);
  TCachedIniFile(const TCachedIniFile&) = delete;
  TCachedIniFile& operator=(const TCachedIniFile&) = delete;

  // The content differs from the file: set by every change, cleared by a write.
  bool Modified = false;
  // The size of the text buffer both programs set; kept for the original
  // interface, the file is read and written in one piece.
  int32_t TextBufferSize = 28672;
  // Decides which of two sections of one name survives a load; unset: the first.
  DuplicateSectionEvent OnDuplicateSection;
  // Where the next section search starts: the section last found or appended.
  int32_t SectionCursor = 0;

  // Options, all off unless a caller sets them.
  bool ClearBeforeRead = false;         // ReadSectionValues clears its target first
  bool SkipComments = false;            // ";" lines dropped at load and skipped by ReadSection
  bool SkipLinesWithoutEquals = false;  // lines without "=" dropped at load
  bool TrimAroundEquals = false;        // blanks and tabs around the first "=" removed at load
  bool StripValueQuotes = false;        // a value in matching quotes loses them at load
  bool TrimRight = false;               // trailing characters below code 33 removed at load

  const std::string& FileName() const { return fileName_; }
  TSectionList& Sections() { return sections_; }
  const TSectionList& Sections() const { return sections_; }

  // Writes pending changes of the old file, then empties the content and
  // loads the new one (unless empty). Leaves the content unchanged.
  void SetFileName(const std::string& fileName);
  // Frees every section and its lines.
  void FreeSections();
  // Finds the section from SectionCursor on (appending it when missing and
  // createMissing); lines receives its line list or nullptr. Returns the index
  // of the key's first line in it, or -1.
  int FindSectionAndKey(const std::string& section, const std::string& key, TSectionLines*& lines,
                        bool createMissing);
  // ReadString of several keys of one section at once: the section is found
  // once and its lines are walked once. values[k] views what
  // ReadString(section, keys[k], def) returns (def itself for a missing key
  // or section); the views stay valid until the content changes. values has
  // one item per key.
  void ReadValues(const std::string& section, const TKeyList& keys, std::string_view def,
                  std::span<std::string_view> values);

  // The virtual operations, in the order of the original class's slots.
  virtual void LoadFromFile(const std::string& fileName);
  virtual void Clear();
  virtual void DeleteKey(const std::string& section, const std::string& key);
  virtual void EraseSection(const std::string& section);
  virtual void GetStrings(TStringList& target);
  virtual void SetStrings(const TStringList& source);
  virtual void FlushFile();
  virtual std::string ReadDataString(const std::string& section, const std::string& key,
                                     const std::string& def);
  virtual int32_t ReadBinaryData(const std::string& section, const std::string& key, TStream& stream);
  virtual bool ReadBool(const std::string& section, const std::string& key, bool def);
  virtual TDateTime ReadDate(const std::string& section, const std::string& key, TDateTime def);
  virtual TDateTime ReadDateTime(const std::string& section, const std::string& key, TDateTime def);
  virtual double ReadFloat(const std::string& section, const std::string& key, double def);
  virtual int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def);
  virtual void ReadSection(const std::string& section, TStringList& target);
  virtual void ReadSections(TStringList& target);
  virtual void ReadSectionValues(const std::string& section, TStringList& target);
  virtual std::string ReadString(const std::string& section, const std::string& key, const std::string& def);
  virtual TDateTime ReadTime(const std::string& section, const std::string& key, TDateTime def);
  virtual bool SectionExists(const std::string& section);
  virtual void UpdateFile();
  virtual bool ValueExists(const std::string& section, const std::string& key);
  virtual void WriteDataString(const std::string& section, const std::string& key, const std::string& value);
  virtual void WriteBool(const std::string& section, const std::string& key, bool value);
  virtual void WriteBinaryData(const std::string& section, const std::string& key, TStream& stream);
  virtual void WriteDate(const std::string& section, const std::string& key, TDateTime value);
  virtual void WriteDateTime(const std::string& section, const std::string& key, TDateTime value);
  virtual void WriteFloat(const std::string& section, const std::string& key, double value);
  virtual void WriteInteger(const std::string& section, const std::string& key, int32_t value);
  virtual void WriteString(const std::string& section, const std::string& key, const std::string& value);
  virtual void WriteTime(const std::string& section, const std::string& key, TDateTime value);

 private:
  // Moves SectionCursor to the section named section, searching from it on
  // and wrapping; false (cursor moved around once) when there is none.
  bool SeekSection(const std::string& section);
  // Applies the load options to an entry line; false when it is to be dropped.
  bool ApplyLineOptions(std::string& line) const;
  // Adds the sections of text before its first Ctrl-Z as loading does and
  // returns where that Ctrl-Z stands (npos without one).
  size_t AddLoadedText(const std::shared_ptr<const FileBytes>& text);
  // The same, line by line, for when an option changes or drops lines.
  void AddLinesWithOptions(std::string_view bytes);
  // Adds one line as loading does: skipped when empty, a new current section
  // when a header, else appended to the current section (dropped without one).
  void AddLine(std::string_view line, TSectionLines*& current);
  // Removes duplicate sections after an addition; a removal is a change.
  void RemoveDuplicateSections();
  // The content as the file holds it.
  void WriteFileText(TextWriter& writer) const;

  std::string fileName_;
  TSectionList sections_;
  // The file's bytes from its first Ctrl-Z to its end, written back after the
  // sections; empty when the file has no Ctrl-Z.
  std::string unreadTail_;
  int uncaughtAtConstruction_;
};
