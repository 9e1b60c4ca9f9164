#include "IniFile.h"

#include "Cp1250.h"
#include "FileSystem.h"
#include "IniFileText.h"
#include "StringList.h"

#include <string_view>
#include <vector>

namespace {

bool KeyMatches(std::string_view line, std::string_view key) {
  const size_t eq = line.find('=');
  return eq != std::string_view::npos && cp1250::SameText(line.substr(0, eq), key);
}

// Index of the first line of the section that holds key, or the section's end.
size_t FindKey(const IniFileText& text, const IniFileText::Section& section, std::string_view key) {
  for (size_t i = section.header + 1; i < section.end; ++i)
    if (KeyMatches(text.LineText(i), key)) return i;
  return section.end;
}

std::string TrimValue(std::string_view value) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!value.empty() && blank(value.front())) value.remove_prefix(1);
  while (!value.empty() && blank(value.back())) value.remove_suffix(1);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value.substr(0, TIniFile::kMaxValueLength));
}

// The text now, or nullptr for a missing or unreadable file (which reads like
// a missing one).
std::shared_ptr<const IniFileText> TextForReading(const std::string& path) {
  try {
    return LoadIniFileText(path);
  } catch (const EInOutError&) {
    return nullptr;
  }
}

std::string ReadValue(const IniFileText* text, const std::string& section, const std::string& key,
                      const std::string& def) {
  if (!text) return def;
  const IniFileText::Section* found = text->FindSection(section);
  if (!found) return def;
  const size_t line = FindKey(*text, *found, key);
  if (line == found->end) return def;
  const std::string_view entry = text->LineText(line);
  std::string value = TrimValue(entry.substr(entry.find('=') + 1));
  return value.empty() ? def : value;
}

}  // namespace

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& def) const {
  return ReadValue(TextForReading(fileName_).get(), section, key, def);
}

void TIniFile::ReadSections(TStringList& names) const {
  names.BeginUpdate();
  names.Clear();
  if (const auto text = TextForReading(fileName_)) {
    for (const std::string& name : text->SectionNames()) names.Add(name);
  }
  names.EndUpdate();
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  const std::string failure = "Unable to write to " + PathText(fileName_);
  std::shared_ptr<const IniFileText> text;
  try {
    text = LoadIniFileTextToChange(fileName_);
  } catch (const EInOutError&) {
    throw EIniFileException(failure);  // never overwrite a file we could not read
  }
  if (!text) text = std::make_shared<IniFileText>(std::string());
  const std::string_view bytes = text->Bytes();
  const std::vector<IniFileText::Line>& lines = text->Lines();
  // The change is one run of bytes replaced: [from, to) by insert.
  size_t from = text->TextEnd();
  size_t to = from;
  std::string insert;
  // A line end for the line before new lines, when it had none.
  const auto terminated = [&lines](size_t before) {
    return before > 0 && lines[before - 1].endLength == 0 ? "\r\n" : "";
  };
  const IniFileText::Section* found = text->FindSection(section);
  if (!found) {
    // One empty line before the new header, unless the file ends with one.
    insert = terminated(lines.size());
    if (!lines.empty() && lines.back().length > 0) insert += "\r\n";
    insert += "[" + section + "]\r\n" + key + "=" + value + "\r\n";
  } else if (const size_t line = FindKey(*text, *found, key); line < found->end) {
    from = lines[line].start + text->LineText(line).find('=') + 1;
    to = lines[line].start + lines[line].length;
    // A key that holds exactly this value already leaves the file as it is:
    // rewriting an address book of megabytes for each unchanged key of a
    // saved company took the entry window seconds.
    if (bytes.compare(from, to - from, value) == 0) return;
    insert = value;
  } else {
    // After the section's last non-empty line, before the empty lines that
    // separate it from the next one.
    size_t at = found->end;
    while (at > found->header + 1 && lines[at - 1].length == 0) --at;
    from = to = at < lines.size() ? lines[at].start : text->TextEnd();
    insert = terminated(at) + key + "=" + value + "\r\n";
  }
  std::string out;
  out.reserve(bytes.size() - (to - from) + insert.size());
  out.append(bytes, 0, from).append(insert).append(bytes, to);
  try {
    FileSystem::Default().WriteFileAtomically(fileName_, out);
  } catch (const EInOutError&) {
    throw EIniFileException(failure);
  }
  StoreIniFileText(fileName_, std::make_shared<IniFileText>(std::move(out)));
}

struct TIniFileSnapshot::Content {
  std::shared_ptr<const IniFileText> text;
};

TIniFileSnapshot::TIniFileSnapshot(const std::string& fileName)
    : content_(std::make_unique<Content>(Content{TextForReading(fileName)})) {}

TIniFileSnapshot::~TIniFileSnapshot() = default;

std::string TIniFileSnapshot::ReadString(const std::string& section, const std::string& key,
                                         const std::string& def) const {
  return ReadValue(content_->text.get(), section, key, def);
}
