/*
 * Pure helpers on Windows path texts: the kind of an entry by its index, joining at drive roots,
 * choosing the data file, and detecting paths that escape the folder they are joined to.
 */
#include "InstallPaths.h"

EntryKind KindOfEntry(int32_t index, int32_t pocet, int32_t wrp) {
  if (index < pocet) return EntryKind::Ordinary;
  // Widened to 64 bits, so a large pocet plus wrp cannot wrap.
  if (index < int64_t{pocet} + wrp) return EntryKind::WindowsDirectory;
  return EntryKind::SystemDirectory;
}

std::string JoinPath(const std::string& directory, const std::string& name) {
  // "D:\" plus "a.exe" gives "D:\a.exe"; "D:\App" plus "a.exe" gives "D:\App\a.exe".
  if (directory.size() <= 3) return directory + name;
  return directory + "\\" + name;
}

std::string UnpackedDataFileName(PackMode mode, bool secondLayout, const std::string& tempDir,
                                 const std::string& meno) {
  if (mode == PackMode::kLz12 || mode == PackMode::kPlugArc) return tempDir + meno + ".dat";
  if (!secondLayout) return tempDir + "data.cab.datt";
  return meno;
}

bool HasParentPart(const std::string& path) {
  size_t start = 0;
  for (;;) {
    const size_t end = path.find_first_of("\\/", start);
    const size_t length = (end == std::string::npos ? path.size() : end) - start;
    // Only a part that is exactly ".." matches; "..a" does not.
    if (path.compare(start, length, "..") == 0) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

bool IsAnchoredDirectory(const std::string& directory) {
  if (directory.empty()) return false;
  if (directory[0] == '\\' || directory[0] == '/') return true;
  return directory.size() >= 2 && directory[1] == ':';
}

bool LeavesItsFolder(const std::string& path) { return HasParentPart(path) || IsAnchoredDirectory(path); }
