#include "HostFileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>

namespace hostfiles {

namespace {

[[noreturn]] void Fail(const std::string& path, int err) {
  throw EInOutError("Cannot write file " + path + ": " + std::strerror(err));
}

// A data file that is a symbolic link is replaced at its target, so the
// link stays a link.
std::string ResolvedTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// One target staged: its resolved path and the written temporary beside it.
struct Staged {
  std::string target;
  std::string temporary;
};

// Removes the staged temporaries unless every rename went through.
class StagedFiles {
 public:
  ~StagedFiles() {
    for (const Staged& s : staged_)
      if (!s.temporary.empty()) ::unlink(s.temporary.c_str());
  }
  void Add(Staged s) { staged_.push_back(std::move(s)); }
  std::vector<Staged>& All() { return staged_; }

 private:
  std::vector<Staged> staged_;
};

void WriteAll(int fd, const std::string& content, const std::string& path, const std::string& temporary) {
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      ::unlink(temporary.c_str());
      Fail(path, err);
    }
    done += static_cast<size_t>(n);
  }
}

Staged Stage(const std::string& path, const std::string& content) {
  const std::string target = ResolvedTarget(path);
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) Fail(path, EISDIR);
  // Renaming over a read-only file would succeed in a writable folder.
  if (exists && ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0))
    Fail(path, EACCES);

  const std::filesystem::path targetPath(target);
  const std::filesystem::path folder = targetPath.has_parent_path() ? targetPath.parent_path() : ".";
  std::random_device rd;
  const std::string temporary =
      (folder / ("." + targetPath.filename().string() + "." + std::to_string(rd()) + ".tmp")).string();
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) Fail(path, errno);
  WriteAll(fd, content, path, temporary);
  if (exists) {
    // Owner and permissions of the file being replaced are kept; the owner
    // only where the process may give it, else the file stays ours.
    const bool ownerKept = ::fchown(fd, st.st_uid, st.st_gid) == 0;
    static_cast<void>(ownerKept);
    ::fchmod(fd, st.st_mode & 07777);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int err = errno;
    ::unlink(temporary.c_str());
    Fail(path, err);
  }
  return {target, temporary};
}

void SyncFolder(const std::string& target) {
  const std::filesystem::path p(target);
  const std::string folder = p.has_parent_path() ? p.parent_path().string() : ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool MakeDirectory(const std::string& path) { return ::mkdir(path.c_str(), 0777) == 0; }

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

void ReplaceFilesTogether(const std::vector<FileSystem::FileReplacement>& files) {
  StagedFiles staged;
  for (const FileSystem::FileReplacement& file : files) staged.Add(Stage(file.path, file.content));
  std::set<std::string> targets;
  for (size_t i = 0; i < staged.All().size(); ++i) {
    Staged& s = staged.All()[i];
    if (::rename(s.temporary.c_str(), s.target.c_str()) != 0) Fail(files[i].path, errno);
    s.temporary.clear();  // renamed: nothing left to remove
    targets.insert(s.target);
  }
  for (const std::string& target : targets) SyncFolder(target);
}

}  // namespace hostfiles
