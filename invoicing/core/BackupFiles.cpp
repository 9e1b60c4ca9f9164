#include "BackupFiles.h"

#include "DataFiles.h"
#include "FileSystem.h"

#include <vector>

namespace backupfiles {

namespace df = datafiles;

const std::array<const char*, 7> kCompletenessOrder = {
    df::kVydaneFakt, df::kPrijateFakt, df::kUcty, df::kNastav, df::kNastavSys, df::kZaldat, df::kAdresar};
const std::array<const char*, 6> kRestoreOrder = {df::kVydaneFakt, df::kPrijateFakt, df::kAdresar,
                                                  df::kUcty,       df::kNastav,      df::kNastavSys};

std::string FileInDirectory(const std::string& directory, const std::string& name) {
  if (!directory.empty() && directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

bool IsCompleteBackup(const std::string& directory) {
  FileSystem& fs = FileSystem::Default();
  for (const char* name : kCompletenessOrder)
    if (!fs.FileExists(FileInDirectory(directory, name))) return false;
  return true;
}

namespace {

// The host would let a copy truncate its own source; the original failed it
// on the share lock of the open source instead.
void RefuseSameFile(const std::string& source, const std::string& destination) {
  if (FileSystem::Default().SameFile(source, destination))
    throw EInOutError("Cannot create file " + PathText(destination) + ": it is the file being copied");
}

}  // namespace

void BackUpFile(const std::string& dataFolder, const std::string& backupDirectory, const char* name) {
  FileSystem& fs = FileSystem::Default();
  const std::string source = FileInDirectory(dataFolder, name);
  const std::string destination = FileInDirectory(backupDirectory, name);
  if (!fs.FileExists(source)) {
    // Only a file that is not there at all is backed up as empty: a folder
    // or a FIFO in its place is an error, never a backup reported done.
    if (fs.PathExists(source))
      throw EInOutError("Cannot read file " + PathText(source) + ": it is not a regular file");
    fs.WriteFileAtomically(destination, std::string());
    return;
  }
  RefuseSameFile(source, destination);
  fs.WriteFileAtomically(destination, fs.ReadFile(source));
}

void RestoreDataFiles(const std::string& backupDirectory, const std::string& dataFolder) {
  FileSystem& fs = FileSystem::Default();
  std::vector<FileSystem::FileReplacement> copies;
  copies.reserve(kRestoreOrder.size());
  for (const char* name : kRestoreOrder) {
    const std::string source = FileInDirectory(backupDirectory, name);
    const std::string destination = FileInDirectory(dataFolder, name);
    RefuseSameFile(source, destination);
    copies.push_back({destination, fs.ReadFile(source)});
  }
  fs.ReplaceFilesTogether(copies);
}

void ClearInvoiceFiles(const std::string& folder) {
  FileSystem& fs = FileSystem::Default();
  fs.WriteFileAtomically(FileInDirectory(folder, df::kPrijateFakt), std::string());
  fs.WriteFileAtomically(FileInDirectory(folder, df::kVydaneFakt), std::string());
}

}  // namespace backupfiles
