// The host file code on real files in a private temporary folder, each fast
// path against its plain form:
//   - FileBytes::ReadAll (a string, a huge-page mapping, the read in parts by
//     several threads) against the bytes written, with size hints below, at
//     and above the file's size and files repeated past the sizes where the
//     mapping and the parts start;
//   - hostfiles::ReplaceTogether, through its public call only: a set of
//     files (some there before, one a symbolic link), read back and compared;
//   - TIniFile with its kept texts (the host's files) against TIniFile on a
//     memory file system (read at every call), over reads, writes and changes
//     made behind its back.
// The kept texts and the files live on between inputs, as in a running
// program; the memory copy follows every change.
#include "FileSystem.h"
#include "FuzzSupport.h"
#include "HostFileReplacement.h"
#include "IniFile.h"
#include "MemoryFileSystem.h"
#include "StringList.h"

#include <fcntl.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr size_t kMiB = size_t{1} << 20;

// The private folder, made at the first call and removed when the run ends.
const std::string& Folder() {
  static char name[] = "/tmp/fuzz_host_files.XXXXXX";
  static const std::string folder = [] {
    Check(::mkdtemp(name) != nullptr);
    // The array outlives every exit handler; the string may not.
    std::atexit([] { std::filesystem::remove_all(name); });
    return std::string(name);
  }();
  return folder;
}

std::string ReadBack(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteDirectly(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The input's bytes, or repeated to just around a size where ReadAll changes
// its way of reading (the mapping, then the read in parts).
std::string FileContent(FuzzedDataProvider& input) {
  const int scale = input.ConsumeIntegralInRange(0, 2);
  const size_t extra = input.ConsumeIntegralInRange<size_t>(0, 70000);
  std::string unit = input.ConsumeRandomLengthString(4096);
  if (scale == 0 || unit.empty()) return unit;
  const size_t length = (scale == 2 ? 16 * kMiB : 4 * kMiB) - 35000 + extra;
  std::string content = unit;
  content.reserve(2 * length);
  while (content.size() < length) content.append(content);
  content.resize(length);
  return content;
}

void ReadAllOnce(FuzzedDataProvider& input) {
  const int hintKind = input.ConsumeIntegralInRange(0, 4);
  const std::string content = FileContent(input);
  size_t hint = content.size();  // kind 0: the size, as a caller that stats the file gives it
  if (hintKind == 1) hint = 0;
  if (hintKind == 2) hint -= std::min(hint, input.ConsumeIntegralInRange<size_t>(0, 70000));
  if (hintKind == 3) hint += input.ConsumeIntegralInRange<size_t>(0, 70000);
  if (hintKind == 4) hint = input.ConsumeIntegralInRange<size_t>(0, 20 * kMiB);
  const int fd = ::memfd_create("fuzz_host_files", MFD_CLOEXEC);
  Check(fd >= 0);
  for (size_t done = 0; done < content.size();) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    Check(n > 0);
    done += static_cast<size_t>(n);
  }
  Check(::lseek(fd, 0, SEEK_SET) == 0);
  const std::unique_ptr<FileBytes> bytes = FileBytes::ReadAll(fd, hint);
  ::close(fd);
  Check(bytes != nullptr);
  Check(bytes->view() == content);
}

void ReplaceOnce(FuzzedDataProvider& input) {
  const std::string folder = Folder() + "/set";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const size_t count = input.ConsumeIntegralInRange<size_t>(1, 6);
  std::vector<std::string> contents(count);
  std::vector<hostfiles::Replacement> set(count);
  std::vector<std::string> realFiles(count);
  for (size_t i = 0; i < count; ++i) {
    set[i].path = folder + "/f" + std::to_string(i) + ".cbi";
    realFiles[i] = set[i].path;
    switch (input.ConsumeIntegralInRange(0, 2)) {
      case 0:
        break;  // a new file
      case 1:
        WriteDirectly(set[i].path, input.ConsumeRandomLengthString(64));
        break;
      default:  // a symbolic link: its file is replaced, the link stays
        realFiles[i] = folder + "/real" + std::to_string(i) + ".cbi";
        if (input.ConsumeBool()) WriteDirectly(realFiles[i], "old");
        std::filesystem::create_symlink(realFiles[i], set[i].path);
        break;
    }
    contents[i] = input.ConsumeRandomLengthString(512);
    // The content in pieces, as the engine hands its text over.
    std::string_view rest = contents[i];
    while (!rest.empty()) {
      const size_t piece = input.ConsumeIntegralInRange<size_t>(1, rest.size());
      set[i].pieces.push_back(rest.substr(0, piece));
      rest.remove_prefix(piece);
    }
  }
  hostfiles::ReplaceTogether(set);
  for (size_t i = 0; i < count; ++i) {
    Check(ReadBack(realFiles[i]) == contents[i]);
    Check(std::filesystem::is_symlink(set[i].path) == (realFiles[i] != set[i].path));
  }
}

// The INI files both sides know, with the memory side's copy of each.
struct IniFiles {
  MemoryFileSystem memory;
};

IniFiles& Ini() {
  static IniFiles files;
  return files;
}

void IniOnce(FuzzedDataProvider& input) {
  const std::string path = Folder() + "/ini" + std::to_string(input.ConsumeIntegralInRange(0, 7)) + ".cbi";
  MemoryFileSystem& memory = Ini().memory;
  const auto onBothSides = [&](const std::string& bytes) {
    WriteDirectly(path, bytes);
    memory.files[path] = bytes;
  };
  if (!memory.files.count(path)) onBothSides(input.ConsumeRandomLengthString(2048));
  std::vector<std::string> names = {"", "a", "A", "firma", "s"};
  for (int op = 0; op < 16 && input.remaining_bytes() > 0; ++op) {
    const int what = input.ConsumeIntegralInRange(0, 4);
    const auto pick = [&] {
      return input.ConsumeBool() ? names[input.ConsumeIntegralInRange<size_t>(0, names.size() - 1)]
                                 : input.ConsumeRandomLengthString(8);
    };
    const std::string section = pick();
    const std::string key = pick();
    TIniFile host(path);
    TIniFile plain(path);
    if (what == 0) {
      // Changed behind its back, the modification time set back as it was.
      struct stat before {};
      Check(::stat(path.c_str(), &before) == 0);
      onBothSides(input.ConsumeRandomLengthString(2048));
      if (input.ConsumeBool()) {
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
      }
    } else if (what == 1) {
      const std::string value = input.ConsumeRandomLengthString(16);
      const auto fails = [&](TIniFile& ini) {
        try {
          ini.WriteString(section, key, value);
          return false;
        } catch (const EIniFileException&) {
          return true;
        }
      };
      const bool hostFailed = fails(host);
      ScopedFileSystem scope(memory);
      Check(fails(plain) == hostFailed);
      Check(ReadBack(path) == memory.files[path]);
    } else if (what == 2) {
      TStringList hostNames;
      TStringList plainNames;
      host.ReadSections(hostNames);
      {
        ScopedFileSystem scope(memory);
        plain.ReadSections(plainNames);
      }
      Check(hostNames.Count() == plainNames.Count());
      for (int i = 0; i < hostNames.Count(); ++i) {
        Check(hostNames[i] == plainNames[i]);
        names.push_back(hostNames[i]);
      }
    } else {
      const std::string read = host.ReadString(section, key, "\x01");
      ScopedFileSystem scope(memory);
      Check(read == plain.ReadString(section, key, "\x01"));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
      ReadAllOnce(input);
      break;
    case 1:
      ReplaceOnce(input);
      break;
    default:
      IniOnce(input);
      break;
  }
  return 0;
}
