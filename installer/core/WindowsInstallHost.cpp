/*
 * Implements setup's install platform by forwarding to the win functions, which work on Windows
 * paths. Where the code calls the host directly (rmdir, std::filesystem), it first turns the
 * Windows path into a host path with DriveMap::Current().ToHost. Disk-space queries always run on
 * the current directory.
 */
#include "WindowsInstallHost.h"

#include "DriveMap.h"
#include "Stream.h"
#include "WindowsFiles.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>

std::string WindowsInstallHost::WindowsDirectory() { return win::GetWindowsDirectory() + "\\"; }

std::string WindowsInstallHost::CurrentDirectory() { return win::GetCurrentDirectory(); }

void WindowsInstallHost::SetCurrentDirectory(const std::string& path) { win::SetCurrentDirectory(path); }

bool WindowsInstallHost::DirectoryExists(const std::string& path) { return win::DirectoryExists(path); }

bool WindowsInstallHost::ForceDirectories(const std::string& path) { return win::ForceDirectories(path); }

bool WindowsInstallHost::CreateDirectory(const std::string& path) { return win::CreateDirectory(path); }

bool WindowsInstallHost::RemoveEmptyDirectory(const std::string& path) {
  // rmdir removes a directory only when it is empty.
  const std::string host = DriveMap::Current().ToHost(path);
  // An empty host name gives false without touching the file system.
  return !host.empty() && ::rmdir(host.c_str()) == 0;
}

void WindowsInstallHost::CurrentDriveSpace(int64_t& freeBytes, int64_t& capacity) {
  uint64_t free = 0;
  uint64_t total = 0;
  // When the query fails, both counts read as 0, whatever the call left in them.
  if (!win::GetDiskFreeSpace(win::GetCurrentDirectory(), free, total)) free = total = 0;
  // The counts are clamped so the signed casts never turn negative. For example, 2^63 free bytes
  // is reported as 2^63−1.
  constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  freeBytes = static_cast<int64_t>(std::min(free, kMax));
  capacity = static_cast<int64_t>(std::min(total, kMax));
}

std::unique_ptr<TStream> WindowsInstallHost::OpenRead(const std::string& path) {
  return win::OpenFile(path, FileSystem::StreamMode::ReadShared);
}

std::unique_ptr<TStream> WindowsInstallHost::CreateFile(const std::string& path) {
  return win::OpenFile(path, FileSystem::StreamMode::Create);
}

void WindowsInstallHost::MarkExecutable(const std::string& path) {
  namespace fs = std::filesystem;
  const std::string host = DriveMap::Current().ToHost(path);
  std::error_code error;
  const fs::perms perms = fs::status(host, error).permissions();
  // A path whose status cannot be read, such as a missing file, is left unchanged.
  if (error) return;
  // Execute wherever reading is allowed, as a freshly built program has it.
  fs::perms exec = fs::perms::none;
  if ((perms & fs::perms::owner_read) != fs::perms::none) exec |= fs::perms::owner_exec;
  if ((perms & fs::perms::group_read) != fs::perms::none) exec |= fs::perms::group_exec;
  if ((perms & fs::perms::others_read) != fs::perms::none) exec |= fs::perms::others_exec;
  // The add option keeps the existing bits. For example, rw-r----- becomes rwxr-x---. A failure is
  // ignored.
  fs::permissions(host, exec, fs::perm_options::add, error);
}

std::string WindowsInstallHost::HostFileName(const std::string& path) {
  // A bare name with no separator and no drive colon passes through unchanged, so it stays
  // relative to the host's current directory.
  if (path.find_first_of("\\/:") == std::string::npos) return path;
  return DriveMap::Current().ToHost(path);
}
