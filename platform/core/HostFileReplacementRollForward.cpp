// Finishing the sets a crash or a kill cut short. Every name is looked up in
// the folder opened once, and a record is acted on only when it names
// staged files of files of that folder, so a record that another user of a
// shared folder placed there moves nothing anywhere else.
#include "FileError.h"
#include "HostFileReplacementRecord.h"
#include "HostFileReplacementTemporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace hostfiles {

namespace {

constexpr std::string_view kRecordEnd = ".set";

// A descriptor closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string InFolder(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

// The names of the folder's entries that are named like records.
std::vector<std::string> RecordNames(int folder) {
  std::vector<std::string> names;
  const int listed = ::dup(folder);
  if (listed < 0) return names;
  DIR* dir = ::fdopendir(listed);
  if (!dir) {
    ::close(listed);
    return names;
  }
  while (const dirent* entry = ::readdir(dir))
    if (IsReplacementSetRecordName(entry->d_name)) names.emplace_back(entry->d_name);
  ::closedir(dir);
  return names;
}

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Reads up to limit bytes; false when a read fails.
bool ReadUpTo(int fd, size_t limit, std::string& text) {
  char buffer[4096];
  while (text.size() < limit) {
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - text.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    text.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

enum class MemberState { Renamed, Staged, Missing, NotStaged };

// Where the member's content is: still staged, renamed already, or lost. A
// temporary that is no regular file of one link, or a target that is no
// regular file, was never made by a writer: such a set is not followed.
MemberState StateOf(int folder, const ReplacementSetMember& member) {
  struct stat st {};
  if (::fstatat(folder, member.temporary.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!S_ISREG(st.st_mode) || st.st_nlink != 1) return MemberState::NotStaged;
    struct stat target {};
    if (::fstatat(folder, member.target.c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(target.st_mode))
      return MemberState::NotStaged;
    return st.st_ino == member.inode ? MemberState::Staged : MemberState::Missing;
  }
  return ::fstatat(folder, member.target.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
                 st.st_ino == member.inode
             ? MemberState::Renamed
             : MemberState::Missing;
}

// Whether the writer of the record open as fd is gone: a writer holds its
// record locked while it works. Where the file system has no locks, the
// record's name tells, as a temporary's does.
bool WriterOfRecordIsGone(int fd, const std::string& name) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno == EWOULDBLOCK || errno == EINTR) return false;
  struct stat st {};
  const auto writer = ParseTemporaryName(name.substr(0, name.size() - kRecordEnd.size()) + ".tmp");
  return writer && ::fstat(fd, &st) == 0 && WriterIsGone(*writer, OwnWriterToken(), st.st_mtime);
}

// Refuses a set whose record names anything but staged files of files of
// its own folder, before anything is renamed.
void CheckMembers(const std::string& recordPath, const std::string& folderPath, int folder,
                  const std::vector<ReplacementSetMember>& members) {
  const std::string record = "the record " + PathText(recordPath);
  const auto notStaged = [&](const ReplacementSetMember& member) {
    return UnfinishedSet(record + " names " + PathText(InFolder(folderPath, member.temporary)) +
                             " as the staged file of " + PathText(InFolder(folderPath, member.target)) +
                             ", which it is not",
                         recordPath);
  };
  for (const ReplacementSetMember& member : members) {
    if (!IsPlainName(member.temporary) || !IsPlainName(member.target))
      throw UnfinishedSet(record + " names a file outside its folder (" + PathText(member.temporary) + ", " +
                              PathText(member.target) + ")",
                          recordPath);
    // Staged files are named with their writer's token; a name of the
    // older form without one is a file no writer of a set made.
    const auto writer = ParseTemporaryName(member.temporary);
    if (!writer || writer->token.empty() || writer->target != member.target) throw notStaged(member);
  }
  for (const ReplacementSetMember& member : members) {
    const MemberState state = StateOf(folder, member);
    if (state == MemberState::NotStaged) throw notStaged(member);
    if (state == MemberState::Missing)
      throw UnfinishedSet(record + " names the staged file " +
                          PathText(InFolder(folderPath, member.temporary)) + " of " +
                          PathText(InFolder(folderPath, member.target)) + ", which is missing");
  }
}

// Finishes the set of the record whose writer is gone.
void FinishSet(const std::string& recordName, const std::string& folderPath, int folder,
               const std::vector<ReplacementSetMember>& members, FinishedSets& finished) {
  CheckMembers(InFolder(folderPath, recordName), folderPath, folder, members);
  for (const ReplacementSetMember& member : members) {
    if (::renameat(folder, member.temporary.c_str(), folder, member.target.c_str()) == 0) {
      finished.replacedFiles.insert(member.target);
      continue;
    }
    // Renamed before the writer was killed, or by another process that
    // finished the same set first.
    const int err = errno;
    if (err == ENOENT && StateOf(folder, member) == MemberState::Renamed) continue;
    // The record stays for a process that may make the rename (in a sticky
    // shared folder only the folder's owner may replace another member's
    // file); the message names it, as the save that met it may be of
    // another file.
    throw UnfinishedSet("the record " + PathText(InFolder(folderPath, recordName)) +
                        " stays: " + PathText(InFolder(folderPath, member.target)) +
                        " cannot be replaced by its staged file (" + std::strerror(err) + ")");
  }
  if (::fsync(folder) != 0)
    throw EInOutError(FileErrorText("Cannot write file", InFolder(folderPath, recordName), errno));
  ::unlinkat(folder, recordName.c_str(), 0);
}

}  // namespace

FinishedSets FinishInterruptedSets(const std::string& folderPath) {
  FinishedSets finished;
  const Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return finished;  // no folder, nothing staged in it
  for (const std::string& name : RecordNames(folder.get())) {
    const std::string path = InFolder(folderPath, name);
    const std::string record = "the record " + PathText(path);
    // Never blocks: a FIFO named like a record is opened, judged and left.
    const int opened = ::openat(folder.get(), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    int err = opened < 0 ? errno : 0;
    const Descriptor fd(opened);
    if (opened < 0 && err == ENOENT) continue;  // finished meanwhile
    if (opened < 0 && err == ELOOP) throw UnfinishedSet(record + " is not a regular file", path);
    struct stat held {};
    if (opened >= 0 && ::fstat(opened, &held) != 0) err = errno;
    if (opened < 0 || err != 0)
      throw UnfinishedSet(record + " cannot be read (" + std::strerror(err) + ")", path);
    if (!S_ISREG(held.st_mode)) throw UnfinishedSet(record + " is not a regular file", path);
    const bool writerGone = WriterOfRecordIsGone(fd.get(), name);
    struct stat current {};
    if (::fstatat(folder.get(), name.c_str(), &current, AT_SYMLINK_NOFOLLOW) != 0 ||
        held.st_ino != current.st_ino || held.st_dev != current.st_dev)
      continue;  // finished and replaced meanwhile
    std::string text;
    std::vector<ReplacementSetMember> members;
    const bool whole = static_cast<uint64_t>(held.st_size) <= kMaxReplacementSetRecordBytes &&
                       ReadUpTo(fd.get(), kMaxReplacementSetRecordBytes + 1, text) &&
                       text.size() <= kMaxReplacementSetRecordBytes &&
                       ParseReplacementSetRecord(text, members);
    if (!writerGone) {
      for (const ReplacementSetMember& member : members)
        if (IsPlainName(member.temporary)) finished.runningTemporaries.insert(member.temporary);
      continue;
    }
    if (!whole) throw UnfinishedSet(record + " cannot be read", path);
    FinishSet(name, folderPath, folder.get(), members, finished);
  }
  return finished;
}

}  // namespace hostfiles
