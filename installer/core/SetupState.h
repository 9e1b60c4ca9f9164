// SetupState: everything setup knows about the package it carries and the
// installation under way: the package's places and packing mode, the
// temporary files, the values and lists of the install script, the chosen
// language's texts and the install engine's counters. setup's window TForm1
// inherits it, so its operations and the windowless ones in installer/core
// share the same fields. Texts are cp1250. GUI thread only.
#pragma once

#include "ScriptValues.h"

#include <cstdint>
#include <string>
#include <vector>

// One payload file: bytes AdrZac to AdrKon (1-based, inclusive) of the
// unpacked data file, to be written as Dir + Name.
struct TZaznamProg {
  int32_t Index = 0;
  std::string Name;  // the file-name part of the script's path
  int32_t AdrZac = 0;
  int32_t AdrKon = 0;
  std::string Dir;  // the directory part with its closing backslash, or empty
};

// A shortcut slot: the payload entry it points to and the link's name.
struct TShortcutFile {
  int32_t Index = 0;
  std::string Name;
};

// One item of the script's section TMP, copied into the uninstall log.
struct TTempFile {
  int32_t Index = 0;
  std::string Text;
};

// The size of the buffer chunked copies go through.
inline constexpr int32_t kCopyBufferSize = 32720;

struct SetupState {
  // ---- the package and its temporary files ----
  std::string TempDir;  // ends with a backslash, or empty: the current directory
  std::string ExePath;
  bool SecondLayout = false;  // install.dat and the data file beside setup
  bool TrailerValid = false;  // the trailer's three marks were found
  PackMode Mode = PackMode::kUnset;
  int64_t PackStart = 0;
  int64_t PackEnd = 0;
  std::vector<uint8_t> CopyBuffer = std::vector<uint8_t>(kCopyBufferSize);
  int64_t UnpackProgressBase = 0;
  int32_t Pak = 0;

  // ---- the install script ----
  std::string Meno;
  std::string MenoTitul;  // at most 30 characters once the script is read
  std::string NText;
  std::string Pocet;
  std::string DefDir;
  bool Task4 = false;   // "1": the disk gauges show during the install
  bool Task10 = false;  // "1": the uninstaller entry gets a Programs-menu link
  std::string Task17;
  std::string Task18;
  int32_t WspCount = 0;
  int32_t WrpCount = 0;
  int32_t TmpCount = 0;
  int32_t EntryCount = 0;
  int64_t TotalSize = 0;    // the last entry's AdrKon: the unpacked data file's size
  bool Compressed = false;  // Task8 named LZ12 blocks or a PlugArc stream
  bool LicPage = false;     // Lic is "licencia": the licence page comes first
  std::vector<TZaznamProg> ZaznamProg;
  std::vector<TShortcutFile> ProgramFiles;
  std::vector<TShortcutFile> PlochaFiles;
  std::vector<TTempFile> TempFiles;

  // ---- the chosen language ----
  std::string LangCode;                       // "1" Slovak, "2" Czech, "3" English; empty until chosen
  bool LangFlags[3] = {false, false, false};  // [LG] SK, CZ, EN offered
  std::string MsgFailed;
  std::string MsgDirFail;
  std::string MsgDone;
  std::string MsgTempFail;
  std::string CreditText;

  // ---- directories and the install engine ----
  std::string StartDir;      // the current directory when the wizard starts
  std::string PickedNewDir;  // the directory last created in the picker
  std::string EntryDir;
  // The folders this run of setup made (the install directory, the picker's
  // new directory, the entries' directories, the Programs-menu group), in the
  // order made; a failed install removes those it left empty.
  std::vector<std::string> MadeFolders;
  int32_t NewPathCount = 0;
  int64_t BytesCopied = 0;
};

// The failure text of the handlers, by language code.
inline const char* FailureText(const std::string& langCode) {
  if (langCode == "1")
    return "In\x9Atal\xE1"
           "cia sa nepodarila!";
  if (langCode == "2") return "Instalace se nezda\xF8ila!";
  return "Installation corrupted!";
}
