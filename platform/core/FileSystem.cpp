#include "FileSystem.h"

#include "HostFileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

std::string ErrorText(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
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
    if (n < 0) throw EInOutError(ErrorText("Cannot write file", path, errno));
    link.resize(static_cast<size_t>(n));
    const std::filesystem::path next(link);
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  throw EInOutError(ErrorText("Cannot write file", path, ELOOP));
}

// Temporaries of a target are named "." + its name + "." + the writing
// process's id + "." + a random number + ".tmp", in the target's folder, so
// a later write of the target can tell its own leftovers from the temporary
// of a write still running in another process.
struct TemporaryName {
  std::string folder;
  std::string prefix;  // "." + name + "."
  std::string path;
};

TemporaryName NewTemporaryName(const std::string& target) {
  const std::filesystem::path targetPath(target);
  TemporaryName temp;
  temp.folder = targetPath.has_parent_path() ? targetPath.parent_path().string() : ".";
  temp.prefix = "." + targetPath.filename().string() + ".";
  std::random_device rd;
  temp.path = (std::filesystem::path(temp.folder) /
               (temp.prefix + std::to_string(::getpid()) + "." + std::to_string(rd()) + ".tmp"))
                  .string();
  return temp;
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

// Makes a rename in the folder durable. Returns 0 or the errno.
int SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int err = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return err;
}

class HostFileSystem final : public FileSystem {
 public:
  bool FileExists(const std::string& path) override {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }

  bool DirectoryExists(const std::string& path) override {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }

  std::string ReadFile(const std::string& path) override {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw EInOutError(ErrorText("Cannot open file", path, errno));
    std::string content;
    // One allocation of the final size: growing a multi-megabyte string step by
    // step costs more than the read itself.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
      content.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(fd);
        throw EInOutError(ErrorText("Cannot read file", path, err));
      }
      if (n == 0) break;
      content.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
  }

  std::unique_ptr<FileBytes> ReadFileBytes(const std::string& path) override {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw EInOutError(ErrorText("Cannot open file", path, errno));
    struct stat st {};
    const size_t sizeHint =
        ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    auto bytes = FileBytes::ReadAll(fd, sizeHint);
    const int err = errno;
    ::close(fd);
    if (!bytes) throw EInOutError(ErrorText("Cannot read file", path, err));
    return bytes;
  }

  void WriteFileAtomically(const std::string& path, const std::string& content) override {
    WriteFileAtomicallyInPieces(path, {std::string_view(content)});
  }

  void WriteFileAtomicallyInPieces(const std::string& path,
                                   const std::vector<std::string_view>& pieces) override {
    // A data file that is a symbolic link is replaced at its target, in the
    // target's folder, so the link stays and points at the new content.
    const std::string target = ResolveLinks(path);
    // Renaming over a read-only file succeeds in a writable folder (and root
    // may write anything), so a file nobody may write to is refused here, as
    // writing it in place would be.
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (replacing &&
        ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0))
      throw EInOutError(ErrorText("Cannot write file", path, EACCES));

    const TemporaryName temp = NewTemporaryName(target);
    const int fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) throw EInOutError(ErrorText("Cannot create file", path, errno));
    const auto fail = [&](int err) {
      if (fd >= 0) ::close(fd);
      ::unlink(temp.path.c_str());
      throw EInOutError(ErrorText("Cannot write file", path, err));
    };
    // The replacement keeps owner, group and permissions. Only a process
    // allowed to give files away (root) can keep another user's ownership;
    // anyone else writes the file as its own, as writing it in place would
    // not, but the content is what matters.
    if (replacing) {
      if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) fail(errno);
      if (::fchmod(fd, old.st_mode & 07777) != 0) fail(errno);
    }
    const int err = WritePieces(fd, pieces);
    if (err != 0) fail(err);
    if (::fsync(fd) != 0) fail(errno);
    if (::close(fd) != 0) {
      const int closeErr = errno;
      ::unlink(temp.path.c_str());
      throw EInOutError(ErrorText("Cannot write file", path, closeErr));
    }
    if (::rename(temp.path.c_str(), target.c_str()) != 0) {
      const int renameErr = errno;
      ::unlink(temp.path.c_str());
      throw EInOutError(ErrorText("Cannot write file", path, renameErr));
    }
    // Without this the rename itself may be lost at a power cut.
    const int syncErr = SyncFolder(temp.folder);
    if (syncErr != 0) throw EInOutError(ErrorText("Cannot write file", path, syncErr));
    RemoveStaleTemporaries(temp.folder, temp.prefix);
  }

  int64_t ModificationTime(const std::string& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  }

  bool DeleteFile(const std::string& path) override { return ::unlink(path.c_str()) == 0; }

  bool MakeDirectory(const std::string& path) override { return hostfiles::MakeDirectory(path); }
  bool SameFile(const std::string& a, const std::string& b) override { return hostfiles::SameFile(a, b); }
  void ReplaceFilesTogether(const std::vector<FileReplacement>& files) override {
    hostfiles::ReplaceFilesTogether(files);
  }
};

}  // namespace

std::unique_ptr<FileBytes> FileSystem::ReadFileBytes(const std::string& path) {
  return FileBytes::FromString(ReadFile(path));
}

void FileSystem::WriteFileAtomicallyInPieces(const std::string& path,
                                             const std::vector<std::string_view>& pieces) {
  std::string content;
  size_t size = 0;
  for (const auto piece : pieces) size += piece.size();
  content.reserve(size);
  for (const auto piece : pieces) content += piece;
  WriteFileAtomically(path, content);
}

bool FileSystem::MakeDirectory(const std::string&) { return false; }

bool FileSystem::SameFile(const std::string& a, const std::string& b) { return a == b && FileExists(a); }

void FileSystem::ReplaceFilesTogether(const std::vector<FileReplacement>& files) {
  for (const FileReplacement& file : files) WriteFileAtomically(file.path, file.content);
}

FileSystem* FileSystem::override_ = nullptr;

FileSystem& FileSystem::Host() {
  static HostFileSystem host;
  return host;
}

FileSystem& FileSystem::Default() { return override_ ? *override_ : Host(); }
