// The record of a set of renames as anyone who may create a file in a shared
// data folder could write it, read and acted on in a scratch folder: the
// input is the record's text, with "#0" to "#9" standing for the inode of the
// scratch folder's file of that number (so a record can name real staged
// files) and "$O" for the absolute path of the folder outside (43 bytes). The folder holds data files, their
// staged files (one a hard link and one a symbolic link to a file outside, as an attacker would make them)
// and a folder below; a file outside sits beside it. After the finish:
//   - the file outside is as it was, and nothing new is outside;
//   - nothing new is in the folder or below it: renames stay among its own
//     files;
//   - a finish that succeeded removed the record;
//   - what the parser takes, formatted again, parses to the same members.
#include "FileSystem.h"
#include "FuzzSupport.h"
#include "HostFileReplacementRecord.h"
#include "HostFileReplacementTemporaries.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The private folder, made at the first call and removed when the run ends.
const std::string& Scratch() {
  static char name[] = "/tmp/fuzz_replacement_record.XXXXXX";
  static const std::string folder = [] {
    Check(::mkdtemp(name) != nullptr);
    // The array outlives every exit handler; the string may not.
    std::atexit([] { fs::remove_all(name); });
    return std::string(name);
  }();
  return folder;
}

// The files of the folder, by number; staged files carry a writer token, of
// another machine, so the clean-up leaves them while they are fresh.
constexpr std::array<const char*, 8> kFiles = {
    ".vydane_fakt.cbi.999999999.1.0123456789abcdef-1.tmp",  // staged
    ".nastav.cbi.999999999.2.0123456789abcdef-1.tmp",       // staged
    "vydane_fakt.cbi",
    "nastav.cbi",
    ".ucty.cbi.999999999.3.0123456789abcdef-1.tmp",     // a hard link to the file outside
    ".adresar.cbi.999999999.4.0123456789abcdef-1.tmp",  // a symbolic link to the file outside
    "ucty.cbi",
    "sub",  // a folder, with a file in it
};

std::string ReadBack(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

uint64_t Inode(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Every entry below root, with its inode.
std::set<std::string> Entries(const fs::path& root) {
  std::set<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    entries.insert(fs::relative(entry.path(), root).string() + " " + std::to_string(Inode(entry.path())));
  return entries;
}

// The entries' names only.
std::set<std::string> Names(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    names.insert(fs::relative(entry.path(), root).string());
  return names;
}

bool SameMembers(const std::vector<hostfiles::ReplacementSetMember>& a,
                 const std::vector<hostfiles::ReplacementSetMember>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].temporary != b[i].temporary || a[i].target != b[i].target || a[i].inode != b[i].inode)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path base(Scratch());
  const fs::path folder = base / "data";
  const fs::path outside = base / "outside";
  fs::remove_all(folder);
  fs::remove_all(outside);
  fs::create_directories(folder / "sub");
  fs::create_directories(outside);
  Put(outside / "victim", "kept elsewhere");
  Put(folder / kFiles[0], "staged 0");
  Put(folder / kFiles[1], "staged 1");
  Put(folder / kFiles[2], "current 0");
  Put(folder / kFiles[3], "current 1");
  fs::create_hard_link(outside / "victim", folder / kFiles[4]);
  fs::create_symlink(outside / "victim", folder / kFiles[5]);
  Put(folder / kFiles[6], "current 2");
  Put(folder / "sub" / "f", "below");

  std::string text;
  const std::string input(reinterpret_cast<const char*>(data), size);
  for (size_t i = 0; i < input.size(); ++i) {
    if (input.compare(i, 2, "$O") == 0) {
      text += outside.string();
      ++i;
    } else if (input[i] == '#' && i + 1 < input.size() && input[i + 1] >= '0' && input[i + 1] <= '9') {
      const size_t file = static_cast<size_t>(input[i + 1] - '0');
      text += std::to_string(file < kFiles.size() ? Inode(folder / kFiles[file]) : 0);
      ++i;
    } else {
      text += input[i];
    }
  }

  std::vector<hostfiles::ReplacementSetMember> members;
  if (hostfiles::ParseReplacementSetRecord(text, members)) {
    std::vector<hostfiles::ReplacementSetMember> again;
    Check(hostfiles::ParseReplacementSetRecord(hostfiles::FormatReplacementSetRecord(members), again));
    Check(SameMembers(members, again));
  }

  const std::string recordName = ".replace-set.999999999.5." + hostfiles::OwnWriterToken() + ".set";
  Put(folder / recordName, text);
  const std::set<std::string> outsideBefore = Entries(outside);
  const std::set<std::string> namesBefore = Names(folder);
  bool finished = true;
  try {
    FileSystem::Default().FinishInterruptedReplacements(folder.string());
  } catch (const EInOutError&) {
    finished = false;
  }
  Check(Entries(outside) == outsideBefore);
  Check(ReadBack(outside / "victim") == "kept elsewhere");
  Check(ReadBack(folder / "sub" / "f") == "below");
  const std::set<std::string> namesAfter = Names(folder);
  for (const std::string& name : namesAfter) Check(namesBefore.count(name) == 1);
  if (finished) Check(namesAfter.count(recordName) == 0);
  return 0;
}
