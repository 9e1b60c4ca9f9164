// The host side of FileSystem's streamed files, directory creation and disk
// space: POSIX descriptors, mkdir and statvfs.
#include "FileSystem.h"
#include "Stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Owns the descriptor it is given and closes it when destroyed; every error it throws names the
// path given at open.
class HostFileStream final : public TStream {
 public:
  HostFileStream(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~HostFileStream() override { ::close(fd_); }
  HostFileStream(const HostFileStream&) = delete;
  HostFileStream& operator=(const HostFileStream&) = delete;

  int32_t Read(void* buffer, int32_t count) override {
    int32_t done = 0;
    // Loops over short reads and EINTR; returns fewer than count only at end of file, and 0 there.
    while (done < count) {
      const ssize_t n = ::read(fd_, static_cast<char*>(buffer) + done, static_cast<size_t>(count - done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw EInOutError(FileErrorText("Cannot read file", path_, errno));
      if (n == 0) break;
      done += static_cast<int32_t>(n);
    }
    return done;
  }

  // A disk that fills up midway gives the count written so far; an error
  // before any byte is written is thrown.
  int32_t Write(const void* buffer, int32_t count) override {
    int32_t done = 0;
    while (done < count) {
      const ssize_t n =
          ::write(fd_, static_cast<const char*>(buffer) + done, static_cast<size_t>(count - done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        if (done > 0) break;
        throw EInOutError(FileErrorText("Cannot write file", path_, errno));
      }
      done += static_cast<int32_t>(n);
    }
    return done;
  }

  int64_t Seek(int64_t offset, TSeekOrigin origin) override {
    // soEnd, and any origin other than the first two, maps to SEEK_END.
    const int whence = origin == TSeekOrigin::soBeginning ? SEEK_SET
                       : origin == TSeekOrigin::soCurrent ? SEEK_CUR
                                                          : SEEK_END;
    const off_t at = ::lseek(fd_, static_cast<off_t>(offset), whence);
    if (at < 0) throw EInOutError(FileErrorText("Cannot seek in file", path_, errno));
    return static_cast<int64_t>(at);
  }

 private:
  const int fd_;
  const std::string path_;
};

}  // namespace

std::unique_ptr<TStream> FileSystem::OpenStream(const std::string& path, StreamMode mode) {
  int flags = O_CLOEXEC;
  switch (mode) {
    case StreamMode::ReadShared:
      flags |= O_RDONLY;
      break;
    case StreamMode::Write:
      flags |= O_WRONLY;
      break;
    case StreamMode::Create:
      flags |= O_WRONLY | O_CREAT | O_TRUNC;
      break;
  }
  // The 0644 mode applies only with O_CREAT and is narrowed by the process umask; Create truncates
  // an existing file.
  const int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) {
    throw EInOutError(
        FileErrorText(mode == StreamMode::Create ? "Cannot create file" : "Cannot open file", path, errno));
  }
  struct stat st {};
  // A directory opens read-only without error, so it is refused here with EISDIR.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw EInOutError(FileErrorText("Cannot open file", path, EISDIR));
  }
  return std::make_unique<HostFileStream>(fd, path);
}

// Returns false when the directory already exists or its parent is missing; 0777 is narrowed by
// the umask.
bool FileSystem::CreateOneDirectory(const std::string& path) { return ::mkdir(path.c_str(), 0777) == 0; }

bool FileSystem::DiskSpace(const std::string& path, uint64_t& freeBytes, uint64_t& totalBytes) {
  struct statvfs vfs {};
  if (path.empty() || ::statvfs(path.c_str(), &vfs) != 0) return false;
  // f_bavail counts only blocks open to unprivileged users; 1000 such blocks of 4096 bytes give
  // 4096000 free bytes.
  freeBytes = static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
  totalBytes = static_cast<uint64_t>(vfs.f_blocks) * vfs.f_frsize;
  return true;
}
