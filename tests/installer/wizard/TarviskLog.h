// The uninstall log that Tarvisk's package leaves in its install folder, for
// the tests that install it: the lines of the set clock's marker, the
// program, its picture in poz\ (the one directory the install makes), both
// links. The picked-directory install adds its own sections after [FROM].
#pragma once

#include <string>
#include <vector>

#include "EngineTestSupport.h"

// folder: the install folder's Windows path without its closing backslash.
inline std::string TarviskUninstallLog(const std::string& folder,
                                       const std::vector<std::string>& afterFrom = {}) {
  std::vector<std::string> lines = {"[FROM]", std::string("ProgramDate=") + enginetest::kFixedMarker,
                                    "ProgramName=Bravik Tarvisk V. 1.3", ""};
  lines.insert(lines.end(), afterFrom.begin(), afterFrom.end());
  const std::vector<std::string> rest = {"[CopyPrg]",
                                         "Path0=" + folder + "\\Tarvisk",
                                         "Path1=" + folder + "\\poz\\form2.bmp",
                                         "",
                                         "[PRF]",
                                         "0=\\Tarvisk.lnk",
                                         "",
                                         "[PRFF]",
                                         "0=Bravik Tarvisk V. 1.3",
                                         "",
                                         "[PRFP]",
                                         "PC=1",
                                         "",
                                         "[PLF]",
                                         "0=\\Tarvisk.lnk",
                                         "",
                                         "[PLFP]",
                                         "PC=1",
                                         "",
                                         "[NewPath]",
                                         "Path1=" + folder + "\\poz\\",
                                         "",
                                         "[PathCount]",
                                         "Count=1",
                                         "",
                                         "[SUM]",
                                         "All=2",
                                         ""};
  lines.insert(lines.end(), rest.begin(), rest.end());
  return enginetest::CrLf(lines);
}
