// A host file system that counts the whole-file reads of each path, so a
// test sees how often a window loads a data file to fill its list. Tests
// install it with ScopedFileSystem; everything else reaches the host. No Qt.
#pragma once

#include "FileBytes.h"
#include "FileSystem.h"
#include "HostFilesDouble.h"

#include <map>
#include <memory>
#include <string>

class CountingReads : public HostFilesDouble {
 public:
  // Whole-file reads of path (as text or as kept bytes) so far.
  int Reads(const std::string& path) const {
    const auto found = reads_.find(path);
    return found == reads_.end() ? 0 : found->second;
  }

  std::string ReadFile(const std::string& p) override {
    ++reads_[p];
    return Host().ReadFile(p);
  }
  std::unique_ptr<FileBytes> ReadFileBytes(const std::string& p) override {
    ++reads_[p];
    return Host().ReadFileBytes(p);
  }

 private:
  std::map<std::string, int> reads_;
};
