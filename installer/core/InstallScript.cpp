/*
 * Reads the install script into SetupState: the InstalSub values, shortcut slots, TMP items and
 * SuboryProjekt entries. Every count is checked against the script's total number of lines, so a
 * damaged count cannot size a huge array. ScriptReadEvents lets the caller follow along: title
 * read and cut, description read, each entry read, and pump after each slot, item or entry.
 */
#include "InstallScript.h"

#include "CachedIni.h"
#include "FormatSettings.h"
#include "WindowsFiles.h"

namespace {

constexpr const char* kMain = "InstalSub";
constexpr size_t kTitleLength = 30;
constexpr size_t kNameLength = 255;  // a short string's limit

// The sum of items across all sections, used as the upper bound for every count.
int32_t LineCount(TCachedIniFile& script) {
  int32_t lines = 0;
  const TSectionList& sections = script.Sections();
  for (int i = 0; i < sections.Count(); ++i) lines += sections.SectionItems(i)->Count();
  return lines;
}

// A count that cannot be right: nothing in the script could fill its slots.
int32_t CheckedCount(int64_t count, int32_t lines, const char* key) {
  // A script of 40 lines with PF 100, or a negative count, throws here before any array is sized.
  if (count < 0 || count > lines) {
    throw EDamagedScript(std::string("The install script's ") + key + " of " + std::to_string(count) +
                         " does not fit the script");
  }
  return static_cast<int32_t>(count);
}

void Pump(const ScriptReadEvents& events) {
  if (events.pump) events.pump();
}

// PF<i>/PFM<i> or PL<i>/PLM<i>: the slots are recreated zeroed when there are
// any; a slot both of whose keys are set takes them.
void ReadShortcuts(TCachedIniFile& script, const std::string& countKey, const std::string& nameKey,
                   int32_t count, std::vector<TShortcutFile>& slots, const ScriptReadEvents& events) {
  // A count of 0 leaves the slots exactly as they were.
  if (count <= 0) return;
  slots.assign(static_cast<size_t>(count), TShortcutFile{});
  for (int32_t i = 0; i < count; ++i) {
    // "?" marks a missing key; such a slot stays zeroed.
    const std::string index = script.ReadString(kMain, countKey + std::to_string(i), "?");
    const std::string name = script.ReadString(kMain, nameKey + std::to_string(i), "?");
    if (index != "?" && name != "?") slots[static_cast<size_t>(i)] = {StrToInt(index), name};
    Pump(events);
  }
}

}  // namespace

void ReadInstallScript(SetupState& s, TCachedIniFile& script, const ScriptReadEvents& events) {
  const int32_t lines = LineCount(script);
  const std::string meno = script.ReadString(kMain, "Meno", "");
  // The name is joined to the temporary folder, written and later deleted, so
  // one that is no bare file name is never taken over.
  if (meno.find_first_of("\\/:") != std::string::npos || meno == "." || meno == "..") {
    throw EDamagedScript("The install script's Meno \"" + meno + "\" is not a file name");
  }
  s.Meno = meno;
  s.MenoTitul = script.ReadString(kMain, "MenoTitul", "");
  if (events.titleRead) events.titleRead(s.MenoTitul);

  s.NText = script.ReadString(kMain, "NText", "");
  s.Pocet = script.ReadString(kMain, "Pocet", "0");
  const int32_t pocet = CheckedCount(StrToInt(s.Pocet), lines, "Pocet");
  s.WspCount = CheckedCount(StrToInt(script.ReadString(kMain, "WSP", "0")), lines, "WSP");
  s.WrpCount = CheckedCount(StrToInt(script.ReadString(kMain, "WRP", "0")), lines, "WRP");
  s.TmpCount = CheckedCount(StrToInt(script.ReadString(kMain, "TMP", "0")), lines, "TMP");
  s.DefDir = script.ReadString(kMain, "DefDir", "");
  s.Task4 = ScriptFlagOn(script.ReadString(kMain, "Task4", ""));
  // Task8 replaces the trailer's mode; a text that names no mode means stored.
  const PackMode named = PackModeOfText(script.ReadString(kMain, "Task8", ""));
  // A Task8 naming no mode falls back to stored.
  s.Mode = named == PackMode::kUnset ? PackMode::kStored : named;
  s.Compressed = s.Mode != PackMode::kStored;
  s.Task10 = ScriptFlagOn(script.ReadString(kMain, "Task10", ""));
  s.Task17 = script.ReadString(kMain, "Task17", "");
  s.Task18 = script.ReadString(kMain, "Task18", "");

  // The cut comes after titleRead, so that callback still sees the full title.
  s.MenoTitul = s.MenoTitul.substr(0, kTitleLength);
  if (events.titleCut) events.titleCut();

  const int32_t pf = CheckedCount(StrToInt(script.ReadString(kMain, "PF", "0")), lines, "PF");
  const int32_t pl = CheckedCount(StrToInt(script.ReadString(kMain, "PL", "0")), lines, "PL");
  ReadShortcuts(script, "PF", "PFM", pf, s.ProgramFiles, events);
  ReadShortcuts(script, "PL", "PLM", pl, s.PlochaFiles, events);
  if (s.TmpCount > 0) {
    s.TempFiles.assign(static_cast<size_t>(s.TmpCount), TTempFile{});
    for (int32_t i = 0; i < s.TmpCount; ++i) {
      const std::string item = script.ReadString("TMP", std::to_string(i), "?");
      if (item != "?") s.TempFiles[static_cast<size_t>(i)] = {i, item};
      Pump(events);
    }
  }

  if (events.descriptionRead) events.descriptionRead();
  s.LicPage = script.ReadString(kMain, "Lic", "") == "licencia";

  // Each count fits the script, their sum need not fit 32 bits.
  s.EntryCount = CheckedCount(int64_t{pocet} + s.WspCount + s.WrpCount, lines, "entry count");
  s.ZaznamProg.assign(static_cast<size_t>(s.EntryCount), TZaznamProg{});
  for (int32_t n = 0; n < s.EntryCount; ++n) {
    const std::string key = std::to_string(n);
    const std::string path = script.ReadString("SuboryProjekt", key, "");
    TZaznamProg& entry = s.ZaznamProg[static_cast<size_t>(n)];
    entry.Index = n;
    // Only the file-name part is kept, cut to 255 characters.
    entry.Name = win::ExtractFileName(path).substr(0, kNameLength);
    entry.AdrZac = StrToInt(script.ReadString("SuboryProjekt", "AdrZac" + key, ""));
    entry.AdrKon = StrToInt(script.ReadString("SuboryProjekt", "AdrKon" + key, ""));
    entry.Dir = win::ExtractFilePath(path);
    // Overwritten on every pass, so it ends as the last entry's AdrKon.
    s.TotalSize = entry.AdrKon;
    if (events.entryRead) events.entryRead(n, entry.Name);
    Pump(events);
  }
}
