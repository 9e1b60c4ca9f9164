#include "HostFileReplacement.h"

#include "FileError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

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

// The mode a new file gets: rw-r--r-- less the process's umask, read where
// the kernel shows it, since asking umask() for it would change it for every
// thread for a moment.
mode_t NewFileMode() {
  static const mode_t mode = [] {
    std::ifstream status("/proc/self/status");
    std::string line;
    mode_t mask = 022;
    while (std::getline(status, line))
      if (line.rfind("Umask:", 0) == 0)
        mask = static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    return static_cast<mode_t>(0644 & ~mask);
  }();
  return mode;
}

// Writes the pieces to fd; small pieces are gathered in a buffer, large ones
// go out as they are. Returns 0 or the errno of the failed write.
int WritePieces(int fd, const std::vector<std::string_view>& pieces) {
  const auto writeAll = [fd](const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
      const ssize_t n = ::write(fd, data + done, size - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      done += static_cast<size_t>(n);
    }
    return 0;
  };
  std::string buffer;
  constexpr size_t kBufferSize = 65536;
  for (const std::string_view piece : pieces) {
    if (buffer.size() + piece.size() <= kBufferSize) {
      buffer += piece;
      continue;
    }
    if (const int err = writeAll(buffer.data(), buffer.size())) return err;
    buffer.clear();
    if (piece.size() <= kBufferSize) {
      buffer += piece;
    } else if (const int err = writeAll(piece.data(), piece.size())) {
      return err;
    }
  }
  return writeAll(buffer.data(), buffer.size());
}

// Makes the renames in the folder durable. Returns 0 or the errno.
int SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int err = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return err;
}

// Removes the temporaries of prefix's target that a crashed process left:
// those whose process no longer runs. Failures are ignored; the next write
// tries again.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0)
      continue;
    const std::string rest = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    const size_t dot = rest.find('.');
    if (dot == std::string::npos || dot == 0 || dot > 9 || dot + 1 == rest.size() ||
        rest.find_first_not_of("0123456789.") != std::string::npos ||
        rest.find('.', dot + 1) != std::string::npos)
      continue;
    const pid_t pid = static_cast<pid_t>(std::stol(rest.substr(0, dot)));
    if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH) ::unlink(entry.path().c_str());
  }
}

// One target on its way: where its content goes and the temporary holding
// it. The temporary is removed unless it was renamed.
class StagedFile {
 public:
  explicit StagedFile(const std::string& path) : path_(path), target_(ResolveLinks(path)) {
    const std::filesystem::path targetPath(target_);
    folder_ = targetPath.has_parent_path() ? targetPath.parent_path().string() : ".";
    prefix_ = "." + targetPath.filename().string() + ".";
  }
  ~StagedFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
  }
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  const std::string& Path() const { return path_; }
  const std::string& Folder() const { return folder_; }
  const std::string& Prefix() const { return prefix_; }

  void Write(const std::vector<std::string_view>& pieces) {
    // Renaming over a read-only file succeeds in a writable folder (and root
    // may write anything), so a file nobody may write to is refused here, as
    // writing it in place would be.
    struct stat old {};
    const bool replacing = ::stat(target_.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) FailWrite(path_, S_ISDIR(old.st_mode) ? EISDIR : EPERM);
    if (replacing &&
        ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target_.c_str(), W_OK) != 0))
      FailWrite(path_, EACCES);

    std::random_device random;
    const std::string name = prefix_ + std::to_string(::getpid()) + "." + std::to_string(random()) + ".tmp";
    const std::string temporary = (std::filesystem::path(folder_) / name).string();
    // Owner only while the content is written: nobody else may open it
    // before it has the target's owner and mode.
    fd_ = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0) throw EInOutError(FileErrorText("Cannot create file", path_, errno));
    temporary_ = temporary;
    if (const int err = WritePieces(fd_, pieces)) FailWrite(path_, err);
    if (::fsync(fd_) != 0) FailWrite(path_, errno);
    // The replacement keeps owner, group and permissions. Only a process
    // allowed to give files away (root) can keep another user's ownership;
    // anyone else writes the file as its own, as writing it in place would
    // not, but the content is what matters. Owner first: a change of owner
    // clears the set-id bits the mode then sets again.
    if (replacing && ::fchown(fd_, old.st_uid, old.st_gid) != 0 && errno != EPERM) FailWrite(path_, errno);
    if (::fchmod(fd_, replacing ? old.st_mode & 07777 : NewFileMode()) != 0) FailWrite(path_, errno);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) FailWrite(path_, errno);
  }

  void Rename() {
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) FailWrite(path_, errno);
    temporary_.clear();
  }

 private:
  std::string path_;
  std::string target_;
  std::string folder_;
  std::string prefix_;
  std::string temporary_;  // empty before it is made and once renamed
  int fd_ = -1;
};

}  // namespace

void ReplaceTogether(const std::vector<Replacement>& files) {
  std::vector<std::unique_ptr<StagedFile>> staged;
  staged.reserve(files.size());
  for (const Replacement& file : files) {
    staged.push_back(std::make_unique<StagedFile>(file.path));
    staged.back()->Write(file.pieces);
  }
  for (const auto& file : staged) file->Rename();
  // Without this the renames themselves may be lost at a power cut. Every
  // folder is synced even after one failed; the first failure is reported.
  std::vector<std::string> synced;
  const StagedFile* failed = nullptr;
  int failure = 0;
  for (const auto& file : staged) {
    if (std::find(synced.begin(), synced.end(), file->Folder()) != synced.end()) continue;
    synced.push_back(file->Folder());
    if (const int err = SyncFolder(file->Folder()); err != 0 && !failed) {
      failed = file.get();
      failure = err;
    }
  }
  for (const auto& file : staged) RemoveStaleTemporaries(file->Folder(), file->Prefix());
  if (failed) FailWrite(failed->Path(), failure);
}

}  // namespace hostfiles
