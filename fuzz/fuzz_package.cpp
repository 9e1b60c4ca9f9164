// Feeds arbitrary bytes to setup's package reading. The input is taken as
// setup's executable (when its first byte is odd) or, so that the deeper
// steps are reached, split into a packed block and a script: byte 0 gives the
// mode (byte / 2 % 3) and the layout (byte / 6 % 2: 1 is the second layout,
// install.dat beside setup and the data file in the current directory),
// bytes 1 and 2 the block's length + 1. The first layout gets a well-formed
// trailer. The script is extracted, read, the block copied and unpacked on a
// temporary drive C:. Any error must be an exception; an unpack that
// succeeds must give exactly TotalSize bytes.
#include "CachedIni.h"
#include "DriveMap.h"
#include "InstallScript.h"
#include "Package.h"
#include "PlugArc.h"
#include "Stream.h"
#include "TempFiles.h"
#include "Unpack.h"
#include "WindowsFiles.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The drive's folder, removed when the run ends.
class Drive {
 public:
  Drive() : root_(std::filesystem::temp_directory_path() / ("fuzz_package_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root_ / "temp");
    std::filesystem::create_directories(root_ / "work");
    PlugArc::RegisterBuiltinModule();
  }
  ~Drive() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  std::string Root() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

std::string Root() {
  static const Drive drive;
  return drive.Root();
}

// The second layout's data file lies in the current directory: C:\work for
// one input. libFuzzer keeps its corpus by relative paths, so the directory
// is given back before the input's run returns.
class WorkDirectory {
 public:
  explicit WorkDirectory(const std::string& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~WorkDirectory() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

void Put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Trailer(int64_t packStart, int64_t packEnd, char mode, int64_t at) {
  std::string trailer(400, '0');
  const std::string places = std::to_string(packStart) + "X" + std::to_string(packEnd) + "Y";
  trailer.replace(0, places.size(), places);
  const std::string start = std::to_string(at) + "X";
  trailer.replace(200, start.size(), start);
  trailer[299] = mode;
  trailer[349] = 'L';
  trailer[359] = '0';
  trailer[369] = 'D';
  return trailer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string root = Root();
  DriveMap map;
  map.drives = {{'C', root}};
  map.tempFolder = root + "/temp";
  map.executable = root + "/setup.exe";
  ScopedDriveMap scoped(map);

  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string besideSetup = root + "/install.dat";
  std::filesystem::remove(besideSetup);
  std::string block;
  bool secondLayout = false;
  if (size > 0 && (data[0] & 1)) {
    Put(map.executable, input.substr(1));
  } else if (size >= 3) {
    const size_t split = std::min<size_t>(size - 2, data[1] * 256u + data[2]);
    const char mode = static_cast<char>('0' + data[0] / 2 % 3);
    secondLayout = data[0] / 6 % 2 == 1;
    block = input.substr(3, split > 1 ? split - 1 : 0);
    const std::string script = input.substr(std::min(size, 3 + block.size()));
    if (secondLayout) {
      Put(map.executable, "MZ");
      Put(besideSetup, script);
      Put(root + "/work/install.dat", script);
    } else {
      std::string executable = "MZ" + std::string(1, '\0') + block + std::string(1, '\0') + script;
      executable +=
          Trailer(3, 3 + static_cast<int64_t>(block.size()), mode, static_cast<int64_t>(executable.size()));
      Put(map.executable, executable);
    }
  } else {
    return 0;
  }

  std::optional<WorkDirectory> work;
  if (secondLayout) work.emplace(root + "/work");
  SetupState s;
  std::string dataFile;  // the second layout's data file, once written
  try {
    if (secondLayout) {
      s.SecondLayout = true;
      if (!ChooseTempDir(s)) return 0;
    } else {
      auto exe = win::OpenFile(win::ExecutablePath(), FileSystem::StreamMode::ReadShared);
      s.TrailerValid = ReadTrailerMarks(*exe, s.Mode);
      exe.reset();
      if (!s.TrailerValid || !ChooseTempDir(s)) return 0;
      ExtractInstallScript(s);
    }
    {
      TCachedIniFile script(win::HostPath(InstallScriptPath(s)));
      ReadInstallScript(s, script, {});
    }
    if (secondLayout) {
      // Meno is a bare file name once the script has been read.
      dataFile = root + "/work/" + s.Meno;
      Put(dataFile, block);
      UnpackFromDataFile(s, {});
    } else {
      CopyPackedBlock(s, {});
      UnpackFromExecutable(s, {});
    }
    if (s.Mode != PackMode::kStored) {
      auto out = win::OpenFile(s.TempDir + s.Meno + ".dat", FileSystem::StreamMode::ReadShared);
      Check(out->Size() == s.TotalSize);
    }
  } catch (const std::exception&) {
  }
  try {
    DeleteTempFiles(s);
  } catch (const std::exception&) {
  }
  std::error_code ignored;
  if (!dataFile.empty()) std::filesystem::remove(dataFile, ignored);
  return 0;
}
