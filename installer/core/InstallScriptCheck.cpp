#include "InstallEngine.h"

namespace {

void Refuse(const std::string& why) { throw EInstallScriptError("Damaged install script: " + why); }

}  // namespace

void CheckInstallScript(const SetupState& job) {
  const auto& entries = job.ZaznamProg;
  if (entries.empty()) Refuse("no payload entry");
  // The copy reads the data file in one pass from entry 0's first byte, so the
  // ranges must follow each other exactly.
  if (job.WrpCount < 0 || job.WspCount < 0 ||
      int64_t{job.WrpCount} + job.WspCount > static_cast<int64_t>(entries.size()))
    Refuse("the Windows and system entries do not fit the entry list");
  if (entries[0].AdrZac < 1) Refuse("entry 0 starts before the first byte");
  for (size_t n = 0; n < entries.size(); ++n) {
    const TZaznamProg& e = entries[n];
    if (static_cast<int64_t>(e.AdrKon) < static_cast<int64_t>(e.AdrZac) - 1)
      Refuse("entry " + std::to_string(n) + " has a negative size");
    if (n > 0 && static_cast<int64_t>(e.AdrZac) != static_cast<int64_t>(entries[n - 1].AdrKon) + 1)
      Refuse("entry " + std::to_string(n) + " does not follow the previous one");
    // Every kind of entry: a Windows-folder entry's directory is not used
    // today, but a script that names a place outside is hostile all the same.
    if (LeavesItsFolder(e.Dir + e.Name)) Refuse("entry " + std::to_string(n) + " leaves its folder");
  }
  if (LeavesItsFolder(job.MenoTitul)) Refuse("the program title leaves the Programs menu");
  for (const auto* slots : {&job.ProgramFiles, &job.PlochaFiles}) {
    for (const TShortcutFile& slot : *slots) {
      if (LeavesItsFolder(slot.Name)) Refuse("a link name leaves its folder");
    }
  }
}
