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

  void WriteFileAtomically(const std::string& path, const std::string& content) override {
    WriteFileAtomicallyInPieces(path, {std::string_view(content)});
  }

  void WriteFileAtomicallyInPieces(const std::string& path,
                                   const std::vector<std::string_view>& pieces) override {
    // Renaming over a read-only file succeeds in a writable folder (and root
    // may write anything), so a file nobody may write to is refused here, as
    // writing it in place would be.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)) {
      throw EInOutError(ErrorText("Cannot write file", path, EACCES));
    }
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::random_device rd;
    const std::string tempName =
        (folder / ("." + target.filename().string() + "." + std::to_string(rd()) + ".tmp")).string();

    const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) throw EInOutError(ErrorText("Cannot create file", path, errno));
    const auto writeAll = [&](const char* data, size_t size) {
      size_t done = 0;
      while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
          if (errno == EINTR) continue;
          const int err = errno;
          ::close(fd);
          ::unlink(tempName.c_str());
          throw EInOutError(ErrorText("Cannot write file", path, err));
        }
        done += static_cast<size_t>(n);
      }
    };
    // Small pieces are gathered in a buffer; large ones go out as they are.
    std::string buffer;
    constexpr size_t kBufferSize = 65536;
    for (const std::string_view piece : pieces) {
      if (buffer.size() + piece.size() <= kBufferSize) {
        buffer += piece;
        continue;
      }
      writeAll(buffer.data(), buffer.size());
      buffer.clear();
      if (piece.size() <= kBufferSize) {
        buffer += piece;
      } else {
        writeAll(piece.data(), piece.size());
      }
    }
    writeAll(buffer.data(), buffer.size());
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
      const int err = errno;
      ::unlink(tempName.c_str());
      throw EInOutError(ErrorText("Cannot write file", path, err));
    }
    // Keep the permissions of the file being replaced.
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

void FileSystem::WriteFileAtomicallyInPieces(const std::string& path,
                                             const std::vector<std::string_view>& pieces) {
  std::string content;
  size_t size = 0;
  for (const auto piece : pieces) size += piece.size();
  content.reserve(size);
  for (const auto piece : pieces) content += piece;
  WriteFileAtomically(path, content);
}

FileSystem* FileSystem::override_ = nullptr;

FileSystem& FileSystem::Host() {
  static HostFileSystem host;
  return host;
}

FileSystem& FileSystem::Default() { return override_ ? *override_ : Host(); }
