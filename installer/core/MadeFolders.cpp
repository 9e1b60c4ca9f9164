/*
 * Records which folders a forced directory creation really made, so a failed install can remove
 * just those, innermost first, once they are empty.
 */
#include "MadeFolders.h"

#include <algorithm>

std::vector<std::string> MissingFolders(InstallHost& host, const std::string& path) {
  std::vector<std::string> missing;
  const auto consider = [&](const std::string& folder) {
    // "C:\", "\" and the like are roots: always there, never made.
    if (folder.size() <= 3 && (folder.back() == '\\' || folder.back() == ':')) return;
    if (std::find(missing.begin(), missing.end(), folder) == missing.end() && !host.DirectoryExists(folder))
      missing.push_back(folder);
  };
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '\\') consider(path.substr(0, i + 1));
  }
  if (!path.empty() && path.back() != '\\') consider(path);
  return missing;
}

bool ForceDirectoriesNoted(SetupState& state, InstallHost& host, const std::string& path) {
  const std::vector<std::string> missing = MissingFolders(host, path);
  const bool made = host.ForceDirectories(path);
  for (const std::string& folder : missing) {
    // A missing folder that still does not exist after a partial failure is not noted, so only
    // folders that were made are removed later.
    if (host.DirectoryExists(folder)) state.MadeFolders.push_back(folder);
  }
  return made;
}

void RemoveEmptyMadeFolders(SetupState& state, InstallHost& host) {
  for (auto it = state.MadeFolders.rbegin(); it != state.MadeFolders.rend(); ++it)
    host.RemoveEmptyDirectory(*it);
  state.MadeFolders.clear();
}
