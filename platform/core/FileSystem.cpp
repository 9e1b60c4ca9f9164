#include "FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

std::string ErrorText(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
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

  void WriteFileAtomically(const std::string& path, const std::string& content) override {
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::random_device rd;
    const std::string tempName =
        (folder / ("." + target.filename().string() + "." + std::to_string(rd()) + ".tmp")).string();

    const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) throw EInOutError(ErrorText("Cannot create file", path, errno));
    size_t done = 0;
    while (done < content.size()) {
      const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(fd);
        ::unlink(tempName.c_str());
        throw EInOutError(ErrorText("Cannot write file", path, err));
      }
      done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
      const int err = errno;
      ::unlink(tempName.c_str());
      throw EInOutError(ErrorText("Cannot write file", path, err));
    }
    // Keep the permissions of the file being replaced.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) ::chmod(tempName.c_str(), st.st_mode & 07777);
    if (::rename(tempName.c_str(), path.c_str()) != 0) {
      const int err = errno;
      ::unlink(tempName.c_str());
      throw EInOutError(ErrorText("Cannot write file", path, err));
    }
  }

  int64_t ModificationTime(const std::string& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  }

  bool DeleteFile(const std::string& path) override { return ::unlink(path.c_str()) == 0; }
};

}  // namespace

FileSystem* FileSystem::override_ = nullptr;

FileSystem& FileSystem::Host() {
  static HostFileSystem host;
  return host;
}

FileSystem& FileSystem::Default() { return override_ ? *override_ : Host(); }
