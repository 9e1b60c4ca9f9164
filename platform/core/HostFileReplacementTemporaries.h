// The temporaries of HostFileReplacement: how they are named, and when one
// that a writer left behind is stale. A temporary is named
// "." + target name + "." + process id + "." + random number + "." + writer
// token + ".tmp"; the token says on which boot of which machine and in which
// PID namespace the writer ran ("<boot id, 16 hex digits>-<namespace inode>"),
// because a process id means something only there. A temporary of this
// token whose process is gone is stale at once; one whose writer the program
// cannot judge (another machine sharing the folder, another PID namespace)
// only once it has not been written for kUnjudgedTemporaryAge. A name of the
// older form without a token is never removed: a user's file may have that
// shape. No Qt; any thread.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace hostfiles {

// How long a temporary whose writer cannot be judged is left alone after its
// last write: far longer than any save takes, short enough that a full disk
// frees itself the same day.
inline constexpr std::chrono::seconds kUnjudgedTemporaryAge = std::chrono::hours(1);

// This process's writer token; "0-0" where /proc does not tell (a token no
// other process can be judged by).
std::string OwnWriterToken();

// A fresh name for a temporary of the file named targetName (no folder).
std::string TemporaryName(std::string_view targetName);

// What a temporary's name says of its writer and of the file it stands in
// for. token is empty for a name of the older form without one.
struct TemporaryWriter {
  pid_t pid = 0;
  std::string token;
  std::string target;  // the name of the file it becomes
};
std::optional<TemporaryWriter> ParseTemporaryName(std::string_view name);

// Whether a temporary may go: true when its writer ran with ownToken and its
// process is gone, or when the writer cannot be judged and the file has not
// been written for kUnjudgedTemporaryAge.
bool IsStaleTemporary(const TemporaryWriter& writer, std::string_view ownToken,
                      std::chrono::seconds sinceWritten, const std::function<bool(pid_t)>& processRuns);

// IsStaleTemporary for a file last written at lastWritten, asking the
// system whether the process runs.
bool WriterIsGone(const TemporaryWriter& writer, const std::string& ownToken, std::time_t lastWritten);

// Removes the stale temporaries of the folder, except those named in keep.
// Only names of the form this program makes (with a writer token) are
// judged: a user's file of the older shape is never removed. Failures are
// ignored: the next replacement tries again.
void RemoveStaleTemporaries(const std::string& folder, const std::set<std::string>& keep);

}  // namespace hostfiles
