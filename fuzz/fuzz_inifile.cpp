// Feeds arbitrary bytes as a data file to the private-profile INI class on a
// memory file system: it lists the sections, reads keys, and writes one key
// into a listed section. Besides the sanitizers it checks that the written
// value reads back through both the class and the INI engine, and that the
// file keeps every byte before the changed line.
#include "CachedIni.h"
#include "FileSystem.h"
#include "IniFile.h"
#include "StringList.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

class MemoryFiles : public FileSystem {
 public:
  std::map<std::string, std::string> files;
  bool FileExists(const std::string& p) override { return files.count(p) != 0; }
  bool DirectoryExists(const std::string&) override { return true; }
  std::string ReadFile(const std::string& p) override {
    auto it = files.find(p);
    if (it == files.end()) throw EInOutError("missing " + p);
    return it->second;
  }
  void WriteFileAtomically(const std::string& p, const std::string& content) override { files[p] = content; }
  int64_t ModificationTime(const std::string& p) override { return FileExists(p) ? 1 : -1; }
  bool DeleteFile(const std::string& p) override { return files.erase(p) != 0; }
};

// Letters only, so the text is a valid key and value for both readers.
std::string Word(const uint8_t* data, size_t size, size_t from, size_t length) {
  std::string word;
  for (size_t i = from; i < size && word.size() < length; ++i)
    word.push_back(static_cast<char>('a' + data[i] % 26));
  return word.empty() ? std::string("k") : word;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MemoryFiles fs;
  ScopedFileSystem scope(fs);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fs.files["f.cbi"] = bytes;

  TIniFile ini("f.cbi");
  TStringList names;
  ini.ReadSections(names);
  for (int i = 0; i < names.Count(); ++i)
    ini.ReadString(names[i], Word(data, size, static_cast<size_t>(i), 3), "d");

  const std::string section =
      names.Count() ? names[static_cast<int>(size % static_cast<size_t>(names.Count()))] : "S";
  const std::string key = Word(data, size, size / 2, 4);
  const std::string value = Word(data, size, size / 3, 6);
  ini.WriteString(section, key, value);
  Check(ini.ReadString(section, key, "") == value);
  {
    TCachedIniFile engine("f.cbi");
    Check(engine.ReadString(section, key, "") == value);
  }
  // Only the one line changed: between the longest common beginning and
  // end of the old and new file, the old file holds no line end.
  const std::string after = fs.files["f.cbi"];
  size_t head = 0;
  while (head < bytes.size() && head < after.size() && bytes[head] == after[head]) ++head;
  size_t tail = 0;
  while (tail < bytes.size() - head && tail < after.size() - head &&
         bytes[bytes.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    ++tail;
  }
  Check(bytes.substr(head, bytes.size() - head - tail).find('\r') == std::string::npos);
  return 0;
}
