// The host's one routine that replaces whole files: every new content goes to
// a temporary file beside its target, created readable by its owner only,
// written and synced, and only then given the target's owner and mode; the
// temporaries are renamed over their targets when all are written and the
// folders synced after. A single-file save is the one-file case. A target
// that is a symbolic link is replaced at the file the link points to (the
// link stays, and a dangling link gets its file). Temporaries are named after
// their target and the writing process ("." + name + "." + process id + "." +
// random number + ".tmp"), so a later replacement of a target removes the
// temporaries a crashed process left. Only HostFileSystem calls it; any
// thread.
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
void ReplaceTogether(const std::vector<Replacement>& files);

}  // namespace hostfiles
