// InstallEngine: the work of setup once the user has agreed to install. It
// copies every payload file out of the unpacked data file into its target
// directory (creating the directories that are missing), makes the
// Programs-menu, desktop and uninstaller shortcuts and builds the uninstall
// log, which it writes only when everything has succeeded.
//
// Run throws on any failure (the data file or a target file cannot be opened,
// read or written, the disk is full, the log cannot be written, the data file
// is shorter than the script says, the script's byte ranges or paths are
// damaged); no log is written, and of what was done before only the folders
// of SetupState::MadeFolders left empty are taken back (copied files, and the
// folders holding them, stay). What the
// window does before and after (the gauge panel, the success message, the
// failure text, the temporary files) is the caller's.
//
// The engine borrows the host and the view; one object per install, on the
// installer's thread.
#pragma once

#include "FormatSettings.h"
#include "InstallHost.h"
#include "InstallPaths.h"
#include "SetupState.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

class UninstallLog;

// A script the engine cannot install from without writing wrong bytes or
// leaving the install directory.
class EInstallScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws EInstallScriptError unless at least one entry exists, WRP and WSP
// are not negative and fit the entries together, AdrZac of entry 0 is at least 1, each entry starts where the
// previous one ended and none has a negative size, and no entry's path (of any kind), MenoTitul or link name
// has a ".." part, starts at a root or names a drive. It needs only the script, so setup runs it as soon as
// the script is read, before any folder is made.
void CheckInstallScript(const SetupState& job);

// The two install routines: under the directory picked in the directory list,
// or under the default directory.
enum class InstallTarget { PickedDirectory, DefaultDirectory };

class InstallEngine {
 public:
  static constexpr int32_t kChunkSize = 32720;

  // clock gives the date and time of the CREATED marker.
  InstallEngine(InstallHost& host, InstallView& view, std::function<TDateTime()> clock = InstallClock);

  // The clock of the CREATED marker: Now, unless a test set its own.
  static TDateTime InstallClock();
  static void SetClockForTests(std::function<TDateTime()> clock);

  // Installs what state's install script lists under installDir: the picked
  // directory as the directory list gives it, or the default directory (a
  // closing backslash is added when missing). Reads the script's values and
  // arrays, the layout, mode and folders and MsgDirFail; keeps NewPathCount
  // and BytesCopied, and the picked install leaves the last ordinary entry's
  // directory in EntryDir.
  // The folders it makes join state.MadeFolders.
  void Run(SetupState& state, InstallTarget target, const std::string& installDir);

 private:
  void Install(SetupState& state, InstallTarget target, const std::string& installDir);
  // The engine's comments name these values by the one letter each one's
  // comment gives: T, F, P, I and W.
  struct Target {
    EntryKind kind;
    std::string directory;  // T: the directory the entry is copied into
    std::string file;       // F: the full name of the file written into T
  };

  // The three steps of entry n.
  Target DirectoryStep(const TZaznamProg& entry, int32_t n, bool firstOrdinary);
  void CopyStep(const TZaznamProg& entry, int32_t n, Target& target, TStream& data);
  void ShortcutStep(const TZaznamProg& entry, int32_t n, const Target& target);
  void CopyBytes(const TZaznamProg& entry, const std::string& file, TStream& data);
  // Creates the missing directories of path (ending with "\"), outermost
  // first, each with its [NewPath] line.
  void WalkDirectory(const std::string& path);

  InstallHost& host_;
  InstallView& view_;
  std::function<TDateTime()> clock_;

  // Per run.
  SetupState* job_ = nullptr;
  int32_t ordinaryCount_ = 0;  // P: how many entries go under I (the ordinary ones)
  UninstallLog* log_ = nullptr;
  bool picked_ = true;
  std::string installDir_;  // I: the install directory
  std::string windowsDir_;  // W: the Windows directory, with its closing backslash
  int64_t freeBytes_ = 0;
  int64_t capacity_ = 0;
};
