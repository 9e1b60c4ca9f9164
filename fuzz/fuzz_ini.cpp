// Feeds arbitrary bytes through the INI engine: load, a few operations chosen
// by the input, and the write, on a memory file system. Besides the sanitizers
// it checks that what the engine writes is already in its own layout, followed
// by what the input held from its first Ctrl-Z on.
#include "CachedIni.h"
#include "MemoryFileSystem.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string LoadChangeWrite(MemoryFileSystem& fs, const std::string& bytes) {
  fs.files["f.cbi"] = bytes;
  {
    TCachedIniFile ini("f.cbi");
    ini.WriteString("Z", "z", "1");
  }
  return fs.files["f.cbi"];
}

// Runs operations picked by the selector bytes on the loaded content.
void Operate(TCachedIniFile& ini, const std::string& ops, const std::string& text) {
  TStringList names;
  ini.ReadSections(names);
  const int count = names.Count();
  for (size_t i = 0; i < ops.size(); ++i) {
    const auto op = static_cast<unsigned char>(ops[i]);
    const std::string section = count ? names[static_cast<int>(op) % count] : "S";
    const std::string piece = text.substr(i * 7 % (text.size() + 1), op % 9);
    TStringList list;
    TMemoryStream stream(piece);
    switch (op % 16) {
      case 0:
        ini.ReadString(section, piece, "d");
        break;
      case 1:
        ini.WriteString(section, piece, piece);
        break;
      case 2:
        ini.DeleteKey(section, piece);
        break;
      case 3:
        ini.EraseSection(piece.empty() ? section : piece);
        break;
      case 4:
        ini.ReadSection(section, list);
        break;
      case 5:
        ini.ReadSectionValues(section, list);
        break;
      case 6:
        ini.ValueExists(section, piece);
        break;
      case 7:
        ini.ReadInteger(section, piece, 0);
        ini.ReadBool(section, piece, true);
        break;
      case 8:
        ini.ReadDate(section, piece, 0);
        ini.ReadTime(section, piece, 0);
        break;
      case 9:
        ini.ReadDateTime(section, piece, 0);
        ini.ReadFloat(section, piece, 0);
        break;
      case 10:
        ini.ReadBinaryData(section, piece, stream);
        break;
      case 11:
        ini.WriteBinaryData(section, piece, stream);
        break;
      case 12:
        ini.GetStrings(list);
        ini.SetStrings(list);
        break;
      case 13:
        ini.SectionCursor = op;
        ini.Sections().IndexOfNameLocale(piece);
        break;
      case 14:
        ini.WriteString(piece, "", "");
        break;
      case 15:
        ini.WriteFloat(section, "f", op * 0.37);
        ini.WriteDateTime(section, "d", op * 13.1);
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  MemoryFileSystem fs;
  ScopedFileSystem scoped(fs);
  const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);

  // The engine's own output loads back to the same bytes.
  const std::string written = LoadChangeWrite(fs, text);
  Check(LoadChangeWrite(fs, written) == written);

  // Options and operations picked by the first two bytes.
  const unsigned options = data[0];
  const std::string ops = text.substr(0, data[1] % 24);
  fs.files["f.cbi"] = text;
  TCachedIniFile ini("");
  ini.SkipComments = options & 1;
  ini.SkipLinesWithoutEquals = options & 2;
  ini.TrimAroundEquals = options & 4;
  ini.StripValueQuotes = options & 8;
  ini.TrimRight = options & 16;
  ini.ClearBeforeRead = options & 32;
  if (options & 64)
    ini.OnDuplicateSection = [](const std::string&, TSectionLines*, TSectionLines*) { return false; };
  ini.SetFileName("f.cbi");
  Operate(ini, ops, text);
  TStringList lines;
  ini.GetStrings(lines);
  ini.Modified = true;
  ini.FlushFile();
  // The text, then the file's own bytes from its first Ctrl-Z on.
  const size_t ctrlZ = text.find('\x1A');
  Check(fs.files["f.cbi"] == lines.Text() + (ctrlZ == std::string::npos ? "" : text.substr(ctrlZ)));
  return 0;
}
