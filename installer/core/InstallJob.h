// InstallJob: what one install works from: the install script's values and
// arrays, the layout and mode of the package, the folders of the run and the
// directory-failure text of the chosen language. The wizard fills it from its
// TForm1 fields before it starts the install engine; the engine only reads it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One payload file: index, file name, its 1-based inclusive byte range in the
// unpacked data file, and its directory (empty, or relative with a closing "\").
struct PayloadEntry {
  int32_t Index = 0;
  std::string Name;
  int32_t AdrZac = 0;
  int32_t AdrKon = 0;
  std::string Dir;
};

// A Programs-menu or desktop shortcut: the entry it points to and the link's
// name. An empty name makes no link.
struct ShortcutSlot {
  int32_t Index = 0;
  std::string Name;
};

// One item of the script's section TMP, copied into the log.
struct TempItem {
  int32_t Index = 0;
  std::string Text;
};

struct InstallJob {
  std::string Mode = "0";  // "0" stored, "1" LZ12 blocks, "2" PlugArc stream
  bool SecondLayout = false;
  std::string TempDir;   // ends with "\"
  std::string StartDir;  // current when the wizard started
  std::string Meno;
  std::string MenoTitul;  // already cut to 30 characters
  int32_t Pocet = 0;
  int32_t WrpCount = 0;
  int32_t WspCount = 0;
  std::string Task4;
  std::string Task10;
  int64_t TotalSize = 0;     // the last entry's AdrKon
  std::string PickedNewDir;  // created in the directory picker, or empty
  std::string MsgDirFail;
  std::vector<PayloadEntry> ZaznamProg;
  std::vector<ShortcutSlot> ProgramFiles;
  std::vector<ShortcutSlot> PlochaFiles;
  std::vector<TempItem> TempFiles;
};
