// The record of a set of files that HostFileReplacement renames together:
// which temporary becomes which file. The files of a set lie in one folder,
// and the record lies beside them: it is written and synced before the
// first rename and removed after the last rename and the folder's sync, so
// a set that a crash or a kill cut short can be finished later: all its
// files then come from the new content. The writer holds a lock on the
// record while it works; a record nobody holds belongs to a writer that is
// gone, on any machine or in any PID namespace. A record is written to a
// temporary and renamed into place, so it is whole or absent; one that does
// not parse, is no regular file or names anything but staged files of its
// own folder is reported and never acted on: anyone who may create a file
// in a shared folder may put a file there named like a record. No Qt; any
// thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hostfiles {

// One file of a set: the names (in the record's folder) of the temporary
// and of the file it becomes (links already followed), and the temporary's
// inode, which tells a rename that was done from a staged file that was
// lost.
struct ReplacementSetMember {
  std::string temporary;
  std::string target;
  uint64_t inode = 0;
};

// No record is longer: it holds far more members than any set of the
// program has, with names as long as a folder allows. A longer file named
// like a record is not read.
inline constexpr size_t kMaxReplacementSetRecordBytes = size_t{1} << 20;

// The record's text.
std::string FormatReplacementSetRecord(const std::vector<ReplacementSetMember>& members);
// The members as the text names them, or false when the text is not a
// whole record. Whether the names are files the record may name is judged
// where the set is finished.
bool ParseReplacementSetRecord(std::string_view text, std::vector<ReplacementSetMember>& members);

// A set that cannot be finished, and why; the folder is left as it is.
// record is the path of a record that is itself the fault (damaged, no
// regular file, naming files it may not name): removing it lets saves in
// the folder go on.
struct UnfinishedSet : std::runtime_error {
  explicit UnfinishedSet(const std::string& why, std::string recordAtFault = {})
      : std::runtime_error(why), record(std::move(recordAtFault)) {}
  std::string record;
};

// The writer's record in the folder of its set, locked while it lives.
// Write returns 0 or the errno of the step that failed (then no record is
// left).
class ReplacementSetRecord {
 public:
  ReplacementSetRecord() = default;
  ~ReplacementSetRecord();
  ReplacementSetRecord(const ReplacementSetRecord&) = delete;
  ReplacementSetRecord& operator=(const ReplacementSetRecord&) = delete;

  int Write(const std::string& folder, const std::vector<ReplacementSetMember>& members);
  // Removes the record once every rename is done and synced, or when none
  // was done.
  void Remove();

 private:
  std::string path_;
  int lock_ = -1;
};

// Makes the renames in folder durable. Returns 0 or the errno.
int SyncFolder(const std::string& folder);

// Writes all of text to fd, going on after interrupted writes. Returns 0 or
// the errno of the failed write.
int WriteAll(int fd, std::string_view text);

// Whether name is the name of a record (no folder).
bool IsReplacementSetRecordName(std::string_view name);

// What finishing the sets of a folder did and left.
struct FinishedSets {
  std::set<std::string> runningTemporaries;  // named by records of running writers
  std::set<std::string> replacedFiles;       // files a finished set renamed over
};

// Finishes every set whose record lies in folder and whose writer is gone:
// the renames not yet done, in order, then the folder's sync, then the
// record goes. Throws UnfinishedSet when a record cannot be acted on, a
// staged file is missing or a rename fails, and EInOutError when the sync
// fails.
FinishedSets FinishInterruptedSets(const std::string& folder);

}  // namespace hostfiles
