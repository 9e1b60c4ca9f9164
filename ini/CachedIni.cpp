/*
 * Loads an INI file into the section list, answers reads and edits from memory, and writes the
 * whole text back when a change is pending. Loading takes one of two paths. With no load option
 * set, AddLoadedText only looks for header lines, and each section keeps offsets into the shared
 * file bytes. With any option set, every line is cut, edited by ApplyLineOptions and copied.
 * Lookups go through SeekSection, which starts at SectionCursor and wraps; edits set Modified, and
 * FlushFile writes only while it is set.
 */
#include "CachedIni.h"

#include "Cp1250.h"
#include "IniText.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>

namespace {

constexpr char kCtrlZ = '\x1A';

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// Whether pos starts a line: the text's start, or right after a CR or a CR LF.
bool AtLineStart(std::string_view text, size_t pos) {
  // For "\r\n[a]", position 2 follows a CR LF and counts. An LF with no CR before it does not
  // count, because ForEachLine keeps a lone LF inside its line.
  return pos == 0 || text[pos - 1] == '\r' || (pos >= 2 && text[pos - 1] == '\n' && text[pos - 2] == '\r');
}

}  // namespace

TCachedIniFile::TCachedIniFile(const std::string& fileName)
    : uncaughtAtConstruction_(std::uncaught_exceptions()) {
  SetFileName(fileName);
}

TCachedIniFile::~TCachedIniFile() noexcept(false) {
  try {
    FlushFile();
  } catch (...) {
    // The sections are freed by the members' destructors either way.
    if (std::uncaught_exceptions() > uncaughtAtConstruction_) return;
    // Rethrown only when no newer exception is unwinding; a throw from a destructor during
    // unwinding would call std::terminate.
    throw;
  }
}

void TCachedIniFile::SetFileName(const std::string& fileName) {
  // The pending changes belong to the old name, so they are written before fileName_ and the tail
  // change.
  FlushFile();
  FreeSections();
  unreadTail_.clear();
  fileName_ = fileName;
  if (!fileName.empty()) LoadFromFile(fileName);
  // Loading sets Modified when it drops a duplicate section; a fresh load still counts as
  // unchanged.
  Modified = false;
}

void TCachedIniFile::FreeSections() {
  sections_.Clear();
  sections_.LastFound = 0;
}

// ---- loading ----

bool TCachedIniFile::ApplyLineOptions(std::string& line) const {
  if (TrimAroundEquals) {
    size_t eq = line.find('=');
    while (eq != std::string::npos && eq >= 1 && IsBlankOrTab(line[eq - 1])) line.erase(--eq, 1);
    while (eq != std::string::npos && eq >= 1 && eq + 1 < line.size() && IsBlankOrTab(line[eq + 1]))
      line.erase(eq + 1, 1);
  }
  if (StripValueQuotes) {
    const size_t eq = line.find('=');
    // There must be at least two characters after "=", so k="v" becomes k=v while k=" stays as it
    // is. A line that starts with "=" is never changed.
    if (eq != std::string::npos && eq >= 1 && line.size() - eq - 1 >= 2) {
      const char quote = line[eq + 1];
      if ((quote == '"' || quote == '\'') && line.back() == quote) {
        line.pop_back();
        line.erase(eq + 1, 1);
      }
    }
  }
  if (TrimRight) {
    while (!line.empty() && static_cast<unsigned char>(line.back()) < 33) line.pop_back();
  }
  // Returning false drops the line only when SkipLinesWithoutEquals is set and no "=" is left
  // after the edits.
  return !(SkipLinesWithoutEquals && line.find('=') == std::string::npos);
}

void TCachedIniFile::LoadFromFile(const std::string& fileName) {
  SectionCursor = 0;
  // Only the tail of the file the writes go to belongs to the content: the
  // tail of another file added to it was never in that file.
  const bool ownFile = fileName == fileName_;
  if (ownFile) unreadTail_.clear();
  FileSystem& fs = FileSystem::Default();
  // A missing file adds nothing and is not an error.
  if (!fs.FileExists(fileName)) return;
  std::shared_ptr<FileBytes> bytes = fs.ReadFileBytes(fileName);
  // The text ends at its first Ctrl-Z; the sections are found before it.
  const size_t end = AddLoadedText(bytes);
  if (end != std::string_view::npos) {
    if (ownFile) unreadTail_.assign(bytes->view().substr(end));
    bytes->Truncate(end);
  }
  // Sections are added to the ones already held, not put in their place, so names repeated across
  // files are settled here as well.
  RemoveDuplicateSections();
}

size_t TCachedIniFile::AddLoadedText(const std::shared_ptr<const FileBytes>& text) {
  // Any of these options edits or drops lines, so raw byte ranges of the file cannot stand for the
  // sections.
  if (SkipComments || SkipLinesWithoutEquals || TrimAroundEquals || StripValueQuotes || TrimRight) {
    // With no Ctrl-Z, ctrlZ is npos, substr takes the whole text, and npos is returned.
    const size_t ctrlZ = text->view().find(kCtrlZ);
    AddLinesWithOptions(text->view().substr(0, ctrlZ));
    return ctrlZ;
  }
  // Without options a section is just the bytes between its header and the
  // next one: only the headers are looked for, which start a line with "[",
  // in the same pass as the Ctrl-Z that ends the text.
  const std::string_view file = text->view();
  std::string_view all = file;
  std::string name;
  size_t header = 0;                     // where the current section's header starts
  size_t body = std::string_view::npos;  // and where its lines begin
  size_t pos = 0;
  for (;;) {
    const size_t start = FindEither(all, pos, '[', kCtrlZ);
    // FindEither returns the size when neither byte is left.
    if (start == all.size()) break;
    if (all[start] == kCtrlZ) {
      all = all.substr(0, start);
      break;
    }
    if (!AtLineStart(all, start)) {
      // A "[" inside a line is passed over one byte at a time.
      pos = start + 1;
      continue;
    }
    const void* cr = std::memchr(all.data() + start, '\r', all.size() - start);
    // A header line runs to the next CR, or to the end of the text.
    size_t end = cr ? static_cast<size_t>(static_cast<const char*>(cr) - all.data()) : all.size();
    // A Ctrl-Z in the line ends the text there.
    if (const void* z = std::memchr(all.data() + start, kCtrlZ, end - start)) {
      end = static_cast<size_t>(static_cast<const char*>(z) - all.data());
      all = all.substr(0, end);
    }
    pos = end;
    // pos is already past this line, so a line such as "[a" that is not a header is skipped as a
    // whole.
    if (!IsHeaderLine(all.substr(start, end - start))) continue;
    if (body != std::string_view::npos)
      sections_.AddSection(std::move(name), std::make_unique<TSectionLines>(text, header, body, start));
    // Drops the brackets: for "[main]", the name is the text from start+1 for end-start-2 bytes,
    // which is "main".
    name.assign(all.substr(start + 1, end - start - 2));
    header = start;
    body = end;
  }
  if (body != std::string_view::npos)
    sections_.AddSection(std::move(name), std::make_unique<TSectionLines>(text, header, body, all.size()));
  // all is only shortened at a Ctrl-Z, so a shorter view gives that Ctrl-Z's offset.
  return all.size() < file.size() ? all.size() : std::string_view::npos;
}

void TCachedIniFile::AddLinesWithOptions(std::string_view bytes) {
  TSectionLines* current = nullptr;
  // current starts as null, so lines before the first header are dropped.
  ForEachLine(bytes, [&](std::string_view line) { AddLine(line, current); });
}

void TCachedIniFile::AddLine(std::string_view line, TSectionLines*& current) {
  if (line.empty() || (SkipComments && line.front() == ';')) return;
  if (IsHeaderLine(line)) {
    // A repeated name still makes a new section here; RemoveDuplicateSections settles repeats once
    // the whole text is in.
    const int s =
        sections_.AddSection(std::string(line.substr(1, line.size() - 2)), std::make_unique<TSectionLines>());
    current = sections_.SectionItems(s);
    return;
  }
  std::string edited(line);
  // Only entry lines get the options, and they are applied to a copy; header lines are never
  // edited.
  if (current && ApplyLineOptions(edited)) current->Add(std::move(edited));
}

void TCachedIniFile::RemoveDuplicateSections() {
  // The removal counts as a change, so the next flush writes the file without the dropped section.
  if (sections_.RemoveDuplicates(OnDuplicateSection)) Modified = true;
}

// ---- section search ----

bool TCachedIniFile::SeekSection(const std::string& section) {
  const int count = sections_.Count();
  bool found = false;
  if (count > 0) {
    if (SectionCursor < 0 || SectionCursor >= count) SectionCursor = 0;
    // Example: with count 4 and the cursor at 2, stop is 1, so the order checked is 2, 3, 0, 1.
    // When nothing matches, the cursor is left on stop.
    const int stop = SectionCursor == 0 ? count - 1 : SectionCursor - 1;
    for (;;) {
      found = cp1250::SameText(sections_[SectionCursor], section);
      if (found || SectionCursor == stop) break;
      SectionCursor = SectionCursor + 1 == count ? 0 : SectionCursor + 1;
    }
  }
  return found;
}

int TCachedIniFile::FindSectionAndKey(const std::string& section, const std::string& key,
                                      TSectionLines*& lines, bool createMissing) {
  if (!SeekSection(section)) {
    lines = nullptr;
    if (createMissing) {
      // The new section is appended and the cursor set on it, so the next lookup of that name
      // matches at once.
      SectionCursor = sections_.AddSection(section, std::make_unique<TSectionLines>());
      lines = sections_.SectionItems(SectionCursor);
    }
    // The result is -1 even when the section was just made, which tells WriteString to append its
    // line.
    return -1;
  }
  lines = sections_.SectionItems(SectionCursor);
  return lines->IndexOfName(key);
}

// ---- values ----

std::string TCachedIniFile::ReadString(const std::string& section, const std::string& key,
                                       const std::string& def) {
  TSectionLines* lines;
  const int i = FindSectionAndKey(section, key, lines, false);
  // The value is everything after the key and its "=": for key "a" and line "A=5" it starts at
  // offset 2. A cp1250 key matched ignoring case has the same length.
  return i < 0 ? def : std::string((*lines)[i].substr(key.size() + 1));
}

void TCachedIniFile::ReadValues(const std::string& section, const TKeyList& keys, std::string_view def,
                                std::span<std::string_view> values) {
  // Filled before the search, so a missing section or key leaves def.
  std::fill(values.begin(), values.end(), def);
  if (!SeekSection(section)) return;
  // A missing key keeps def; the flags live on the stack for a handful of keys.
  constexpr size_t kOnStack = 16;
  bool onStack[kOnStack];
  std::unique_ptr<bool[]> onHeap;
  bool* found = onStack;
  // Up to 16 keys use the array on the stack; more keys get a heap array of one flag per key.
  if (keys.Count() > kOnStack) {
    onHeap = std::make_unique<bool[]>(keys.Count());
    found = onHeap.get();
  }
  sections_.SectionItems(SectionCursor)->FindValues(keys, values, std::span<bool>(found, keys.Count()));
}

std::string TCachedIniFile::ReadDataString(const std::string& section, const std::string& key,
                                           const std::string& def) {
  // The qualified call skips virtual dispatch, so an override of ReadString does not change what
  // this returns.
  return TCachedIniFile::ReadString(section, key, def);
}

void TCachedIniFile::WriteString(const std::string& section, const std::string& key,
                                 const std::string& value) {
  if (key.empty()) {
    // An empty key with a section or a value erases that section; with all three empty, the call
    // only flushes.
    if (!section.empty() || !value.empty()) {
      EraseSection(section);
    } else {
      FlushFile();
    }
    return;
  }
  std::string line = key + "=" + value;
  TSectionLines* lines;
  const int i = FindSectionAndKey(section, key, lines, true);
  if (i < 0) {
    lines->Add(std::move(line));
    Modified = true;
  } else if ((*lines)[i] != line) {
    lines->SetLine(i, std::move(line));
    Modified = true;
  }
}

void TCachedIniFile::WriteDataString(const std::string& section, const std::string& key,
                                     const std::string& value) {
  TCachedIniFile::WriteString(section, key, value);
}

// ---- sections ----

void TCachedIniFile::EraseSection(const std::string& section) {
  const int i = sections_.IndexOf(section);
  if (i < 0) return;
  sections_.Delete(i);
  sections_.LastFound = 0;
  Modified = true;
  // Keeps the cursor inside the shortened list.
  if (SectionCursor >= sections_.Count()) SectionCursor = 0;
}

void TCachedIniFile::DeleteKey(const std::string& section, const std::string& key) {
  TSectionLines* lines;
  const int i = FindSectionAndKey(section, key, lines, true);
  if (i >= 0) {
    lines->Delete(i);
    Modified = true;
  }
}

void TCachedIniFile::ReadSection(const std::string& section, TStringList& target) {
  const int s = sections_.IndexOf(section);
  if (s < 0) return;
  const TSectionLines& lines = *sections_.SectionItems(s);
  UpdateScope scope(target);
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string_view line = lines[i];
    const size_t eq = line.find('=');
    // Lines without "=", or that start with it, have no key.
    if (eq == std::string_view::npos || eq == 0) continue;
    if (SkipComments && line.front() == ';') continue;
    target.Add(std::string(line.substr(0, eq)));
  }
}

void TCachedIniFile::ReadSections(TStringList& target) {
  UpdateScope scope(target);
  target.Clear();
  // Each name is added with its line list as the item's object.
  for (int i = 0; i < sections_.Count(); ++i) target.Add(sections_[i], sections_.SectionItems(i));
}

void TCachedIniFile::ReadSectionValues(const std::string& section, TStringList& target) {
  const int s = sections_.IndexOf(section);
  if (s < 0) return;
  UpdateScope scope(target);
  // Without ClearBeforeRead, the lines are appended to whatever target already holds.
  if (ClearBeforeRead) target.Clear();
  sections_.SectionItems(s)->AppendTo(target);
}

bool TCachedIniFile::SectionExists(const std::string& section) { return sections_.IndexOf(section) >= 0; }

bool TCachedIniFile::ValueExists(const std::string& section, const std::string& key) {
  TStringList keys;
  ReadSection(section, keys);
  return keys.IndexOf(key) >= 0;
}

// Modified is left as it stands, so clearing alone does not cause a write.
void TCachedIniFile::Clear() { FreeSections(); }

// ---- writing ----

void TCachedIniFile::WriteFileText(TextWriter& writer) const {
  size_t own = 0;
  // The bytes the writer must hold itself are summed first, so its buffer is reserved once.
  for (int i = 0; i < sections_.Count(); ++i) own += sections_.SectionItems(i)->OwnTextSize(sections_[i]);
  writer.Reserve(own);
  for (int i = 0; i < sections_.Count(); ++i) {
    const TSectionLines& lines = *sections_.SectionItems(i);
    // Sections with no lines are left out of the file.
    if (!lines.Empty()) lines.WriteSection(writer, sections_[i]);
  }
  // The bytes from the file's first Ctrl-Z on go after all the sections, as they stood.
  if (!unreadTail_.empty())
    writer.Copy(unreadTail_.data(), unreadTail_.size(), unreadTail_.data() + unreadTail_.size());
}

void TCachedIniFile::FlushFile() {
  if (!Modified) return;
  // Without a file name, only the flag is cleared.
  if (!fileName_.empty()) {
    try {
      TextWriter writer;
      WriteFileText(writer);
      FileSystem::Default().WriteFileAtomicallyInPieces(fileName_, writer.Pieces());
    } catch (const EInOutError& e) {
      const std::string named = PathText(fileName_);
      // An error that already names the file is rethrown as it is; any other is wrapped with the
      // file name.
      if (std::string_view(e.what()).find(named) != std::string_view::npos) throw;
      throw EInOutError("Cannot write file " + named + ": " + e.what());
    }
  }
  // Reached only after a write that succeeded; a failure leaves Modified set, so a later flush
  // tries again.
  Modified = false;
}

void TCachedIniFile::UpdateFile() { FlushFile(); }
