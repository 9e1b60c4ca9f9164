// The folders one run of setup makes, kept in SetupState::MadeFolders, so a
// failed install leaves nothing behind: what it made and left empty goes,
// while a folder that existed before or now holds anything stays. Paths are
// Windows texts through InstallHost. GUI thread, like the host.
#pragma once

#include "InstallHost.h"
#include "SetupState.h"

#include <string>
#include <vector>

// The folders along path that do not exist yet, outermost first: each prefix
// ending in "\" and path itself (a closing "\" or not), drive roots left out.
std::vector<std::string> MissingFolders(InstallHost& host, const std::string& path);

// ForceDirectories(path) that notes in state.MadeFolders every missing
// folder along it that exists afterwards. True when path exists then.
bool ForceDirectoriesNoted(SetupState& state, InstallHost& host, const std::string& path);

// Removes the noted folders that are empty, the last made first, so a parent
// emptied by its child's removal goes too; forgets them all.
void RemoveEmptyMadeFolders(SetupState& state, InstallHost& host);
