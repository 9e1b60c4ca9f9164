// DriveMap: how setup's Windows path texts (drive letters, backslashes, cp1250)
// land on this host, the way Wine does it. Each drive letter is a host
// directory; by default C: is the user's home directory and Z: is "/".
// ToHost turns a Windows path into a host path (UTF-8); ToWindows gives the
// Windows path of a host path, through the drive holding it (the deepest one
// when drives nest). A host path outside every drive comes back in Wine's
// "\\?\unix\..." form, which ToHost maps back.
//
// The map in force is DriveMap::Current(): the default, or the one a test
// installs with ScopedDriveMap (a temporary folder as C:, its own temporary
// folder and executable path). Only this piece and WindowsFiles read it.
// Set up once on the GUI thread; read-only afterwards.
#pragma once

#include <map>
#include <string>
#include <string_view>

struct DriveMap {
  // Upper-case letter -> absolute host directory.
  std::map<char, std::string> drives;
  // Host folder the temporary path names; empty: the user's private folder.
  std::string tempFolder;
  // Host path of the running program; empty: the process's own executable.
  std::string executable;

  // C: the home directory, Z: the root.
  static DriveMap Default();
  static const DriveMap& Current();

  // Windows path (cp1250) -> host path (UTF-8). "\" and "/" both separate,
  // "." and ".." are resolved and ".." stops at a drive's root; a relative
  // path resolves against the current directory, a path opening with "\"
  // against the current drive. A drive that is not mapped gives an empty text.
  std::string ToHost(std::string_view windowsPath) const;

  // Host path (relative: to the process's directory) -> Windows path (cp1250).
  // A drive root keeps its backslash ("C:\"), other paths have none at the end.
  std::string ToWindows(std::string_view hostPath) const;
};

// Installs a drive map for the lifetime of the object (tests only).
class ScopedDriveMap {
 public:
  explicit ScopedDriveMap(DriveMap map);
  ~ScopedDriveMap();
  ScopedDriveMap(const ScopedDriveMap&) = delete;
  ScopedDriveMap& operator=(const ScopedDriveMap&) = delete;

 private:
  const DriveMap* previous_;
  DriveMap map_;
};
