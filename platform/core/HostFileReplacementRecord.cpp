#include "HostFileReplacementRecord.h"

#include "FileError.h"
#include "HostFileReplacementTemporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace hostfiles {

namespace {

constexpr char kHeader[] = "hostfiles replacement set 1\n";
constexpr char kEnd[] = "end\n";
constexpr std::string_view kRecordName = "replace-set";
constexpr std::string_view kRecordEnd = ".set";

std::string FolderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? "." : parent.string();
}

std::string InFolder(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

// A path as the record in folder keeps it, and back.
std::string PathForRecord(const std::string& folder, const std::string& path) {
  if (FolderOf(path) == folder) return std::filesystem::path(path).filename().string();
  return std::filesystem::absolute(path).string();
}
std::string PathFromRecord(const std::string& folder, const std::string& kept) {
  return kept.find('/') == std::string::npos ? InFolder(folder, kept) : kept;
}

// The folders of the set's files, each once, in the order of the files.
std::vector<std::string> FoldersOf(const std::vector<SetMember>& members) {
  std::vector<std::string> folders;
  for (const SetMember& member : members) {
    const std::string folder = FolderOf(member.target);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  return folders;
}

bool IsRecordName(const std::string& name) {
  const std::string start = "." + std::string(kRecordName) + ".";
  if (name.size() <= start.size() + kRecordEnd.size() || name.compare(0, start.size(), start) != 0 ||
      name.compare(name.size() - kRecordEnd.size(), kRecordEnd.size(), kRecordEnd) != 0)
    return false;
  return ParseTemporaryName(name.substr(0, name.size() - kRecordEnd.size()) + ".tmp").has_value();
}

bool ReadAll(int fd, std::string& text) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    text.append(buffer, static_cast<size_t>(n));
  }
}

// Reads "<digits><separator>" at pos.
bool ReadNumber(const std::string& text, size_t& pos, char separator, uint64_t& value) {
  const size_t end = text.find(separator, pos);
  if (end == std::string::npos || end == pos || end - pos > 20) return false;
  value = 0;
  for (size_t i = pos; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + static_cast<uint64_t>(text[i] - '0');
  }
  pos = end + 1;
  return true;
}

// Reads "<length>:<bytes><separator>" at pos.
bool ReadPath(const std::string& text, size_t& pos, char separator, std::string& path) {
  uint64_t length = 0;
  if (!ReadNumber(text, pos, ':', length) || length == 0 || length > text.size() - pos ||
      text.size() - pos - length < 1 || text[pos + length] != separator)
    return false;
  path = text.substr(pos, length);
  pos += length + 1;
  return path.find('\0') == std::string::npos;
}

enum class MemberState { Renamed, Staged, Missing };

MemberState StateOf(const SetMember& member) {
  struct stat st {};
  if (::lstat(member.temporary.c_str(), &st) == 0)
    return S_ISREG(st.st_mode) && st.st_ino == member.inode ? MemberState::Staged : MemberState::Missing;
  return ::lstat(member.target.c_str(), &st) == 0 && st.st_ino == member.inode ? MemberState::Renamed
                                                                               : MemberState::Missing;
}

// Whether the writer of the record open as fd is gone: a writer holds its
// copies locked while it works. Where the file system has no locks, the
// record's name tells, as a temporary's does.
bool WriterOfRecordIsGone(int fd, const std::string& name) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno == EWOULDBLOCK || errno == EINTR) return false;
  struct stat st {};
  const auto writer = ParseTemporaryName(name.substr(0, name.size() - kRecordEnd.size()) + ".tmp");
  return writer && ::fstat(fd, &st) == 0 && WriterIsGone(*writer, OwnWriterToken(), st.st_mtime);
}

// Finishes the set of the record whose writer is gone.
void FinishSet(const std::string& recordName, const std::vector<SetMember>& members) {
  for (const SetMember& member : members)
    if (StateOf(member) == MemberState::Missing)
      throw UnfinishedSet("the record " + recordName + " names the staged file " +
                          PathText(member.temporary) + " of " + PathText(member.target) +
                          ", which is missing");
  for (const SetMember& member : members) {
    if (::rename(member.temporary.c_str(), member.target.c_str()) == 0) continue;
    // Renamed before the writer was killed, or by another process that
    // finished the same set first.
    const int err = errno;
    if (err != ENOENT || StateOf(member) != MemberState::Renamed)
      throw EInOutError(FileErrorText("Cannot write file", member.target, err));
  }
  const std::vector<std::string> folders = FoldersOf(members);
  for (const std::string& each : folders)
    if (const int err = SyncFolder(each))
      throw EInOutError(FileErrorText("Cannot write file", InFolder(each, recordName), err));
  for (const std::string& each : folders) ::unlink(InFolder(each, recordName).c_str());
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

std::string FormatSetRecord(const std::string& folder, const std::vector<SetMember>& members) {
  std::string text = kHeader + std::to_string(members.size()) + "\n";
  for (const SetMember& member : members) {
    const std::string temporary = PathForRecord(folder, member.temporary);
    const std::string target = PathForRecord(folder, member.target);
    text += std::to_string(member.inode) + " " + std::to_string(temporary.size()) + ":" + temporary + " " +
            std::to_string(target.size()) + ":" + target + "\n";
  }
  return text + kEnd;
}

bool ParseSetRecord(const std::string& folder, const std::string& text, std::vector<SetMember>& members) {
  members.clear();
  const std::string header = kHeader;
  if (text.compare(0, header.size(), header) != 0) return false;
  size_t pos = header.size();
  uint64_t count = 0;
  if (!ReadNumber(text, pos, '\n', count) || count == 0 || count > text.size()) return false;
  for (uint64_t i = 0; i < count; ++i) {
    SetMember member;
    std::string temporary, target;
    if (!ReadNumber(text, pos, ' ', member.inode) || !ReadPath(text, pos, ' ', temporary) ||
        !ReadPath(text, pos, '\n', target))
      return false;
    member.temporary = PathFromRecord(folder, temporary);
    member.target = PathFromRecord(folder, target);
    members.push_back(std::move(member));
  }
  return text.compare(pos, std::string::npos, kEnd) == 0;
}

SetRecord::~SetRecord() {
  for (const int fd : locks_) ::close(fd);
}

int SetRecord::Write(const std::vector<SetMember>& members) {
  const std::string temporaryName = TemporaryName(kRecordName);
  const std::string name =
      temporaryName.substr(0, temporaryName.size() - std::strlen(".tmp")) + std::string(kRecordEnd);
  const std::vector<std::string> folders = FoldersOf(members);
  for (const std::string& folder : folders) {
    const std::string temporary = InFolder(folder, temporaryName);
    const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      const int err = errno;
      Remove();
      return err;
    }
    // Readable by everyone who may enter the folder (it names files they
    // see anyway), so another user sharing the folder can finish the set.
    int err = WriteAll(fd, FormatSetRecord(folder, members));
    // A file system without locks refuses the lock; the record's name then
    // tells whether its writer is gone.
    if (!err) ::flock(fd, LOCK_EX);
    if (!err && (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0 ||
                 ::rename(temporary.c_str(), InFolder(folder, name).c_str()) != 0))
      err = errno;
    if (err) {
      ::unlink(temporary.c_str());
      ::close(fd);
      Remove();
      return err;
    }
    copies_.push_back(InFolder(folder, name));
    locks_.push_back(fd);
  }
  for (const std::string& folder : folders)
    if (const int err = SyncFolder(folder)) {
      Remove();
      return err;
    }
  return 0;
}

void SetRecord::Remove() {
  for (const std::string& copy : copies_) ::unlink(copy.c_str());
  for (const int fd : locks_) ::close(fd);
  copies_.clear();
  locks_.clear();
}

std::set<std::string> FinishInterruptedSets(const std::string& folder) {
  std::set<std::string> named;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!IsRecordName(name)) continue;
    const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
      if (errno == ENOENT) continue;  // finished meanwhile
      throw UnfinishedSet("the record " + name + " cannot be read (" + std::strerror(errno) + ")");
    }
    const bool writerGone = WriterOfRecordIsGone(fd, name);
    struct stat held {
    }, current{};
    std::string text;
    std::vector<SetMember> members;
    const bool stillThere = ::fstat(fd, &held) == 0 && ::lstat(entry.path().c_str(), &current) == 0 &&
                            held.st_ino == current.st_ino;
    const bool whole = stillThere && ReadAll(fd, text) && ParseSetRecord(folder, text, members);
    try {
      if (writerGone && stillThere && !whole) throw UnfinishedSet("the record " + name + " cannot be read");
      if (writerGone && stillThere) FinishSet(name, members);
    } catch (...) {
      ::close(fd);
      throw;
    }
    ::close(fd);
    if (!writerGone)
      for (const SetMember& member : members)
        named.insert(std::filesystem::path(member.temporary).filename().string());
  }
  return named;
}

}  // namespace hostfiles
