// A host file system whose whole-file writes fail, as a full disk or a locked
// file makes them fail: every write, or only the writes of one path. Tests
// install it with ScopedFileSystem; everything else reaches the host. No Qt.
#pragma once

#include "FileSystem.h"

#include <string>
#include <utility>

class FailingWrites : public FileSystem {
 public:
  // failingPath empty: every write fails.
  explicit FailingWrites(std::string failingPath = {}) : failingPath_(std::move(failingPath)) {}

  bool FileExists(const std::string& p) override { return Host().FileExists(p); }
  bool DirectoryExists(const std::string& p) override { return Host().DirectoryExists(p); }
  std::string ReadFile(const std::string& p) override { return Host().ReadFile(p); }
  void WriteFileAtomically(const std::string& p, const std::string& content) override {
    if (failingPath_.empty() || p == failingPath_) throw EInOutError("Cannot create file " + p);
    Host().WriteFileAtomically(p, content);
  }
  int64_t ModificationTime(const std::string& p) override { return Host().ModificationTime(p); }
  bool DeleteFile(const std::string& p) override { return Host().DeleteFile(p); }

 private:
  std::string failingPath_;
};
