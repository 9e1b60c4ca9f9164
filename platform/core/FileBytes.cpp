#include "FileBytes.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
constexpr size_t kSmallPage = 4096;
// Below this a file is read into a string: a huge page would be mostly empty.
constexpr size_t kMappedFrom = 2 * kHugePage;
// From this size a file is read in parts by several threads.
constexpr size_t kReadInPartsFrom = 8 * kHugePage;

size_t RoundUp(size_t n, size_t to) { return (n + to - 1) / to * to; }

class StringBytes final : public FileBytes {
 public:
  explicit StringBytes(std::string content) : content_(std::move(content)) {
    data_ = content_.data();
    size_ = content_.size();
  }

 private:
  std::string content_;
};

// Anonymous memory starting on a huge-page boundary and advised for huge
// pages; only the 2 MiB blocks wholly inside it can get one, so the tail past
// the last boundary stays in small pages and no memory is spent past the end.
class MappedBytes final : public FileBytes {
 public:
  ~MappedBytes() override {
    if (base_) ::munmap(base_, capacity_);
  }

  // False with errno set when no memory could be mapped.
  bool Reserve(size_t bytes) {
    const size_t length = RoundUp(bytes, kSmallPage);
    void* raw =
        ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return false;
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = RoundUp(start, kHugePage);
    if (aligned > start) ::munmap(raw, aligned - start);
    const size_t tail = start + length + kHugePage - (aligned + length);
    if (tail > 0) ::munmap(reinterpret_cast<char*>(aligned + length), tail);
    base_ = reinterpret_cast<char*>(aligned);
    capacity_ = length;
    ::madvise(base_, capacity_, MADV_HUGEPAGE);  // a hint; without huge pages it simply has no effect
    data_ = base_;
    return true;
  }

  // Room for at least bytes; the content moves when it must.
  bool Grow(size_t bytes) {
    const size_t length = RoundUp(bytes, kSmallPage);
    void* moved = ::mremap(base_, capacity_, length, MREMAP_MAYMOVE);
    if (moved == MAP_FAILED) return false;
    base_ = static_cast<char*>(moved);
    capacity_ = length;
    data_ = base_;
    return true;
  }

  char* End() { return base_ + size_; }
  size_t Room() const { return capacity_ - size_; }
  void Added(size_t n) { size_ += n; }

 private:
  char* base_ = nullptr;
  size_t capacity_ = 0;
};

// read() that retries when interrupted; -1 with errno on failure.
ssize_t ReadSome(int fd, char* into, size_t n) {
  for (;;) {
    const ssize_t got = ::read(fd, into, n);
    if (got >= 0 || errno != EINTR) return got;
  }
}

// pread() of n bytes at offset into into, to the end of the file; the bytes
// read, or -1 with errno on failure.
ssize_t ReadAt(int fd, char* into, size_t n, size_t offset) {
  size_t done = 0;
  while (done < n) {
    const ssize_t got = ::pread(fd, into + done, n - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

// Reads the first size bytes of the file into to, in parts that helper
// threads read side by side: most of a large read is the kernel clearing the
// fresh pages and copying into them, work that several cores share. True
// when every part was read whole; false (errno set on a failure) when a read
// failed or the file was shorter, and the caller reads it again in one piece.
bool ReadInParts(int fd, char* to, size_t size) {
  constexpr size_t kParts = 3;
  const size_t part = RoundUp((size + kParts - 1) / kParts, kHugePage);
  struct Part {
    size_t offset = 0;
    size_t size = 0;
    ssize_t got = 0;
    int error = 0;
  } parts[kParts];
  const auto read = [fd, to](Part& p) {
    p.got = ReadAt(fd, to + p.offset, p.size, p.offset);
    p.error = p.got < 0 ? errno : 0;
  };
  std::vector<std::thread> helpers;
  helpers.reserve(kParts - 1);  // no allocation while threads run
  for (size_t k = 0; k < kParts && k * part < size; ++k) {
    parts[k].offset = k * part;
    parts[k].size = std::min(part, size - k * part);
    if (k == 0) continue;
    try {
      helpers.emplace_back(read, std::ref(parts[k]));
    } catch (const std::system_error&) {
      read(parts[k]);  // no thread to spare: read it here
    }
  }
  read(parts[0]);
  for (std::thread& helper : helpers) helper.join();
  for (const Part& p : parts) {
    if (p.got < 0) {
      errno = p.error;
      return false;
    }
    if (static_cast<size_t>(p.got) != p.size) return false;
  }
  return true;
}

// A file larger than the memory the program can have (a sparse file of many
// gigabytes) is a read that fails with ENOMEM, not an exception that names
// no file.
std::unique_ptr<FileBytes> ReadIntoString(int fd, size_t sizeHint) {
  try {
    std::string content;
    content.reserve(sizeHint);
    char buffer[65536];
    for (;;) {
      const ssize_t n = ReadSome(fd, buffer, sizeof buffer);
      if (n < 0) return nullptr;
      if (n == 0) break;
      content.append(buffer, static_cast<size_t>(n));
    }
    return FileBytes::FromString(std::move(content));
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  errno = ENOMEM;
  return nullptr;
}

}  // namespace

std::unique_ptr<FileBytes> FileBytes::FromString(std::string content) {
  return std::make_unique<StringBytes>(std::move(content));
}

std::unique_ptr<FileBytes> FileBytes::ReadAll(int fd, size_t sizeHint) {
  if (sizeHint < kMappedFrom) return ReadIntoString(fd, sizeHint);
  auto bytes = std::make_unique<MappedBytes>();
  if (!bytes->Reserve(sizeHint)) return ReadIntoString(fd, sizeHint);
  // Straight into the mapping, the size seen in parts side by side; the
  // reads below go on from there (from the start when a part came up short:
  // the file changed meanwhile), so a file that grew is read to its end.
  if (sizeHint >= kReadInPartsFrom && ReadInParts(fd, bytes->End(), sizeHint) &&
      ::lseek(fd, static_cast<off_t>(sizeHint), SEEK_SET) == static_cast<off_t>(sizeHint))
    bytes->Added(sizeHint);
  for (;;) {
    if (bytes->Room() == 0) {
      char probe[65536];
      const ssize_t n = ReadSome(fd, probe, sizeof probe);
      if (n < 0) return nullptr;
      if (n == 0) break;
      if (!bytes->Grow(bytes->size() + static_cast<size_t>(n) + bytes->size() / 8)) return nullptr;
      std::memcpy(bytes->End(), probe, static_cast<size_t>(n));
      bytes->Added(static_cast<size_t>(n));
      continue;
    }
    const ssize_t n = ReadSome(fd, bytes->End(), bytes->Room());
    if (n < 0) return nullptr;
    if (n == 0) break;
    bytes->Added(static_cast<size_t>(n));
  }
  return bytes;
}
