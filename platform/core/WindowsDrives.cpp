/*
 * Presents the drive map to setup's drive box and directory list: each call looks up
 * DriveMap::Current(), turns its letters into volumes, and converts between the widgets' UTF-8
 * Windows path texts and host paths, with cp1250 in between.
 */
#include "WindowsDrives.h"

#include "Cp1250.h"
#include "DriveMap.h"
#include "WindowsFiles.h"

#include <cctype>

namespace {

// How the drive map spells a host path outside every drive.
constexpr std::string_view kUnixRoot = "\\\\?\\unix\\";

}  // namespace

std::string DriveRootOf(const std::string& windowsPath) {
  // Needs a letter followed by a colon; "c:\work" gives "C:\", a path without a drive letter gives
  // an empty text.
  if (windowsPath.size() < 2 || windowsPath[1] != ':' ||
      !std::isalpha(static_cast<unsigned char>(windowsPath[0])))
    return {};
  return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(windowsPath[0])))) + ":\\";
}

std::vector<Volume> WindowsDriveVolumes::Volumes() {
  std::vector<Volume> volumes;
  for (const auto& [letter, folder] : DriveMap::Current().drives)
    volumes.push_back({std::string(1, letter) + ":", std::string(1, letter) + ":\\"});
  return volumes;
}

int WindowsDriveVolumes::CurrentVolume(const std::vector<Volume>& volumes) {
  // DriveRootOf uppercases the letter, so a current directory of "c:\x" is compared as "C:\", the
  // form Volumes builds.
  const std::string root = DriveRootOf(win::GetCurrentDirectory());
  for (size_t i = 0; i < volumes.size(); ++i)
    if (!root.empty() && volumes[i].root == root) return static_cast<int>(i);
  return -1;
}

std::string WindowsDirectoryNaming::ToHost(const std::string& path) const {
  // The map works in cp1250, so UTF-8 is converted before ToHost and after ToWindows.
  return DriveMap::Current().ToHost(cp1250::FromUtf8(path));
}

std::string WindowsDirectoryNaming::FromHost(const std::string& hostPath) const {
  return cp1250::ToUtf8(DriveMap::Current().ToWindows(hostPath));
}

std::string WindowsDirectoryNaming::Root(const std::string& path) const {
  const std::string drive = DriveRootOf(path);
  // Keeps the path's own first three characters, so "C:\work" gives "C:\".
  if (!drive.empty()) return path.substr(0, 3);
  if (path.compare(0, kUnixRoot.size(), kUnixRoot) == 0) return std::string(kUnixRoot);
  return {};
}
