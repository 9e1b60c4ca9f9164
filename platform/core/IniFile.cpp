#include "IniFile.h"

#include "Cp1250.h"
#include "FileSystem.h"
#include "StringList.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// One line of the file with the line end that followed it ("\r\n", "\r" or
// nothing for the last line), so a rewrite keeps untouched lines byte-exact.
struct Line {
  std::string text;
  std::string end;
};

struct ParsedFile {
  std::vector<Line> lines;
  std::string tail;  // from a character 26 on: not text, kept as it stands
};

ParsedFile Parse(const std::string& bytes) {
  ParsedFile file;
  size_t textEnd = bytes.find('\x1a');
  if (textEnd == std::string::npos) textEnd = bytes.size();
  file.tail = bytes.substr(textEnd);
  size_t start = 0;
  while (start < textEnd) {
    size_t cr = bytes.find('\r', start);
    if (cr == std::string::npos || cr >= textEnd) {
      file.lines.push_back({bytes.substr(start, textEnd - start), ""});
      break;
    }
    const bool crlf = cr + 1 < textEnd && bytes[cr + 1] == '\n';
    file.lines.push_back({bytes.substr(start, cr - start), crlf ? "\r\n" : "\r"});
    start = cr + (crlf ? 2 : 1);
  }
  return file;
}

bool IsHeader(std::string_view line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

std::string_view HeaderName(std::string_view line) { return line.substr(1, line.size() - 2); }

bool KeyMatches(std::string_view line, std::string_view key) {
  const size_t eq = line.find('=');
  return eq != std::string_view::npos && cp1250::SameText(line.substr(0, eq), key);
}

// Index of the first section header of that name, or -1.
int FindSection(const std::vector<Line>& lines, std::string_view section) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (IsHeader(lines[i].text) && cp1250::SameText(HeaderName(lines[i].text), section))
      return static_cast<int>(i);
  }
  return -1;
}

// One past the last line of the section starting at header.
size_t SectionEnd(const std::vector<Line>& lines, size_t header) {
  size_t i = header + 1;
  while (i < lines.size() && !IsHeader(lines[i].text)) ++i;
  return i;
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

bool LoadIfPresent(const std::string& path, std::string& bytes) {
  FileSystem& fs = FileSystem::Default();
  if (!fs.FileExists(path)) return false;
  bytes = fs.ReadFile(path);
  return true;
}

}  // namespace

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& def) const {
  std::string bytes;
  try {
    if (!LoadIfPresent(fileName_, bytes)) return def;
  } catch (const EInOutError&) {
    return def;  // an unreadable file reads like a missing one
  }
  const ParsedFile file = Parse(bytes);
  const int header = FindSection(file.lines, section);
  if (header < 0) return def;
  const size_t end = SectionEnd(file.lines, static_cast<size_t>(header));
  for (size_t i = static_cast<size_t>(header) + 1; i < end; ++i) {
    const std::string& text = file.lines[i].text;
    if (!KeyMatches(text, key)) continue;
    std::string value = TrimValue(std::string_view(text).substr(text.find('=') + 1));
    return value.empty() ? def : value;
  }
  return def;
}

void TIniFile::ReadSections(TStringList& names) const {
  names.BeginUpdate();
  names.Clear();
  std::string bytes;
  bool present = false;
  try {
    present = LoadIfPresent(fileName_, bytes);
  } catch (const EInOutError&) {
    present = false;
  }
  if (present) {
    const ParsedFile file = Parse(bytes);
    // A later section of a known name does not count. Names compare by their
    // lower-case form (SameText's rule), so a long address book stays linear.
    std::unordered_set<std::string> seen;
    for (const Line& line : file.lines) {
      if (!IsHeader(line.text)) continue;
      const std::string name(HeaderName(line.text));
      if (!seen.insert(cp1250::LowerCase(name)).second) continue;
      names.Add(name);
    }
  }
  names.EndUpdate();
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  const std::string failure = "Unable to write to " + PathText(fileName_);
  std::string bytes;
  try {
    LoadIfPresent(fileName_, bytes);
  } catch (const EInOutError&) {
    throw EIniFileException(failure);  // never overwrite a file we could not read
  }
  ParsedFile file = Parse(bytes);
  std::vector<Line>& lines = file.lines;
  // The line before any new line gets a line end if it had none.
  auto terminateLast = [&lines](size_t before) {
    if (before > 0 && lines[before - 1].end.empty()) lines[before - 1].end = "\r\n";
  };

  const int header = FindSection(lines, section);
  if (header < 0) {
    // One empty line before the new header, unless the file ends with one.
    terminateLast(lines.size());
    if (!lines.empty() && !lines.back().text.empty()) lines.push_back({"", "\r\n"});
    lines.push_back({"[" + section + "]", "\r\n"});
    lines.push_back({key + "=" + value, "\r\n"});
  } else {
    const size_t end = SectionEnd(lines, static_cast<size_t>(header));
    size_t found = end;
    for (size_t i = static_cast<size_t>(header) + 1; i < end; ++i) {
      if (KeyMatches(lines[i].text, key)) {
        found = i;
        break;
      }
    }
    if (found < end) {
      const std::string& old = lines[found].text;
      lines[found].text = old.substr(0, old.find('=') + 1) + value;
    } else {
      // After the section's last non-empty line, before the empty lines
      // that separate it from the next one.
      size_t at = end;
      while (at > static_cast<size_t>(header) + 1 && lines[at - 1].text.empty()) --at;
      terminateLast(at);
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), Line{key + "=" + value, "\r\n"});
    }
  }

  std::string out;
  for (const Line& line : lines) {
    out += line.text;
    out += line.end;
  }
  out += file.tail;
  try {
    FileSystem::Default().WriteFileAtomically(fileName_, out);
  } catch (const EInOutError&) {
    throw EIniFileException(failure);
  }
}

struct TIniFileSnapshot::Content {
  ParsedFile file;
  // First header line of each section, by its name in upper case.
  std::unordered_map<std::string, size_t> headers;
};

TIniFileSnapshot::TIniFileSnapshot(const std::string& fileName) : content_(std::make_unique<Content>()) {
  std::string bytes;
  try {
    if (!LoadIfPresent(fileName, bytes)) return;
  } catch (const EInOutError&) {
    return;  // an unreadable file reads like a missing one
  }
  content_->file = Parse(bytes);
  const std::vector<Line>& lines = content_->file.lines;
  for (size_t i = 0; i < lines.size(); ++i)
    if (IsHeader(lines[i].text)) content_->headers.emplace(cp1250::UpperCase(HeaderName(lines[i].text)), i);
}

TIniFileSnapshot::~TIniFileSnapshot() = default;

std::string TIniFileSnapshot::ReadString(const std::string& section, const std::string& key,
                                         const std::string& def) const {
  const auto found = content_->headers.find(cp1250::UpperCase(section));
  if (found == content_->headers.end()) return def;
  const std::vector<Line>& lines = content_->file.lines;
  const size_t end = SectionEnd(lines, found->second);
  for (size_t i = found->second + 1; i < end; ++i) {
    const std::string& text = lines[i].text;
    if (!KeyMatches(text, key)) continue;
    std::string value = TrimValue(std::string_view(text).substr(text.find('=') + 1));
    return value.empty() ? def : value;
  }
  return def;
}
