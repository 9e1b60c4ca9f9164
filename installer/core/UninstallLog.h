// UninstallLog: the log "uninstall.log" an install builds for the separate
// uninstaller, held in a TCachedIniFile. Opening it loads an earlier log of
// that name, so this install's lines merge into it: a line written again takes
// its new value in place, new lines join the ends of their sections, new
// sections the end of the file. The file is written only by Save, which the
// install calls when it has succeeded; an object dropped without Save (a
// failed install) writes nothing, so an earlier log stays as it was.
//
// The file name is a host path; a bare name is written into the directory
// current when Save runs, as the install routine that passes one relies on.
// One object per install, on the installer's thread.
#pragma once

#include "CachedIni.h"
#include "FormatSettings.h"

#include <optional>
#include <string>

class UninstallLog {
 public:
  static constexpr const char* kFileName = "uninstall.log";

  // Loads fileName when it exists. Throws EInOutError when it cannot be read.
  explicit UninstallLog(const std::string& fileName) : ini_(std::in_place, fileName) {}
  ~UninstallLog() { Discard(); }
  UninstallLog(const UninstallLog&) = delete;
  UninstallLog& operator=(const UninstallLog&) = delete;

  void Write(const std::string& section, const std::string& key, const std::string& value);

  // Writes the file and closes the log. Throws EInOutError when it cannot be
  // written (the log is closed all the same).
  void Save();

  // The marker of [FROM] ProgramDate: "<CREATED " + date + " " + time + " " +
  // " width Durnell v 1.3>", in the short date and long time formats (two
  // blanks before "width").
  static std::string CreatedMarker(TDateTime date, TDateTime time);

 private:
  void Discard();

  std::optional<TCachedIniFile> ini_;
};
