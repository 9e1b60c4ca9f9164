// The Windows functions setup calls, answering in Windows path texts (cp1250)
// through the drive map and working through FileSystem::Default(), so tests
// give their own drive map and inject failing files. The current directory is
// the process's own, so a bare file name resolves against it. GUI thread.
#pragma once

#include "FileSystem.h"

#include <cstdint>
#include <memory>
#include <string>

class TStream;

namespace win {

// GetTempPathA: the temporary folder with its closing backslash, or an empty
// text when there is none. By default the user's own folder (mode 0700), not
// the shared one, where another user could plant files under fixed names.
std::string GetTempPath();

// GetCurrentDirectoryA / SetCurrentDirectoryA. No closing backslash except at
// a drive root. Setting fails (false) for a directory that does not exist.
std::string GetCurrentDirectory();
bool SetCurrentDirectory(const std::string& path);

// The running program's full path (the drive map's executable, if set).
std::string ExecutablePath();

// GetWindowsDirectoryA: "C:\WINDOWS". It and its "system32" are made when
// missing, as every Windows machine has them (failures are left to the caller
// that uses them).
std::string GetWindowsDirectory();

bool FileExists(const std::string& path);
// A closing backslash is allowed.
bool DirectoryExists(const std::string& path);
// CreateDirectoryA: one level.
bool CreateDirectory(const std::string& path);
// Creates the directory with every missing parent; true when it exists after.
bool ForceDirectories(const std::string& path);
bool DeleteFile(const std::string& path);
// GetDiskFreeSpaceExA for the drive holding path.
bool GetDiskFreeSpace(const std::string& path, uint64_t& freeBytes, uint64_t& totalBytes);

// A file stream (TFileStream): throws EInOutError when it cannot be opened.
std::unique_ptr<TStream> OpenFile(const std::string& path, FileSystem::StreamMode mode);

// The host path (UTF-8) of a Windows path, for code that opens files by
// host name (the INI engine); empty for a drive that is not mapped.
std::string HostPath(const std::string& path);

// Path text helpers: the directory part with its closing backslash, and the
// name after the last backslash (or colon).
std::string ExtractFilePath(const std::string& path);
std::string ExtractFileName(const std::string& path);

}  // namespace win
