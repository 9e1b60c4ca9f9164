/*
 * Answers TRegIniFile reads of the Explorer key's "Shell Folders" section from one process-wide
 * map of value names to paths. The map starts as the defaults, and tests replace or reset it.
 * EnsureShellFolders creates each named folder that is missing.
 */
#include "ShellFolders.h"

#include "Cp1250.h"
#include "WindowsFiles.h"

namespace {

std::map<std::string, std::string> DefaultValues() {
  return {{"Programs", "C:\\Start Menu\\Programs"}, {"Desktop", "C:\\Desktop"}};
}

std::map<std::string, std::string>& Values() {
  // Built from the defaults on the first call only; later calls share and change this one map.
  static std::map<std::string, std::string> values = DefaultValues();
  return values;
}

}  // namespace

std::string TRegIniFile::ReadString(const std::string& section, const std::string& ident,
                                    const std::string& def) const {
  // Registry names compare ignoring letter case.
  if (!cp1250::SameText(key_, kExplorerKey) || !cp1250::SameText(section, "Shell Folders")) return def;
  // Walks the map because the name must match ignoring case, which the map's own ordering does
  // not.
  for (const auto& [name, value] : Values()) {
    if (cp1250::SameText(name, ident)) return value;
  }
  return def;
}

void SetShellFoldersForTests(std::map<std::string, std::string> values) { Values() = std::move(values); }

void ResetShellFolders() { Values() = DefaultValues(); }

void EnsureShellFolders() {
  for (const auto& [name, value] : Values()) {
    if (!win::DirectoryExists(value)) win::ForceDirectories(value);
  }
}
