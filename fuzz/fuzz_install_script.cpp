// Feeds arbitrary bytes as setup's install script to the script reader. Besides
// the sanitizers it checks what the reader promises whenever it succeeds: one
// entry per file of Pocet + WSP + WRP, the title cut to 30 characters, and
// TotalSize the last entry's end.
#include "CachedIni.h"
#include "InstallScript.h"
#include "MemoryFileSystem.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MemoryFileSystem files;
  ScopedFileSystem scope(files);
  files.files["install.dat"] = std::string(reinterpret_cast<const char*>(data), size);
  SetupState state;
  try {
    TCachedIniFile script("install.dat");
    ReadInstallScript(state, script, {});
  } catch (const std::exception&) {
    return 0;
  }
  Check(state.ZaznamProg.size() == static_cast<size_t>(state.EntryCount));
  Check(state.MenoTitul.size() <= 30);
  Check(state.Meno.find_first_of("\\/:") == std::string::npos);
  if (state.EntryCount > 0) Check(state.TotalSize == state.ZaznamProg.back().AdrKon);
  return 0;
}
