// The base of the tests' stand-in file systems: every call reaches the host,
// so a stand-in overrides only what it changes (a failing write, a count, a
// slow stream). Tests install one with ScopedFileSystem. No Qt.
#pragma once

#include "FileSystem.h"

#include <cstdint>
#include <string>

class HostFilesDouble : public FileSystem {
 public:
  bool FileExists(const std::string& p) override { return Host().FileExists(p); }
  bool DirectoryExists(const std::string& p) override { return Host().DirectoryExists(p); }
  std::string ReadFile(const std::string& p) override { return Host().ReadFile(p); }
  void WriteFileAtomically(const std::string& p, const std::string& content) override {
    Host().WriteFileAtomically(p, content);
  }
  int64_t ModificationTime(const std::string& p) override { return Host().ModificationTime(p); }
  bool DeleteFile(const std::string& p) override { return Host().DeleteFile(p); }
};
