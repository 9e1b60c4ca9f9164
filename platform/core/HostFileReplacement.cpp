#include "HostFileReplacement.h"

#include "FileError.h"
#include "HostFileReplacementRecord.h"
#include "HostFileReplacementTemporaries.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace hostfiles {

namespace {

[[noreturn]] void FailWrite(const std::string& path, int err) {
  throw EInOutError(FileErrorText("Cannot write file", path, err));
}

// The file a path names once every symbolic link in its last component is
// followed (a link may point at a link, or at a file not yet created).
// Links in the folders above need no care: the folder is the same either way.
std::string ResolveLinks(const std::string& path) {
  std::filesystem::path current(path);
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current.string();
    std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
    const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
    if (n < 0) FailWrite(path, errno);
    link.resize(static_cast<size_t>(n));
    const std::filesystem::path next(link);
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  FailWrite(path, ELOOP);
}

// The mode a new file gets: rw-rw-rw- less the process's umask, as files
// that programs create get, so a user who shares a folder through its group
// (umask 002) makes files the group may save. The umask is read where the
// kernel shows it, at each new file (it may change while the program runs),
// since asking umask() for it would change it for every thread for a moment.
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  mode_t mask = 022;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0) mask = static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  return static_cast<mode_t>(0666 & ~mask);
}

// Writes the pieces to fd; small pieces are gathered in a buffer, large ones
// go out as they are. Returns 0 or the errno of the failed write.
int WritePieces(int fd, const std::vector<std::string_view>& pieces) {
  std::string buffer;
  constexpr size_t kBufferSize = 65536;
  for (const std::string_view piece : pieces) {
    if (buffer.size() + piece.size() <= kBufferSize) {
      buffer += piece;
      continue;
    }
    if (const int err = WriteAll(fd, buffer)) return err;
    buffer.clear();
    if (piece.size() <= kBufferSize) {
      buffer += piece;
    } else if (const int err = WriteAll(fd, piece)) {
      return err;
    }
  }
  return WriteAll(fd, buffer);
}

// One target on its way: where its content goes and the temporary holding
// it. The temporary is removed unless it was renamed.
class StagedFile {
 public:
  explicit StagedFile(const std::string& path) : path_(path), target_(ResolveLinks(path)) {
    const std::filesystem::path targetPath(target_);
    folder_ = targetPath.has_parent_path() ? targetPath.parent_path().string() : ".";
    name_ = targetPath.filename().string();
  }
  ~StagedFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty() && !keepTemporary_) ::unlink(temporary_.c_str());
  }
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  const std::string& Path() const { return path_; }
  const std::string& Folder() const { return folder_; }
  const std::string& Name() const { return name_; }
  ReplacementSetMember Member() const {
    return {std::filesystem::path(temporary_).filename().string(), name_, inode_};
  }
  // Once a set record names the temporary, it stays when this one fails,
  // for the record's set to be finished; unless no rename was done.
  void KeepTemporary(bool keep) { keepTemporary_ = keep; }

  void Write(const std::vector<std::string_view>& pieces) {
    // Renaming over a read-only file succeeds in a writable folder (and root
    // may write anything), so a file nobody may write to is refused here, as
    // writing it in place would be.
    struct stat old {};
    const bool replacing = ::stat(target_.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) FailWrite(path_, EISDIR);
    if (replacing && !S_ISREG(old.st_mode))
      throw EInOutError("Cannot write file " + PathText(path_) + ": it is not a regular file");
    if (replacing &&
        ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target_.c_str(), W_OK) != 0))
      FailWrite(path_, EACCES);

    const std::string temporary = (std::filesystem::path(folder_) / TemporaryName(name_)).string();
    // Owner only while the content is written: nobody else may open it
    // before it has the target's owner and mode.
    fd_ = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0) throw EInOutError(FileErrorText("Cannot create file", path_, errno));
    temporary_ = temporary;
    if (const int err = WritePieces(fd_, pieces)) FailWrite(path_, err);
    if (::fsync(fd_) != 0) FailWrite(path_, errno);
    struct stat made {};
    if (::fstat(fd_, &made) != 0) FailWrite(path_, errno);
    inode_ = static_cast<uint64_t>(made.st_ino);
    if (replacing) KeepOwnerAndGroup(old);
    if (::fchmod(fd_, replacing ? old.st_mode & 07777 : NewFileMode()) != 0) FailWrite(path_, errno);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) FailWrite(path_, errno);
  }

  // The replacement keeps owner, group and permissions. Only a process
  // allowed to give files away (root) can keep another user's ownership;
  // anyone else writes the file as its own. A member of the file's group
  // may still give it that group, so a folder shared through its group
  // stays the group's. Where neither can be kept (a writer allowed through
  // the permission for others, or a file system without owners), the file
  // becomes the writer's with the writer's group and keeps its old mode,
  // which still lets everybody do what they could before. Owner first: a
  // change of owner clears the set-id bits the mode then sets again.
  void KeepOwnerAndGroup(const struct stat& old) {
    if (::fchown(fd_, old.st_uid, old.st_gid) == 0) return;
    if (errno != EPERM) FailWrite(path_, errno);
    if (::fchown(fd_, static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM) FailWrite(path_, errno);
  }

  void Rename() {
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) FailWrite(path_, errno);
    temporary_.clear();
  }

 private:
  std::string path_;
  std::string target_;
  std::string folder_;
  std::string name_;
  std::string temporary_;  // empty before it is made and once renamed
  uint64_t inode_ = 0;
  bool keepTemporary_ = false;
  int fd_ = -1;
};

// Why a set cannot be finished, and what the user can do when the record
// itself is at fault: nothing can tell what it was meant to do.
std::string UnfinishedText(const UnfinishedSet& unfinished) {
  std::string text = std::string(unfinished.what()) + "; the files are left as they are";
  if (!unfinished.record.empty())
    text += "; removing " + PathText(unfinished.record) +
            " lets the program save again, leaving the data files as they are now";
  return text;
}

// Before anything is staged in the folder, a set a crash cut short there is
// finished (its record names the staged files) and the temporaries that
// killed writers left go, so they neither mix old and new files nor fill
// the disk the new temporaries need. A set that replaced one of the files
// about to be saved fails the save: its content was made from the file the
// set replaced, and writing it would mix the set's files with older ones.
void PrepareFolder(const std::vector<std::unique_ptr<StagedFile>>& staged) {
  const std::string& folder = staged.front()->Folder();
  FinishedSets finished;
  try {
    finished = FinishInterruptedSets(folder);
  } catch (const UnfinishedSet& unfinished) {
    throw EInOutError("Cannot write file " + PathText(staged.front()->Path()) +
                      ": an interrupted replacement in " + PathText(folder) +
                      " cannot be finished: " + UnfinishedText(unfinished));
  }
  for (const auto& file : staged)
    if (finished.replacedFiles.count(file->Name()))
      throw EInOutError("Cannot write file " + PathText(file->Path()) + ": an interrupted replacement in " +
                        PathText(folder) +
                        " was finished first and replaced it; the new content was made from the "
                        "file before that and is not saved");
  RemoveStaleTemporaries(folder, finished.runningTemporaries);
}

// Whether two folders are one, however they are spelled.
bool SameFolder(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return a == b;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

void ReplaceTogether(const std::vector<Replacement>& files) {
  if (files.empty()) return;
  std::vector<std::unique_ptr<StagedFile>> staged;
  staged.reserve(files.size());
  for (const Replacement& file : files) {
    staged.push_back(std::make_unique<StagedFile>(file.path));
    // The record lies beside the files and names them by name only, so it
    // can never name a file elsewhere.
    if (!SameFolder(staged.back()->Folder(), staged.front()->Folder()))
      throw EInOutError("Cannot write file " + PathText(file.path) + ": it is not in the folder of " +
                        PathText(staged.front()->Path()) + ", and files replaced together must be");
  }
  PrepareFolder(staged);
  for (size_t i = 0; i < files.size(); ++i) staged[i]->Write(files[i].pieces);
  // One rename is atomic by itself; several need the record, so that a set
  // a crash cuts short between them is finished later.
  ReplacementSetRecord record;
  if (staged.size() > 1) {
    std::vector<ReplacementSetMember> members;
    for (const auto& file : staged) members.push_back(file->Member());
    if (const int err = record.Write(staged.front()->Folder(), members))
      FailWrite(staged.front()->Path(), err);
    for (const auto& file : staged) file->KeepTemporary(true);
  }
  size_t renamed = 0;
  try {
    for (const auto& file : staged) {
      file->Rename();
      ++renamed;
    }
  } catch (const EInOutError&) {
    // Nothing renamed: nothing to finish, so neither the record nor the
    // staged files stay to make every later save in the folder fail. After
    // a rename the record stays, for the next replacement to finish.
    if (renamed == 0) {
      record.Remove();
      for (const auto& file : staged) file->KeepTemporary(false);
    }
    throw;
  }
  // Without this the renames themselves may be lost at a power cut; the
  // record then stays for the next replacement to finish.
  if (const int err = SyncFolder(staged.front()->Folder())) FailWrite(staged.front()->Path(), err);
  record.Remove();
}

void FinishInterruptedReplacements(const std::string& folder) {
  FinishedSets finished;
  try {
    finished = FinishInterruptedSets(folder);
  } catch (const UnfinishedSet& unfinished) {
    throw EInOutError("Cannot finish an interrupted replacement in " + PathText(folder) + ": " +
                      UnfinishedText(unfinished));
  }
  // What killed writers staged goes as before a save, so a start does not
  // leave a killed restore's copies on the disk until the next save.
  RemoveStaleTemporaries(folder, finished.runningTemporaries);
}

void FinishInterruptedReplacementsBeforeReading(const std::string& path) {
  try {
    const std::filesystem::path file(ResolveLinks(path));
    FinishInterruptedSets(file.has_parent_path() ? file.parent_path().string() : ".");
  } catch (const std::exception&) {
    // The read goes on; the next save in the folder reports what stops it.
  }
}

}  // namespace hostfiles
