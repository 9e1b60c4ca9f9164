// The uninstall log that Tarvisk's package leaves in its install folder, for
// the tests that install it: the set clock's marker, the picture in poz\
// (the one directory the install makes) and the program after it, both links
// and their counts, written at every entry. The picked-directory install adds
// its own sections after [FROM].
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
  const std::vector<std::string> rest = {"[NewPath]",
                                         "Path1=" + folder + "\\poz\\",
                                         "",
                                         "[CopyPrg]",
                                         "Path0=" + folder + "\\poz\\form2.bmp",
                                         "Path1=" + folder + "\\Tarvisk",
                                         "",
                                         "[PRFP]",
                                         "PC=1",
                                         "",
                                         "[PLFP]",
                                         "PC=1",
                                         "",
                                         "[PRF]",
                                         "1=\\Tarvisk.lnk",
                                         "",
                                         "[PRFF]",
                                         "1=Bravik Tarvisk V. 1.3",
                                         "",
                                         "[PLF]",
                                         "1=\\Tarvisk.lnk",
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
