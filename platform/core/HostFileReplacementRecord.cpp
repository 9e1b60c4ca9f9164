/*
 * Turns a list of set members into a record text and back, and writes that record beside the files
 * it names. The text is a header, the member count, one "inode length:temporary length:target"
 * line per member and an end line, which ParseReplacementSetRecord checks strictly through
 * ReadNumber and ReadName. ReplacementSetRecord::Write stages the text, locks it, syncs it,
 * renames it to its record name and syncs the folder; Remove, or the destructor, gives the lock
 * up.
 */
#include "HostFileReplacementRecord.h"

#include "HostFileReplacementTemporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace hostfiles {

namespace {

// The text's form; a record an earlier build left reads the same.
constexpr char kHeader[] = "hostfiles replacement set 1\n";
constexpr char kEnd[] = "end\n";
constexpr std::string_view kRecordName = "replace-set";
constexpr std::string_view kRecordEnd = ".set";

std::string InFolder(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

// Reads "<digits><separator>" at pos.
bool ReadNumber(std::string_view text, size_t& pos, char separator, uint64_t& value) {
  const size_t end = text.find(separator, pos);
  if (end == std::string_view::npos || end == pos || end - pos > 20) return false;
  value = 0;
  for (size_t i = pos; i < end; ++i) {
    const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
    // Refuses a non-digit and any step past UINT64_MAX, so an overlong number fails instead of
    // wrapping.
    if (text[i] < '0' || text[i] > '9' || value > (UINT64_MAX - digit) / 10) return false;
    value = value * 10 + digit;
  }
  pos = end + 1;
  return true;
}

// Reads "<length>:<bytes><separator>" at pos.
bool ReadName(std::string_view text, size_t& pos, char separator, std::string& name) {
  uint64_t length = 0;
  // Requiring length < size - pos keeps text[pos + length] inside text; "2:t1 " gives "t1" and
  // leaves pos after the space.
  if (!ReadNumber(text, pos, ':', length) || length == 0 || length >= text.size() - pos ||
      text[pos + length] != separator)
    return false;
  name = std::string(text.substr(pos, length));
  pos += length + 1;
  return name.find('\0') == std::string::npos;
}

}  // namespace

int WriteAll(int fd, std::string_view text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}

int SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int err = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return err;
}

bool IsReplacementSetRecordName(std::string_view name) {
  const std::string start = "." + std::string(kRecordName) + ".";
  if (name.size() <= start.size() + kRecordEnd.size() || name.substr(0, start.size()) != start ||
      name.substr(name.size() - kRecordEnd.size()) != kRecordEnd)
    return false;
  return ParseTemporaryName(std::string(name.substr(0, name.size() - kRecordEnd.size())) + ".tmp")
      .has_value();
}

std::string FormatReplacementSetRecord(const std::vector<ReplacementSetMember>& members) {
  // For inode 42, temporary "t1" and target "a" the member line is "42 2:t1 1:a"; the lengths let
  // names hold spaces.
  std::string text = kHeader + std::to_string(members.size()) + "\n";
  for (const ReplacementSetMember& member : members)
    text += std::to_string(member.inode) + " " + std::to_string(member.temporary.size()) + ":" +
            member.temporary + " " + std::to_string(member.target.size()) + ":" + member.target + "\n";
  return text + kEnd;
}

bool ParseReplacementSetRecord(std::string_view text, std::vector<ReplacementSetMember>& members) {
  members.clear();
  const std::string_view header = kHeader;
  if (text.substr(0, header.size()) != header) return false;
  size_t pos = header.size();
  uint64_t count = 0;
  // Zero members, or more members than the text has bytes, cannot be a whole record.
  if (!ReadNumber(text, pos, '\n', count) || count == 0 || count > text.size()) return false;
  for (uint64_t i = 0; i < count; ++i) {
    ReplacementSetMember member;
    if (!ReadNumber(text, pos, ' ', member.inode) || !ReadName(text, pos, ' ', member.temporary) ||
        !ReadName(text, pos, '\n', member.target))
      return false;
    members.push_back(std::move(member));
  }
  return text.substr(pos) == kEnd;
}

ReplacementSetRecord::~ReplacementSetRecord() {
  // Closing without Remove keeps the record but drops its lock, so a later scan treats the writer
  // as gone and finishes the set.
  if (lock_ >= 0) ::close(lock_);
}

int ReplacementSetRecord::Write(const std::string& folder, const std::vector<ReplacementSetMember>& members) {
  const std::string text = FormatReplacementSetRecord(members);
  if (text.size() > kMaxReplacementSetRecordBytes) return EFBIG;
  const std::string temporaryName = TemporaryName(kRecordName);
  // Swapping ".tmp" for kRecordEnd keeps the pid, random number and writer token, which
  // IsReplacementSetRecordName checks.
  const std::string name =
      temporaryName.substr(0, temporaryName.size() - std::strlen(".tmp")) + std::string(kRecordEnd);
  const std::string temporary = InFolder(folder, temporaryName);
  const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  int err = WriteAll(fd, text);
  // A file system without locks refuses the lock; the record's name then
  // tells whether its writer is gone.
  if (!err) ::flock(fd, LOCK_EX);
  // Readable by everyone who may enter the folder (it names files they see
  // anyway), so another user sharing the folder can finish the set.
  if (!err && (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0 ||
               ::rename(temporary.c_str(), InFolder(folder, name).c_str()) != 0))
    err = errno;
  if (err) {
    ::unlink(temporary.c_str());
    ::close(fd);
    return err;
  }
  path_ = InFolder(folder, name);
  lock_ = fd;
  // If the folder sync fails the record is removed and unlocked, so a failed Write leaves no
  // record.
  if (const int synced = SyncFolder(folder)) {
    Remove();
    return synced;
  }
  return 0;
}

void ReplacementSetRecord::Remove() {
  // Unlinks before closing, so a live writer's record is never seen unlocked.
  if (!path_.empty()) ::unlink(path_.c_str());
  if (lock_ >= 0) ::close(lock_);
  path_.clear();
  lock_ = -1;
}

}  // namespace hostfiles
