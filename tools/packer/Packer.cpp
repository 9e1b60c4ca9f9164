/*
 * Pack builds a package from the script, licence and payload files. It joins the licence and files
 * into one unpacked string, edits the script's INI keys, then packs that string stored, as LZ12
 * blocks or with bzip2 behind an "BZIP0001" prefix. The INI engine reads and writes through the
 * installed file system, so every function here first builds a ScriptInMemory and only then opens
 * a TCachedIniFile on kScriptName. FirstLayout appends the finished package to a setup image.
 * ListedFiles and DataFileName read the script the same way.
 */
#include "Packer.h"

#include "CachedIni.h"
#include "FormatSettings.h"
#include "Lz12Compressor.h"
#include "MemoryFileSystem.h"

#include <bzlib.h>

#include <span>

namespace {

constexpr const char* kScriptName = "install.dat";

// The script's INI engine works on files; the packer keeps it in memory.
class ScriptInMemory {
 public:
  // fs_ is declared before scope_, so the memory file system exists before ScopedFileSystem
  // installs it and, since members are destroyed in reverse order, is still alive when the scope
  // removes it.
  explicit ScriptInMemory(const std::string& text) : scope_(fs_) { fs_.files[kScriptName] = text; }
  std::string Text() { return fs_.files[kScriptName]; }

 private:
  MemoryFileSystem fs_;
  ScopedFileSystem scope_;
};

// Missing keys count as "0"; for example Pocet 3, WSP 1 and no WRP give 4 entries, which must
// match the number of files passed in.
int32_t EntryCount(TCachedIniFile& ini) {
  int32_t count = 0;
  for (const char* key : {"Pocet", "WSP", "WRP"}) count += StrToInt(ini.ReadString("InstalSub", key, "0"));
  return count;
}

std::string Bzip2(const std::string& data) {
  // Worst case of bzip2: 1% more plus 600 bytes.
  unsigned int size = static_cast<unsigned int>(data.size() + data.size() / 100 + 600);
  std::string out(size, '\0');
  const int result = BZ2_bzBuffToBuffCompress(out.data(), &size, const_cast<char*>(data.data()),
                                              static_cast<unsigned int>(data.size()), 9, 0, 0);
  if (result != BZ_OK) throw EPackerError("bzip2 failed with " + std::to_string(result));
  out.resize(size);
  return out;
}

}  // namespace

Package Pack(const PackerInput& input) {
  if (input.mode != '0' && input.mode != '1' && input.mode != '2') {
    throw EPackerError(std::string("Unknown packing mode ") + input.mode);
  }
  Package package;
  package.unpacked = input.licence;
  for (const std::string& file : input.files) package.unpacked += file;

  ScriptInMemory memory(input.script);
  {
    // The ini lives in this inner scope, which closes before memory.Text() reads the script back.
    TCachedIniFile ini(kScriptName);
    const int32_t entries = EntryCount(ini);
    if (entries != static_cast<int32_t>(input.files.size())) {
      throw EPackerError("The script lists " + std::to_string(entries) + " files, " +
                         std::to_string(input.files.size()) + " given");
    }
    ini.WriteString("InstalSub", "Task8", std::string(1, input.mode));
    ini.WriteString("InstalSub", "AdrZacLic", "1");
    ini.WriteString("InstalSub", "AdrKonLic", std::to_string(input.licence.size()));
    // Addresses are 1-based and inclusive: with a 100-byte licence and files of 50 and 20 bytes,
    // the licence is 1..100, file 0 is 101..150 and file 1 is 151..170. An empty file gets an end
    // one below its start.
    int64_t next = static_cast<int64_t>(input.licence.size()) + 1;
    for (size_t n = 0; n < input.files.size(); ++n) {
      const int64_t end = next + static_cast<int64_t>(input.files[n].size()) - 1;
      ini.WriteString("SuboryProjekt", "AdrZac" + std::to_string(n), std::to_string(next));
      ini.WriteString("SuboryProjekt", "AdrKon" + std::to_string(n), std::to_string(end));
      next = end + 1;
    }
    if (input.mode == '1') {
      const auto* bytes = reinterpret_cast<const uint8_t*>(package.unpacked.data());
      // Blocks are numbered from 1 in NovPak<n>, and their bytes are appended back to back in the
      // same order.
      const auto blocks = Lz12CompressBlocks(std::span(bytes, package.unpacked.size()));
      ini.WriteString("SUM", "Pak", std::to_string(blocks.size()));
      for (size_t n = 0; n < blocks.size(); ++n) {
        ini.WriteString("PAK", "NovPak" + std::to_string(n + 1), std::to_string(blocks[n].size()));
        package.packedBlock.append(reinterpret_cast<const char*>(blocks[n].data()), blocks[n].size());
      }
    } else if (input.mode == '2') {
      package.packedBlock = "BZIP0001" + Bzip2(package.unpacked);
    } else {
      package.packedBlock = package.unpacked;
    }
  }
  package.script = memory.Text();
  return package;
}

std::string FirstLayout(const std::string& image, const Package& package, char mode) {
  // Offsets are 0-based in out; the zero byte after the image moves the block one place. Image
  // 1000 bytes and block 500 give "1001X1501Y", and 1501 is the second zero byte.
  const int64_t packStart = static_cast<int64_t>(image.size()) + 1;
  const int64_t packEnd = packStart + static_cast<int64_t>(package.packedBlock.size());
  std::string out = image;
  out += '\0';
  out += package.packedBlock;
  out += '\0';
  out += package.script;
  const int64_t trailerAt = static_cast<int64_t>(out.size());
  // The trailer starts as 400 '0' characters, so every place not overwritten below stays '0'.
  std::string trailer(400, '0');
  const std::string places = std::to_string(packStart) + "X" + std::to_string(packEnd) + "Y";
  const std::string start = std::to_string(trailerAt) + "X";
  trailer.replace(0, places.size(), places);
  trailer.replace(200, start.size(), start);
  trailer[299] = mode;
  trailer[349] = 'L';
  trailer[359] = '0';
  trailer[369] = 'D';
  return out + trailer;
}

std::vector<std::string> ListedFiles(const std::string& script) {
  ScriptInMemory memory(script);
  TCachedIniFile ini(kScriptName);
  std::vector<std::string> names;
  const int32_t entries = EntryCount(ini);
  for (int32_t n = 0; n < entries; ++n)
    names.push_back(ini.ReadString("SuboryProjekt", std::to_string(n), ""));
  return names;
}

std::string DataFileName(const std::string& script) {
  ScriptInMemory memory(script);
  TCachedIniFile ini(kScriptName);
  return ini.ReadString("InstalSub", "Meno", "");
}
