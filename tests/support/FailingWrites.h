// A host file system whose whole-file writes fail, as a full disk or a locked
// file makes them fail: every write, or only the writes of one path. Tests
// install it with ScopedFileSystem; everything else reaches the host. No Qt.
#pragma once

#include "FileSystem.h"
#include "HostFilesDouble.h"

#include <string>
#include <utility>

class FailingWrites : public HostFilesDouble {
 public:
  // failingPath empty: every write fails.
  explicit FailingWrites(std::string failingPath = {}) : failingPath_(std::move(failingPath)) {}

  void WriteFileAtomically(const std::string& p, const std::string& content) override {
    if (failingPath_.empty() || p == failingPath_) throw EInOutError("Cannot create file " + p);
    Host().WriteFileAtomically(p, content);
  }

 private:
  std::string failingPath_;
};
