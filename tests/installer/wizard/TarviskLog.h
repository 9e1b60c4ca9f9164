// The uninstall log that Tarvisk's package leaves in its install folder, for
// the tests that install it: the set clock's marker, the picture in the poz
// folder (the one directory the install makes) and the program after it, both
// links (slot 0 each) and their counts, written at every entry.
#pragma once

#include "EngineTestSupport.h"

#include <string>
#include <vector>

// folder: the install folder's Windows path without its closing backslash.
// The picked install writes [DefDir] and [CreateDir] (the folder, made in the
// picker) and its [CopyPrg] lines in the copy step, after the directory walk;
// the default install writes [CopyPrg] before the walk.
inline std::string TarviskUninstallLog(const std::string& folder, bool picked) {
  std::vector<std::string> lines = {"[FROM]", std::string("ProgramDate=") + enginetest::kFixedMarker,
                                    "ProgramName=Bravik Tarvisk V. 1.3", ""};
  const std::vector<std::string> newPath = {"[NewPath]", "Path1=" + folder + "\\poz\\", ""};
  const std::vector<std::string> copyPrg = {"[CopyPrg]", "Path0=" + folder + "\\poz\\form2.bmp",
                                            "Path1=" + folder + "\\Tarvisk", ""};
  if (picked)
    lines.insert(lines.end(), {"[DefDir]", "Path=" + folder, "", "[CreateDir]", "NewDir=" + folder, ""});
  for (const auto* part : picked ? std::vector{&newPath, &copyPrg} : std::vector{&copyPrg, &newPath})
    lines.insert(lines.end(), part->begin(), part->end());
  const std::vector<std::string> rest = {"[PRFP]",
                                         "PC=1",
                                         "",
                                         "[PLFP]",
                                         "PC=1",
                                         "",
                                         "[PRF]",
                                         "0=\\Tarvisk.lnk",
                                         "",
                                         "[PRFF]",
                                         "0=Bravik Tarvisk V. 1.3",
                                         "",
                                         "[PLF]",
                                         "0=\\Tarvisk.lnk",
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
