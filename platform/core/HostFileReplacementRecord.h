// The record of a set of files that HostFileReplacement renames together:
// which temporary becomes which file. It is written and synced into every
// folder of the set before the first rename and removed after the last
// rename and the folders' sync, so a set that a crash or a kill cut short
// can be finished later: all its files then come from the new content.
// The writer holds a lock on each copy while it works; a copy nobody holds
// belongs to a writer that is gone, on any machine or in any PID namespace.
// A record is written to a temporary and renamed into place, so it is whole
// or absent; one that does not parse is reported and never acted on. No Qt;
// any thread.
#pragma once

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hostfiles {

// One file of a set: host paths of the temporary and of the file it becomes
// (links already followed), and the temporary's inode, which tells a rename
// that was done from a staged file that was lost.
struct SetMember {
  std::string temporary;
  std::string target;
  uint64_t inode = 0;
};

// The record's text as kept in folder: paths in that folder by name, others
// absolute.
std::string FormatSetRecord(const std::string& folder, const std::vector<SetMember>& members);
// The members, or false when the text is not a whole record.
bool ParseSetRecord(const std::string& folder, const std::string& text, std::vector<SetMember>& members);

// A set that cannot be finished, and why; the folder is left as it is.
struct UnfinishedSet : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The writer's copies of the record, locked while it lives. Write returns 0
// or the errno of the step that failed (then no copy is left).
class SetRecord {
 public:
  SetRecord() = default;
  ~SetRecord();
  SetRecord(const SetRecord&) = delete;
  SetRecord& operator=(const SetRecord&) = delete;

  int Write(const std::vector<SetMember>& members);
  // Removes the copies once every rename is done and synced.
  void Remove();

 private:
  std::vector<std::string> copies_;
  std::vector<int> locks_;
};

// Makes the renames in folder durable. Returns 0 or the errno.
int SyncFolder(const std::string& folder);

// Writes all of text to fd, going on after interrupted writes. Returns 0 or
// the errno of the failed write.
int WriteAll(int fd, std::string_view text);

// Finishes every set whose record lies in folder and whose writer is gone:
// the renames not yet done, in order, then the folders' sync, then the
// record goes. Returns the names of the temporaries in folder that records
// of running writers name. Throws UnfinishedSet when a record does not parse
// or a staged file is missing, and EInOutError when a rename or sync fails.
std::set<std::string> FinishInterruptedSets(const std::string& folder);

}  // namespace hostfiles
