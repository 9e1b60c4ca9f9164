// Key search in a large section, which goes through an index of its keys:
// it finds what a walk of the lines finds (the first line of a key, in any
// letter case, never a longer key or a line without "="), on the loaded
// bytes and after every kind of change.
#include "CachedIni.h"
#include "Cp1250.h"
#include "IniTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SectionKeyIndexTest = MemoryIniTest;

// The first line whose text before its first "=" is name, by walking.
int WalkedIndexOfName(const TSectionLines& lines, const std::string& name) {
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string_view line = lines[i];
    const size_t eq = line.find('=');
    if (eq != std::string_view::npos && cp1250::SameText(line.substr(0, eq), name)) return i;
  }
  return -1;
}

// Keys of an install script's entries and the traps around them: the same
// key again in other letters (the first counts), keys that begin other keys,
// cp1250 letters, an empty key and lines without "=".
std::string LargeSection(int entries) {
  std::string text = "[SuboryProjekt]\r\n";
  for (int n = 0; n < entries; ++n) {
    const std::string k = std::to_string(n);
    text +=
        k + "=C:\\Tarvisk\\subor" + k + ".dat\r\nAdrZac" + k + "=" + k + "\r\nAdrKon" + k + "=" + k + "\r\n";
    if (n % 97 == 0) text += "ADRZAC" + k + "=later\r\n; comment " + k + "\r\n";
  }
  text += "\xC8\x61stka=1\r\n=empty key\r\nno equals\r\n\r\n[Other]\r\nx=1\r\n";
  return text;
}

std::vector<std::string> Names(int entries) {
  std::vector<std::string> names = {"\xC8\x41STKA",
                                    "\xE8\x61stka",
                                    "castka",
                                    "",
                                    "no equals",
                                    "AdrZac",
                                    "AdrZac0=",
                                    "x",
                                    "AdrZac" + std::to_string(entries)};
  for (int n = 0; n < entries; n += 7) {
    const std::string k = std::to_string(n);
    names.insert(names.end(), {k, "adrzac" + k, "AdrKon" + k, "ADRKON" + k + "0"});
  }
  return names;
}

void ExpectSameAsWalk(TCachedIniFile& ini, const std::vector<std::string>& names, const char* when) {
  const TSectionLines& lines = *ini.Sections().SectionItems(0);
  for (const std::string& name : names) {
    const int found = lines.IndexOfName(name);
    ASSERT_EQ(found, WalkedIndexOfName(lines, name)) << when << ": " << name;
    if (found >= 0) {
      // The line searched for reads at once and right.
      const std::string line(lines[found]);
      EXPECT_TRUE(cp1250::SameText(line.substr(0, name.size()), name)) << when << ": " << line;
    }
  }
}

TEST_F(SectionKeyIndexTest, FindsWhatAWalkFindsThroughEveryChange) {
  constexpr int kEntries = 3000;
  mem_.files[kFile] = LargeSection(kEntries);
  TCachedIniFile ini(kFile);
  std::vector<std::string> names = Names(kEntries);
  ExpectSameAsWalk(ini, names, "loaded");

  // Added keys, a value changed in place, a key that only a later line held
  // before its first line was deleted, and a line whose key changed.
  ini.WriteString("SuboryProjekt", "Path0", "new");
  ini.WriteString("SuboryProjekt", "adrzac5", "55");
  ini.WriteString("suboryprojekt", "\xE8\x61STKA", "2");
  names.insert(names.end(), {"path0", "Path1"});
  ExpectSameAsWalk(ini, names, "after writes");
  EXPECT_EQ(ini.ReadString("SuboryProjekt", "AdrZac5", ""), "55");
  EXPECT_EQ(ini.ReadString("SuboryProjekt", "PATH0", ""), "new");

  ini.DeleteKey("SuboryProjekt", "AdrZac97");
  ExpectSameAsWalk(ini, names, "after a delete");
  EXPECT_EQ(ini.ReadString("SuboryProjekt", "AdrZac97", ""), "later");

  TSectionLines& lines = *ini.Sections().SectionItems(0);
  lines.SetLine(lines.IndexOfName("AdrKon7"), "Renamed=7");
  lines.SetLine(lines.IndexOfName("AdrKon14"), "AdrKon14");
  names.insert(names.end(), {"Renamed", "AdrKon14"});
  ExpectSameAsWalk(ini, names, "after keys changed");
  ini.WriteString("SuboryProjekt", "AdrKon7", "back");
  ExpectSameAsWalk(ini, names, "after a changed key written again");
}

// A section that grows key by key, as setup's uninstall log does, from a
// few lines to well past any size that is walked.
TEST_F(SectionKeyIndexTest, SectionBuiltKeyByKeyFindsEachKey) {
  TCachedIniFile ini(kFile);
  std::vector<std::string> names;
  for (int n = 0; n < 1200; ++n) {
    const std::string key = "Path" + std::to_string(n);
    ini.WriteString("CopyPrg", key, "C:\\Tarvisk\\" + key);
    ini.WriteString("CopyPrg", n % 2 ? "PATH" + std::to_string(n / 2) : key, "again");
    names.push_back(n % 3 ? key : "path" + std::to_string(n));
    if (n % 300 == 299) ExpectSameAsWalk(ini, names, ("after " + std::to_string(n + 1)).c_str());
  }
  EXPECT_EQ(ini.Sections().SectionItems(0)->Count(), 1200);
  EXPECT_EQ(ini.ReadString("CopyPrg", "Path1199", ""), "C:\\Tarvisk\\Path1199");
  EXPECT_EQ(ini.ReadString("CopyPrg", "Path1198", ""), "again");
  EXPECT_EQ(ini.ReadString("CopyPrg", "Path599", ""), "again");
}

}  // namespace
