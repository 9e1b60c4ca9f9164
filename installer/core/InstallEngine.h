// InstallEngine: the work of setup once the user has agreed to install. It
// copies every payload file out of the unpacked data file into its target
// directory (creating the directories that are missing), makes the
// Programs-menu, desktop and uninstaller shortcuts and builds the uninstall
// log, which it writes only when everything has succeeded.
//
// Run throws on any failure (the data file or a target file cannot be opened,
// read or written, the disk is full, the log cannot be written, the data file
// is shorter than the script says, the script's byte ranges or paths are
// damaged); nothing done before is undone and no log is written. What the
// window does before and after (the gauge panel, the success message, the
// failure text, the temporary files) is the caller's.
//
// The engine borrows the host and the view; one object per install, on the
// installer's thread.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FormatSettings.h"
#include "InstallHost.h"
#include "InstallJob.h"
#include "InstallPaths.h"

class UninstallLog;

// A script the engine cannot install from without writing wrong bytes or
// leaving the install directory.
class EInstallScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws EInstallScriptError unless at least one entry exists, AdrZac of entry
// 0 is at least 1, each entry starts where the previous one ended and none has
// a negative size, and no name, directory, MenoTitul or link name has a ".."
// part or an ordinary entry's directory starts at a root or names a drive.
void CheckInstallJob(const InstallJob& job);

// The two install routines: under the directory picked in the directory list,
// or under the default directory.
enum class InstallTarget { PickedDirectory, DefaultDirectory };

class InstallEngine {
 public:
  static constexpr int32_t kChunkSize = 32720;

  // clock gives the date and time of the CREATED marker.
  InstallEngine(InstallHost& host, InstallView& view, std::function<TDateTime()> clock = Now);

  // Installs job under installDir: the picked directory as the directory list
  // gives it, or the default directory (a closing backslash is added when missing).
  void Run(const InstallJob& job, InstallTarget target, const std::string& installDir);

  int32_t NewPathCount() const { return newPathCount_; }
  int64_t BytesCopied() const { return bytesCopied_; }
  // The directory of the last ordinary entry (the picked install leaves it in EntryDir).
  const std::string& LastEntryDir() const { return lastEntryDir_; }

 private:
  struct Target {
    EntryKind kind;
    std::string directory;  // T
    std::string file;       // F
  };

  // The three steps of entry n.
  Target DirectoryStep(const PayloadEntry& entry, int32_t n, bool firstOrdinary);
  void CopyStep(const PayloadEntry& entry, int32_t n, Target& target, TStream& data);
  void ShortcutStep(const PayloadEntry& entry, int32_t n, const Target& target);
  void CopyBytes(const PayloadEntry& entry, const std::string& file, TStream& data);
  // Creates the missing directories of path (ending with "\"), outermost
  // first, each with its [NewPath] line.
  void WalkDirectory(const std::string& path);

  InstallHost& host_;
  InstallView& view_;
  std::function<TDateTime()> clock_;

  // Per run.
  const InstallJob* job_ = nullptr;
  UninstallLog* log_ = nullptr;
  bool picked_ = true;
  std::string installDir_;  // I
  std::string windowsDir_;  // W, with its closing backslash
  int64_t freeBytes_ = 0;
  int64_t capacity_ = 0;
  int32_t newPathCount_ = 0;
  int64_t bytesCopied_ = 0;
  std::string lastEntryDir_;
  std::vector<char> buffer_;
};
