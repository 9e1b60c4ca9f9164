/*
 * Simulates a Windows-style file system in memory for the engine tests: folders are a set of full
 * paths and files a map from full path to content. Most calls first turn their path into a full
 * one with Resolve, against the current directory. The test fields refusedDirs, unwritableFiles,
 * diskLeft and failWholeFileWrites make chosen calls fail. Writes go through FakeWriteStream
 * straight into the map's entry.
 */
#include "FakeInstallHost.h"

#include "Stream.h"

#include <algorithm>

namespace {

// Writes into the fake's file; fails once the fake disk is full, keeping what
// fitted, as a real disk does.
class FakeWriteStream : public TStream {
 public:
  FakeWriteStream(std::string& target, int64_t& diskLeft, std::string name)
      : target_(target), diskLeft_(diskLeft), name_(std::move(name)) {}

  int32_t Read(void*, int32_t) override { throw EStreamError("write only"); }
  int32_t Write(const void* buffer, int32_t count) override {
    int32_t fits = count;
    // A negative diskLeft means no limit; otherwise only what still fits is appended before the
    // throw, so the file keeps a partial tail.
    if (diskLeft_ >= 0 && count > diskLeft_) fits = static_cast<int32_t>(diskLeft_);
    target_.append(static_cast<const char*>(buffer), static_cast<size_t>(fits));
    if (diskLeft_ >= 0) diskLeft_ -= fits;
    if (fits < count) throw EInOutError("Cannot write file " + name_ + ": No space left on device");
    return count;
  }
  int64_t Seek(int64_t, TSeekOrigin) override { return static_cast<int64_t>(target_.size()); }

 private:
  std::string& target_;
  int64_t& diskLeft_;
  std::string name_;
};

std::string Parent(const std::string& full) {
  const size_t slash = full.find_last_of('\\');
  if (slash == std::string::npos) return "";
  return slash <= 2 ? full.substr(0, 3) : full.substr(0, slash);
}

}  // namespace

FakeInstallHost::FakeInstallHost() {
  dirs = {"C:\\", "D:\\"};
  AddDir(windowsDir);
}

std::string FakeInstallHost::Resolve(const std::string& path) const {
  std::string full;
  if (path.size() >= 2 && path[1] == ':') {
    full = path.size() == 2 ? path + "\\" : path;
  } else if (!path.empty() && path[0] == '\\') {
    full = cwd.substr(0, 2) + path;
  } else {
    full = cwd.size() <= 3 ? cwd + path : cwd + "\\" + path;
  }
  while (full.size() > 3 && full.back() == '\\') full.pop_back();
  return full;
}

void FakeInstallHost::AddDir(const std::string& path) {
  std::string full = Resolve(path);
  while (full.size() > 3) {
    dirs.insert(full);
    full = Parent(full);
  }
}

bool FakeInstallHost::ParentExists(const std::string& full) const { return dirs.count(Parent(full)) > 0; }

void FakeInstallHost::SetCurrentDirectory(const std::string& path) {
  const std::string full = Resolve(path);
  // An unknown folder is ignored and the current directory stays as it was.
  if (dirs.count(full)) cwd = full;
}

bool FakeInstallHost::DirectoryExists(const std::string& path) { return dirs.count(Resolve(path)) > 0; }

bool FakeInstallHost::ForceDirectories(const std::string& path) {
  const std::string full = Resolve(path);
  std::vector<std::string> missing;
  // Collects the missing folders innermost first and makes them outermost first; a refused or
  // file-occupied one ends the call, and the outer ones already made stay.
  for (std::string p = full; p.size() > 3 && !dirs.count(p); p = Parent(p)) missing.push_back(p);
  std::reverse(missing.begin(), missing.end());
  for (const std::string& p : missing) {
    if (refusedDirs.count(p) || files.count(p)) return false;
    dirs.insert(p);
  }
  return dirs.count(full) > 0;
}

bool FakeInstallHost::CreateDirectory(const std::string& path) {
  const std::string full = Resolve(path);
  if (!ParentExists(full) || refusedDirs.count(full) || files.count(full) || dirs.count(full)) return false;
  dirs.insert(full);
  return true;
}

bool FakeInstallHost::RemoveEmptyDirectory(const std::string& path) {
  const std::string full = Resolve(path);
  // Roots and unknown folders are refused, as is any folder that holds a folder or a file.
  if (full.size() <= 3 || !dirs.count(full)) return false;
  const auto holds = [&](const std::string& other) { return Parent(other) == full; };
  if (std::any_of(dirs.begin(), dirs.end(), holds)) return false;
  if (std::any_of(files.begin(), files.end(), [&](const auto& file) { return holds(file.first); }))
    return false;
  dirs.erase(full);
  return true;
}

std::unique_ptr<TStream> FakeInstallHost::OpenRead(const std::string& path) {
  const auto it = files.find(Resolve(path));
  if (it == files.end()) throw EInOutError("Cannot open file " + path);
  return std::make_unique<TMemoryStream>(it->second);
}

std::unique_ptr<TStream> FakeInstallHost::CreateFile(const std::string& path) {
  const std::string full = Resolve(path);
  if (!ParentExists(full) || unwritableFiles.count(full) || dirs.count(full))
    throw EInOutError("Cannot create file " + path);
  files[full].clear();
  // The content is cleared first, so a failed or short write leaves only what this stream
  // appended.
  return std::make_unique<FakeWriteStream>(files[full], diskLeft, path);
}

std::string FakeInstallHost::ReadFile(const std::string& path) {
  const auto it = files.find(Resolve(path));
  if (it == files.end()) throw EInOutError("Cannot read file " + path);
  return it->second;
}

void FakeInstallHost::WriteFileAtomically(const std::string& path, const std::string& content) {
  const std::string full = Resolve(path);
  // The check comes before any change, so a refused write leaves an earlier file's content as it
  // was.
  if (failWholeFileWrites || !ParentExists(full)) throw EInOutError("Cannot write file " + path);
  files[full] = content;
}
