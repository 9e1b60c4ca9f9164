// The host's one routine that replaces whole files: every new content goes to
// a temporary file beside its target, created readable by its owner only,
// written and synced, and only then given the target's owner and mode; the
// temporaries are renamed over their targets when all are written and the
// folder synced after. A single-file save is the one-file case. A target
// that is a symbolic link is replaced at the file the link points to (the
// link stays, and a dangling link gets its file). Several files are renamed
// under a synced record of the set, so a set that a crash or a kill cuts
// short between its renames is finished by the next replacement in its
// folder (HostFileReplacementRecord.h), or by a read of a file there.
// Temporaries are named after their target and their writer, so the next
// replacement in a folder removes, before it stages, those that killed
// writers left (HostFileReplacementTemporaries.h). Only HostFileSystem and the
// kept INI texts (IniFileText.h) call it; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hostfiles {

struct Replacement {
  std::string path;                      // as the caller names it
  std::vector<std::string_view> pieces;  // the new content, piece after piece
};

// Replaces the files as one step. A failure before the renames removes every
// temporary and leaves every target as it was. Throws EInOutError naming the
// path of the file that failed; a failed folder sync after the renames is
// reported the same way.
// The files must lie in one folder (links followed). Before anything is
// staged, sets that a crash cut short in the folder are finished; one that
// cannot be (a staged file is missing, a record cannot be acted on) fails
// the replacement and stays as it is. One that replaced a file of this
// replacement fails it too: the new content was made from the file before. A rename that fails before any
// other was done leaves no record and no staged file behind.
void ReplaceTogether(const std::vector<Replacement>& files);

// Finishes the sets a crash cut short in folder and removes what killed
// writers staged there, as ReplaceTogether does first. Throws EInOutError
// saying why a set cannot be finished; the files are then left as they are.
void FinishInterruptedReplacements(const std::string& folder);

// Finishes the sets a crash cut short in the folder of the file at path
// before it is read, so a change is made to the file as the set leaves it.
// A set that cannot be finished is left for the next save to report.
void FinishInterruptedReplacementsBeforeReading(const std::string& path);

}  // namespace hostfiles
