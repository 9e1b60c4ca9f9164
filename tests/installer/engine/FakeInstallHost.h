// FakeInstallHost: a Windows-like machine in memory for the install engine's
// tests: drives, directories and files keyed by full Windows paths, a current
// directory, free space, and failures to inject (a directory that cannot be
// made, a file that cannot be created, a disk that fills up, a log or link
// that cannot be written). It is also the FileSystem the log and the links
// write through (install it with ScopedFileSystem); bare and "\"-rooted names
// resolve against the current directory when they are used, as on Windows.
// RecordingView keeps what the engine showed. Tests only; one thread.
#pragma once

#include "FileSystem.h"
#include "InstallHost.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class FakeInstallHost : public InstallHost, public FileSystem {
 public:
  FakeInstallHost();

  std::map<std::string, std::string> files;  // full path -> content
  std::set<std::string> dirs;                // full paths, "C:\" or without closing "\"
  std::string cwd = "C:\\";
  std::string windowsDir = "C:\\WINDOWS";
  int64_t freeBytes = 1000000000;
  int64_t capacity = 4000000000;
  std::set<std::string> refusedDirs;      // cannot be created
  std::set<std::string> unwritableFiles;  // cannot be created
  int64_t diskLeft = -1;                  // bytes until the disk is full; -1 unlimited
  bool failWholeFileWrites = false;       // the log and the links cannot be written
  std::set<std::string> executables;

  // The full path a Windows path names from the current directory.
  std::string Resolve(const std::string& path) const;
  void AddDir(const std::string& path);

  // InstallHost
  std::string WindowsDirectory() override { return windowsDir + "\\"; }
  std::string CurrentDirectory() override { return cwd; }
  void SetCurrentDirectory(const std::string& path) override;
  bool DirectoryExists(const std::string& path) override;
  bool ForceDirectories(const std::string& path) override;
  bool CreateDirectory(const std::string& path) override;
  bool RemoveEmptyDirectory(const std::string& path) override;
  void CurrentDriveSpace(int64_t& free, int64_t& total) override {
    free = freeBytes;
    total = capacity;
  }
  std::unique_ptr<TStream> OpenRead(const std::string& path) override;
  std::unique_ptr<TStream> CreateFile(const std::string& path) override;
  void MarkExecutable(const std::string& path) override { executables.insert(Resolve(path)); }
  std::string HostFileName(const std::string& path) override { return path; }

  // FileSystem
  bool FileExists(const std::string& path) override { return files.count(Resolve(path)) > 0; }
  std::string ReadFile(const std::string& path) override;
  void WriteFileAtomically(const std::string& path, const std::string& content) override;
  int64_t ModificationTime(const std::string& path) override { return FileExists(path) ? 0 : -1; }
  bool DeleteFile(const std::string& path) override { return files.erase(Resolve(path)) > 0; }

 private:
  bool ParentExists(const std::string& full) const;
};

// What the engine showed, in order.
class RecordingView : public InstallView {
 public:
  int pumps = 0;
  bool workPanelShown = false;
  std::string caption;
  std::vector<std::string> fileLabels;
  std::vector<std::string> counters;
  std::vector<int> fileProgress;
  std::vector<int> diskGauge;
  std::vector<int> totalGauge;
  std::vector<std::string> messages;

  void ProcessMessages() override { ++pumps; }
  void ShowWorkPanel() override { workPanelShown = true; }
  void SetCaption(const std::string& text) override { caption = text; }
  void SetFileLabel(const std::string& text) override { fileLabels.push_back(text); }
  void SetEntryCounter(const std::string& text) override { counters.push_back(text); }
  void SetFileProgress(int value) override { fileProgress.push_back(value); }
  void SetDiskGauge(int value) override { diskGauge.push_back(value); }
  void SetTotalGauge(int value) override { totalGauge.push_back(value); }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
};
