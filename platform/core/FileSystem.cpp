/*
 * Implements FileSystem on the host with POSIX calls and gives the base class the fallbacks a
 * test's file system inherits. Both read paths open through OpenForReading, which first finishes
 * any interrupted set of replacements in the file's folder and accepts only a regular file.
 * ReadFile gathers the content in a string; ReadFileBytes hands the descriptor to
 * FileBytes::ReadAll. Every host write, of one file or several, goes through
 * hostfiles::ReplaceTogether. Default() returns the file system a ScopedFileSystem installed, else
 * the single HostFileSystem.
 */
#include "FileSystem.h"

#include "HostFileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>

namespace {

// Opens a file to read it whole: never blocks (a FIFO in its place would
// stop the program for good) and takes only a regular file, whose size is
// then in st. A set of files a kill cut short in its folder is finished
// first, so what is read is the file as the set leaves it.
int OpenForReading(const std::string& path, struct stat& st) {
  hostfiles::FinishInterruptedReplacementsBeforeReading(path);
  // O_NONBLOCK keeps open from waiting for a writer when the path is a FIFO; O_CLOEXEC keeps the
  // descriptor out of programs the process starts.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw EInOutError(FileErrorText("Cannot open file", path, errno));
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    throw EInOutError(FileErrorText("Cannot read file", path, err));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw EInOutError("Cannot read file " + PathText(path) + ": it is not a regular file");
  }
  return fd;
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

  bool PathExists(const std::string& path) override {
    struct stat st {};
    // Any stat failure other than ENOENT, such as EACCES on a folder along the way, counts as
    // something being there.
    return ::stat(path.c_str(), &st) == 0 || errno != ENOENT;
  }

  std::string ReadFile(const std::string& path) override {
    struct stat st {};
    const int fd = OpenForReading(path, st);
    std::string content;
    // One allocation of the final size: growing a multi-megabyte string step by
    // step costs more than the read itself. A file larger than the memory the
    // program can have fails as a read, naming the file.
    try {
      // st_size is only a hint: the loop below reads to end of file, so a file that grew meanwhile
      // still comes back whole.
      if (st.st_size > 0) content.reserve(static_cast<size_t>(st.st_size));
    } catch (const std::exception&) {
      ::close(fd);
      throw EInOutError(FileErrorText("Cannot read file", path, ENOMEM));
    }
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0) {
        // A read interrupted by a signal is retried.
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(fd);
        throw EInOutError(FileErrorText("Cannot read file", path, err));
      }
      if (n == 0) break;
      content.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
  }

  std::unique_ptr<FileBytes> ReadFileBytes(const std::string& path) override {
    struct stat st {};
    const int fd = OpenForReading(path, st);
    // A size of zero or less gives hint 0, which sends ReadAll to the string path.
    const size_t sizeHint = st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    auto bytes = FileBytes::ReadAll(fd, sizeHint);
    // errno is saved before close, which may overwrite it.
    const int err = errno;
    ::close(fd);
    if (!bytes) throw EInOutError(FileErrorText("Cannot read file", path, err));
    return bytes;
  }

  void WriteFileAtomically(const std::string& path, const std::string& content) override {
    WriteFileAtomicallyInPieces(path, {std::string_view(content)});
  }

  void WriteFileAtomicallyInPieces(const std::string& path,
                                   const std::vector<std::string_view>& pieces) override {
    hostfiles::ReplaceTogether({{path, pieces}});
  }

  int64_t ModificationTime(const std::string& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    // Nanoseconds since the epoch: 1 s and 5 ns give 1000000005.
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  }

  // False on failure; errno is left as unlink set it.
  bool DeleteFile(const std::string& path) override { return ::unlink(path.c_str()) == 0; }

  // The mode 0777 is reduced by the process umask; an existing directory makes mkdir fail and
  // gives false.
  bool MakeDirectory(const std::string& path) override { return ::mkdir(path.c_str(), 0777) == 0; }

  bool SameFile(const std::string& a, const std::string& b) override {
    struct stat sa {
    }, sb{};
    // False when either path is missing; otherwise equal device and inode mean one file.
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
  }

  void ReplaceFilesTogether(const std::vector<FileReplacement>& files) override {
    std::vector<hostfiles::Replacement> replacements;
    replacements.reserve(files.size());
    for (const FileReplacement& file : files)
      replacements.push_back({file.path, {std::string_view(file.content)}});
    hostfiles::ReplaceTogether(replacements);
  }

  void FinishInterruptedReplacements(const std::string& folder) override {
    hostfiles::FinishInterruptedReplacements(folder);
  }
};

}  // namespace

// The default reads the whole string, then wraps it; no huge-page mapping is involved.
std::unique_ptr<FileBytes> FileSystem::ReadFileBytes(const std::string& path) {
  return FileBytes::FromString(ReadFile(path));
}

void FileSystem::WriteFileAtomicallyInPieces(const std::string& path,
                                             const std::vector<std::string_view>& pieces) {
  std::string content;
  size_t size = 0;
  // The total is summed first so the joined content is allocated once.
  for (const auto piece : pieces) size += piece.size();
  content.reserve(size);
  for (const auto piece : pieces) content += piece;
  WriteFileAtomically(path, content);
}

bool FileSystem::PathExists(const std::string& path) { return FileExists(path) || DirectoryExists(path); }

bool FileSystem::MakeDirectory(const std::string&) { return false; }

// Only equal texts of an existing file match; another spelling of the same file does not.
bool FileSystem::SameFile(const std::string& a, const std::string& b) { return a == b && FileExists(a); }

void FileSystem::ReplaceFilesTogether(const std::vector<FileReplacement>& files) {
  // Each file is replaced on its own, so when a later write throws, the earlier files stay
  // replaced.
  for (const FileReplacement& file : files) WriteFileAtomically(file.path, file.content);
}

void FileSystem::FinishInterruptedReplacements(const std::string&) {}

FileSystem* FileSystem::override_ = nullptr;

FileSystem& FileSystem::Host() {
  static HostFileSystem host;
  return host;
}

// override_ is set and restored by ScopedFileSystem.
FileSystem& FileSystem::Default() { return override_ ? *override_ : Host(); }
