// The typed reads and writes (stored as text through the string operations)
// and the transfer of the whole content to and from a string list.
#include "CachedIni.h"
#include "IniText.h"

namespace {

// Used by WriteBinaryData, high nibble first: the byte 0x3C becomes "3C".
constexpr char kHexDigits[] = "0123456789ABCDEF";

// The stored text converted by tryParse; an empty or missing value, or a text
// that does not convert, gives def.
template <typename T>
T ReadConverted(TCachedIniFile& ini, const std::string& section, const std::string& key, T def,
                bool (*tryParse)(const std::string&, T&)) {
  const std::string text = ini.ReadString(section, key, "");
  T value;
  // An empty text gives def without calling tryParse.
  return !text.empty() && tryParse(text, value) ? value : def;
}

}  // namespace

int32_t TCachedIniFile::ReadInteger(const std::string& section, const std::string& key, int32_t def) {
  std::string text = ReadString(section, key, "");
  // "0x1F" reaches StrToIntDef as "$1F", the same prefix ReadBinaryData puts before its digit
  // pairs. At most 255 characters after the prefix are kept.
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    text = "$" + text.substr(2, 255);
  return StrToIntDef(text, def);
}

void TCachedIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
  WriteString(section, key, IntToStr(value));
}

bool TCachedIniFile::ReadBool(const std::string& section, const std::string& key, bool def) {
  // Any non-zero number is true. A text that does not convert gives def, passed in as 1 or 0.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TCachedIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

TDateTime TCachedIniFile::ReadDate(const std::string& section, const std::string& key, TDateTime def) {
  return ReadConverted<TDateTime>(*this, section, key, def, TryStrToDate);
}

void TCachedIniFile::WriteDate(const std::string& section, const std::string& key, TDateTime value) {
  WriteString(section, key, DateToStr(value));
}

TDateTime TCachedIniFile::ReadTime(const std::string& section, const std::string& key, TDateTime def) {
  return ReadConverted<TDateTime>(*this, section, key, def, TryStrToTime);
}

void TCachedIniFile::WriteTime(const std::string& section, const std::string& key, TDateTime value) {
  WriteString(section, key, TimeToStr(value));
}

TDateTime TCachedIniFile::ReadDateTime(const std::string& section, const std::string& key, TDateTime def) {
  return ReadConverted<TDateTime>(*this, section, key, def, TryStrToDateTime);
}

void TCachedIniFile::WriteDateTime(const std::string& section, const std::string& key, TDateTime value) {
  WriteString(section, key, DateTimeToStr(value));
}

double TCachedIniFile::ReadFloat(const std::string& section, const std::string& key, double def) {
  return ReadConverted<double>(*this, section, key, def, TryStrToFloat);
}

void TCachedIniFile::WriteFloat(const std::string& section, const std::string& key, double value) {
  WriteString(section, key, FloatToStr(value));
}

int32_t TCachedIniFile::ReadBinaryData(const std::string& section, const std::string& key, TStream& stream) {
  const std::string text = ReadDataString(section, key, "");
  // A trailing odd character is ignored, and a pair that does not convert is written as 0. The
  // return value is the number of bytes written.
  const int32_t count = static_cast<int32_t>(text.size() / 2);
  for (int32_t i = 0; i < count; ++i) {
    const auto byte =
        static_cast<unsigned char>(StrToIntDef("$" + text.substr(2 * static_cast<size_t>(i), 2), 0));
    stream.Write(&byte, 1);
  }
  return count;
}

void TCachedIniFile::WriteBinaryData(const std::string& section, const std::string& key, TStream& stream) {
  unsigned char buffer[512];
  std::string text;
  int32_t ask = sizeof buffer;
  for (;;) {
    const int32_t got = stream.Read(buffer, ask);
    // Reads until the stream returns zero or less; every byte read becomes two hex digits.
    if (got <= 0) break;
    for (int32_t i = 0; i < got; ++i) {
      text += kHexDigits[buffer[i] >> 4];
      text += kHexDigits[buffer[i] & 15];
    }
    ask = got;
  }
  WriteDataString(section, key, text);
}

void TCachedIniFile::GetStrings(TStringList& target) {
  UpdateScope scope(target);
  for (int i = 0; i < sections_.Count(); ++i) {
    const TSectionLines& lines = *sections_.SectionItems(i);
    // Sections with no lines are skipped, as the file write skips them.
    if (lines.Count() == 0) continue;
    target.Add("[" + sections_[i] + "]");
    lines.AppendTo(target);
    // An empty line follows each section, as in the written file.
    target.Add("");
  }
}

void TCachedIniFile::SetStrings(const TStringList& source) {
  // The source's sections are added to the ones already held, not put in their place.
  SectionCursor = 0;
  TSectionLines* current = nullptr;  // lines before the source's first header are dropped
  for (int i = 0; i < source.Count(); ++i) AddLine(source[i], current);
  // Only a removed duplicate sets Modified; the added sections alone do not.
  RemoveDuplicateSections();
}
