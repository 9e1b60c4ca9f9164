// MemoryFileSystem: a FileSystem whose files live in a map, for tests, fuzz
// targets and benchmarks that install it with ScopedFileSystem. Writes can be
// made to fail (a full disk) and files made unreadable, to check that callers
// report the error and lose nothing. One thread; not for production code.
#pragma once

#include "FileSystem.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class MemoryFileSystem : public FileSystem {
 public:
  std::map<std::string, std::string> files;
  std::set<std::string> unreadable;     // exist, but reading them fails
  bool failWrites = false;              // every write fails as on a full disk
  std::set<std::string> failingWrites;  // writes of these files fail
  std::set<std::string> directories;    // the folders that exist (none by default)
  int writes = 0;                       // successful whole-file writes

  bool FileExists(const std::string& path) override { return files.count(path) > 0; }
  bool DirectoryExists(const std::string& path) override { return directories.count(path) > 0; }

  std::string ReadFile(const std::string& path) override {
    const auto it = files.find(path);
    if (it == files.end() || unreadable.count(path)) throw EInOutError("Cannot read file " + PathText(path));
    return it->second;
  }

  void WriteFileAtomically(const std::string& path, const std::string& content) override {
    CheckWritable(path);
    files[path] = content;
    times_[path] = ++writes;
  }

  bool MakeDirectory(const std::string& path) override {
    return !files.count(path) && directories.insert(path).second;
  }

  // All or nothing: a failing file leaves every file as it was.
  void ReplaceFilesTogether(const std::vector<FileReplacement>& replacements) override {
    for (const FileReplacement& r : replacements) CheckWritable(r.path);
    for (const FileReplacement& r : replacements) {
      files[r.path] = r.content;
      times_[r.path] = ++writes;
    }
  }

  // The number of the write that last replaced the file (0 when put in directly).
  int64_t ModificationTime(const std::string& path) override {
    if (!files.count(path)) return -1;
    const auto it = times_.find(path);
    return it == times_.end() ? 0 : it->second;
  }

  bool DeleteFile(const std::string& path) override {
    times_.erase(path);
    return files.erase(path) > 0;
  }

 private:
  void CheckWritable(const std::string& path) const {
    if (failWrites || failingWrites.count(path))
      throw EInOutError("Cannot write file " + PathText(path) + ": No space left on device");
  }

  std::map<std::string, int64_t> times_;
};
