// TRegIniFile: the registry-backed INI class, standing in only for what setup
// reads with it: the values "Programs" and "Desktop" of the section
// "Shell Folders" under the current user's key
// "Software\Microsoft\Windows\CurrentVersion\Explorer". The values are Windows
// path texts (cp1250). By default they name folders on drive C:
// "C:\Start Menu\Programs" and "C:\Desktop", which EnsureShellFolders creates
// through the drive map when missing, as Windows keeps them. A test names its own values, and leaves
// out a value to have it missing (read as the default the caller passes).
//
// Any other key, section or value reads as missing. The values are process-wide
// and set by tests before the installer runs; one thread.
#pragma once

#include <map>
#include <string>

class TRegIniFile {
 public:
  // The Explorer key setup opens; any other key holds nothing here.
  static constexpr const char* kExplorerKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer";

  explicit TRegIniFile(const std::string& key) : key_(key) {}

  std::string ReadString(const std::string& section, const std::string& ident, const std::string& def) const;

 private:
  std::string key_;
};

// Replaces the values (tests); ResetShellFolders restores the defaults.
void SetShellFoldersForTests(std::map<std::string, std::string> values);
void ResetShellFolders();
// Creates the folders the values name, with their parents, where missing.
void EnsureShellFolders();
