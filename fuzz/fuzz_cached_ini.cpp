// Feeds arbitrary bytes (in a buffer of exactly their size, possibly repeated
// into a section past the size that gets a key index) as a data file to the
// INI engine on a memory file system, and compares its fast paths with their
// plain forms: ReadValues with ReadString key by key, and the text written
// back (sections copied as they were loaded where they are in the written
// layout) with the sections rendered line by line, the bytes from the first
// Ctrl-Z on included. Built twice: with the SSE2 line search and the plain one.
#include "CachedIni.h"
#include "FuzzSupport.h"
#include "MemoryFileSystem.h"
#include "StringList.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char kCtrlZ = '\x1A';

// Hands the engine its file in a block of exactly the file's size.
class ExactFiles : public MemoryFileSystem {
 public:
  std::unique_ptr<FileBytes> ReadFileBytes(const std::string& path) override {
    return std::make_unique<ExactBytes>(ReadFile(path));
  }
};

std::string Rendered(const TCachedIniFile& ini) {
  std::string text;
  const TSectionList& sections = ini.Sections();
  for (int i = 0; i < sections.Count(); ++i) {
    const TSectionLines& lines = *sections.SectionItems(i);
    if (lines.Count() == 0) continue;
    text += "[" + sections[i] + "]\r\n";
    for (int k = 0; k < lines.Count(); ++k) text += std::string(lines[k]) + "\r\n";
    text += "\r\n";
  }
  return text;
}

void CompareReads(TCachedIniFile& ini, FuzzedDataProvider& input, const std::string& section) {
  TStringList listed;
  ini.ReadSection(section, listed);
  std::vector<std::string> names(input.ConsumeIntegralInRange<size_t>(1, 64));
  for (std::string& name : names) {
    if (listed.Count() > 0 && input.ConsumeBool())
      name = listed[input.ConsumeIntegralInRange(0, listed.Count() - 1)];
    else
      name = input.ConsumeRandomLengthString(8);
  }
  const std::vector<std::string_view> views(names.begin(), names.end());
  const TKeyList keys(views);
  std::vector<std::string_view> values(names.size());
  ini.ReadValues(section, keys, "\x01missing", values);
  for (size_t k = 0; k < names.size(); ++k)
    Check(values[k] == ini.ReadString(section, names[k], "\x01missing"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string bytes = TextAroundIndexSize(input, "[big]\r\n");
  ExactFiles fs;
  ScopedFileSystem scope(fs);
  fs.files["f.cbi"] = bytes;
  std::string expected;
  {
    TCachedIniFile ini("f.cbi");
    TStringList sections;
    ini.ReadSections(sections);
    for (int round = 0; round < 4 && input.remaining_bytes() > 0; ++round) {
      const std::string section = sections.Count() > 0 && input.ConsumeBool()
                                      ? sections[input.ConsumeIntegralInRange(0, sections.Count() - 1)]
                                      : input.ConsumeRandomLengthString(6);
      CompareReads(ini, input, section);
      // A change makes the section's lines its own; the others stay loaded.
      const std::string key = input.ConsumeRandomLengthString(6);
      if (input.ConsumeBool())
        ini.DeleteKey(section, key);
      else
        ini.WriteString(section, key, input.ConsumeRandomLengthString(10));
      CompareReads(ini, input, section);
    }
    ini.WriteString("w", "k", "v");  // something is always written
    expected = Rendered(ini);
  }
  const size_t ctrlZ = bytes.find(kCtrlZ);
  if (ctrlZ != std::string::npos) expected += bytes.substr(ctrlZ);
  Check(fs.files["f.cbi"] == expected);
  return 0;
}
