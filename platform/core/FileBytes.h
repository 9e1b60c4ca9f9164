// FileBytes: a whole file's content read into memory for a reader that keeps
// it for its lifetime (the INI engine shares one among its sections). The
// bytes are a private copy: nothing another program does to the file later
// (writing, truncating, deleting it) changes them. Large files are read into
// an anonymous mapping aligned for huge pages, where one page fault fills
// 2 MiB instead of 4 KiB, the largest by a few threads side by side; smaller
// ones live in a string. Immutable once handed out, so any number of threads
// may read it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class FileBytes {
 public:
  virtual ~FileBytes() = default;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  const char* data() const { return data_; }
  size_t size() const { return size_; }
  std::string_view view() const { return {data_, size_}; }
  // Forgets the bytes from n on (n at most size()), as a reader cutting the
  // text at an end mark does.
  void Truncate(size_t n) {
    if (n < size_) size_ = n;
  }

  // Bytes held in a string.
  static std::unique_ptr<FileBytes> FromString(std::string content);
  // The file read from an open descriptor up to its end, in a huge-page
  // mapping when sizeHint is large enough, else in a string. Returns nullptr
  // with errno set when a read fails.
  static std::unique_ptr<FileBytes> ReadAll(int fd, size_t sizeHint);

 protected:
  FileBytes() = default;
  const char* data_ = nullptr;
  size_t size_ = 0;
};
