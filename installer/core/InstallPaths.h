// Path and entry rules of setup's install engine, on Windows path texts
// (cp1250, "\" separated, drive letters) as the install script has them:
// the kind of a payload entry by its index, the joining rule for drive roots,
// which unpacked data file an install reads, and the checks that keep every
// path a script names inside the folder it is joined to. Pure functions; any
// thread.
#pragma once

#include "ScriptValues.h"

#include <cstdint>
#include <string>

// Where an entry goes: under the install directory, into the Windows
// directory, or into its system directory.
enum class EntryKind { Ordinary, WindowsDirectory, SystemDirectory };

// Entries 0 to pocet-1 are ordinary, the next wrp go to the Windows directory,
// the rest to the system directory.
EntryKind KindOfEntry(int32_t index, int32_t pocet, int32_t wrp);

// A directory text of at most three characters is a drive root ("D:\") and is
// followed directly by what is joined to it; a longer one gets one "\" between.
std::string JoinPath(const std::string& directory, const std::string& name);

// The unpacked data file an install reads: TempDir + Meno + ".dat" in modes
// "1" and "2"; in stored mode the block's copy TempDir + "data.cab.datt" in the
// first layout, and the data file Meno itself (relative to the directory
// current then) in the second.
std::string UnpackedDataFileName(PackMode mode, bool secondLayout, const std::string& tempDir,
                                 const std::string& meno);

// True when one of the parts of path, split at "\" and "/", is "..".
bool HasParentPart(const std::string& path);

// True when a path does not hang below the folder it is joined to: it starts
// at a root ("\" or "/") or names a drive ("D:").
bool IsAnchoredDirectory(const std::string& directory);

// True when joining path to a folder may reach outside that folder: it has a
// ".." part or is anchored (above).
bool LeavesItsFolder(const std::string& path);
