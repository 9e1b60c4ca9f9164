/*
 * Carries out the Windows file calls on the host: each Windows path is turned into a host path by
 * DriveMap::Current(), and the work is passed to FileSystem::Default(). A path on a drive the map
 * lacks becomes an empty host path, which the checks and creators answer with false and OpenFile
 * with EInOutError. The temporary folder is the map's when it names one, otherwise a private
 * folder under the user's cache directory.
 */
#include "WindowsFiles.h"

#include "DriveMap.h"
#include "Stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace {

std::string Host(const std::string& path) { return DriveMap::Current().ToHost(path); }

// The user's private temporary folder: created with mode 0700 and accepted
// only when it is ours and nobody else may enter it.
std::string PrivateTempFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  std::string base;
  // Only absolute values are used; XDG_CACHE_HOME wins over HOME, and with neither there is no
  // temporary folder.
  if (cache && *cache == '/') {
    base = cache;
  } else if (home && *home == '/') {
    base = std::string(home) + "/.cache";
  } else {
    return {};
  }
  ::mkdir(base.c_str(), 0700);
  const std::string folder = base + "/durnell-setup";
  ::mkdir(folder.c_str(), 0700);
  struct stat st {};
  // lstat does not follow links, so a symbolic link in the folder's place fails the directory
  // test; a folder owned by another user or open to group or others is refused too.
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
      (st.st_mode & 077) != 0) {
    return {};
  }
  return folder;
}

}  // namespace

namespace win {

std::string GetTempPath() {
  const DriveMap& map = DriveMap::Current();
  const std::string folder = map.tempFolder.empty() ? PrivateTempFolder() : map.tempFolder;
  if (folder.empty() || !FileSystem::Default().DirectoryExists(folder)) return {};
  std::string path = map.ToWindows(folder);
  // Adds the closing backslash GetTempPathA returns, unless the text already ends with one.
  if (path.empty() || path.back() != '\\') path += '\\';
  return path;
}

std::string GetCurrentDirectory() {
  char buffer[PATH_MAX];
  // When getcwd fails, the host root is reported instead.
  return DriveMap::Current().ToWindows(::getcwd(buffer, sizeof buffer) ? buffer : "/");
}

bool SetCurrentDirectory(const std::string& path) {
  const std::string host = Host(path);
  return !host.empty() && ::chdir(host.c_str()) == 0;
}

std::string ExecutablePath() {
  const DriveMap& map = DriveMap::Current();
  if (!map.executable.empty()) return map.ToWindows(map.executable);
  char buffer[PATH_MAX];
  // readlink adds no closing zero, so the returned length n builds the string; a failure gives an
  // empty text.
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return n > 0 ? map.ToWindows(std::string(buffer, static_cast<size_t>(n))) : std::string();
}

std::string GetWindowsDirectory() {
  // A Windows machine always has both; on a fresh drive C: they are made here,
  // so an install into the Windows or system folder finds its directory.
  ForceDirectories("C:\\WINDOWS\\system32");
  return "C:\\WINDOWS";
}

bool FileExists(const std::string& path) {
  const std::string host = Host(path);
  return !host.empty() && FileSystem::Default().FileExists(host);
}

bool DirectoryExists(const std::string& path) {
  const std::string host = Host(path);
  return !host.empty() && FileSystem::Default().DirectoryExists(host);
}

bool CreateDirectory(const std::string& path) {
  const std::string host = Host(path);
  return !host.empty() && FileSystem::Default().CreateOneDirectory(host);
}

bool ForceDirectories(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 3 && (trimmed.back() == '\\' || trimmed.back() == '/')) trimmed.pop_back();
  if (trimmed.empty() || DirectoryExists(trimmed)) return !trimmed.empty();
  // Walks up one level at a time: "C:\A\B" asks for "C:\A\", which trims to "C:\A", whose parent
  // is "C:\"; the length test stops when the parent is the path itself, as for "C:".
  const std::string parent = ExtractFilePath(trimmed);
  if (!parent.empty() && parent.size() < trimmed.size() && !ForceDirectories(parent)) return false;
  // A failed create still counts when the directory exists afterwards, for instance when something
  // else made it in between.
  return CreateDirectory(trimmed) || DirectoryExists(trimmed);
}

bool DeleteFile(const std::string& path) {
  const std::string host = Host(path);
  return !host.empty() && FileSystem::Default().DeleteFile(host);
}

bool GetDiskFreeSpace(const std::string& path, uint64_t& freeBytes, uint64_t& totalBytes) {
  return FileSystem::Default().DiskSpace(Host(path), freeBytes, totalBytes);
}

std::unique_ptr<TStream> OpenFile(const std::string& path, FileSystem::StreamMode mode) {
  const std::string host = Host(path);
  if (host.empty()) throw EInOutError("Cannot open file " + path + ": No such drive");
  return FileSystem::Default().OpenStream(host, mode);
}

std::string HostPath(const std::string& path) { return Host(path); }

std::string ExtractFilePath(const std::string& path) {
  // A colon counts as a separator too, so "C:name" splits into "C:" and "name".
  const size_t at = path.find_last_of("\\/:");
  return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

std::string ExtractFileName(const std::string& path) {
  const size_t at = path.find_last_of("\\/:");
  return at == std::string::npos ? path : path.substr(at + 1);
}

}  // namespace win
