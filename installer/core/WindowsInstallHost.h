// WindowsInstallHost: the install engine's platform in setup: the Windows
// functions of WindowsFiles over the drive map in force, so the engine's
// Windows paths land in the host folders the map names and its files go
// through FileSystem::Default(). A copied program gets its execute bits on
// the host. No state of its own; GUI thread, like the functions it calls.
#pragma once

#include "InstallHost.h"

class WindowsInstallHost : public InstallHost {
 public:
  std::string WindowsDirectory() override;
  std::string CurrentDirectory() override;
  void SetCurrentDirectory(const std::string& path) override;
  bool DirectoryExists(const std::string& path) override;
  bool ForceDirectories(const std::string& path) override;
  bool CreateDirectory(const std::string& path) override;
  bool RemoveEmptyDirectory(const std::string& path) override;
  void CurrentDriveSpace(int64_t& freeBytes, int64_t& capacity) override;
  std::unique_ptr<TStream> OpenRead(const std::string& path) override;
  std::unique_ptr<TStream> CreateFile(const std::string& path) override;
  void MarkExecutable(const std::string& path) override;
  std::string HostFileName(const std::string& path) override;
};
