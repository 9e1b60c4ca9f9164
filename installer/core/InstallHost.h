// InstallHost and InstallView: what the install engine needs from around it.
//
// InstallHost is the platform: directories, the current directory, files and
// free space, all on Windows path texts (cp1250), as the install script, the
// log and the messages have them. setup's host maps them onto the host's
// folders through the drive map; tests give their own host and inject
// failures. InstallView is the window: labels, gauges, message boxes and the
// processing of pending window messages, all of which the engine only calls.
// Both are used on the installer's one thread.
#pragma once

#include "Stream.h"

#include <cstdint>
#include <memory>
#include <string>

class InstallHost {
 public:
  virtual ~InstallHost() = default;

  // The Windows directory with its closing backslash (in setup the window's
  // GetWindowsDir).
  virtual std::string WindowsDirectory() = 0;
  // The current directory, without a closing backslash except at a drive root.
  virtual std::string CurrentDirectory() = 0;
  // A directory that does not exist leaves the current directory unchanged.
  virtual void SetCurrentDirectory(const std::string& path) = 0;
  // True for an existing directory; a closing backslash is allowed.
  virtual bool DirectoryExists(const std::string& path) = 0;
  // Creates the directory with any missing parent; true when it exists afterwards.
  virtual bool ForceDirectories(const std::string& path) = 0;
  // Creates one directory level; true when it was created (the engine does not ask).
  virtual bool CreateDirectory(const std::string& path) = 0;
  // Removes the directory when it is empty; true when it was removed.
  virtual bool RemoveEmptyDirectory(const std::string& path) = 0;
  // Free bytes and capacity of the current directory's drive.
  virtual void CurrentDriveSpace(int64_t& freeBytes, int64_t& capacity) = 0;

  // The file opened for reading, or EInOutError.
  virtual std::unique_ptr<TStream> OpenRead(const std::string& path) = 0;
  // The file created or emptied for writing, or EInOutError. Its Write throws
  // EInOutError when the bytes cannot be written (a full disk among them).
  virtual std::unique_ptr<TStream> CreateFile(const std::string& path) = 0;
  // Lets the host start the file as a program (an executable image or script).
  virtual void MarkExecutable(const std::string& path) = 0;

  // The host file name for a Windows path, for the pieces that write through
  // FileSystem (the log, the links). A bare name stays bare, so it resolves
  // against the current directory when the file is written.
  virtual std::string HostFileName(const std::string& path) = 0;
};

class InstallView {
 public:
  virtual ~InstallView() = default;

  virtual void ProcessMessages() {}
  // Panel1, the work overview, becomes visible.
  virtual void ShowWorkPanel() {}
  // The window caption (the default-directory install shows the marker there).
  virtual void SetCaption(const std::string&) {}
  // Label2: the file being installed.
  virtual void SetFileLabel(const std::string&) {}
  // Label20: shown, then given the entry counter "[n -> count]".
  virtual void ShowEntryCounter() {}
  virtual void SetEntryCounter(const std::string&) {}
  // ProgressBar1, Gauge1 and Gauge2, each 0 to 100.
  virtual void SetFileProgress(int) {}
  virtual void SetDiskGauge(int) {}
  virtual void SetTotalGauge(int) {}
  // A message box with an OK button.
  virtual void ShowMessage(const std::string&) {}
};
