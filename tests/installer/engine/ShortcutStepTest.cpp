// The shortcut step: names as the script gives them, slots that make nothing,
// the uninstaller link, a missing "Shell Folders" value and links that cannot
// be saved.
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace enginetest {
namespace {

// Two entries, indexes 0 and 1. A slot number of 2 or more points past the end.
const std::vector<PayloadFile> kTwo = {{"a.exe", "a"}, {"b.exe", "b"}};

// Returns an empty string when no log was written, so every find on it fails.
std::string LogOf(FakeInstallHost& host) { return host.files["C:\\I\\uninstall.log"]; }

// Slot 1 has an empty name and slot 3 points at entry 7, so neither makes a link. PC still counts
// all four slots, while [PRF] and [PRFF] keep only the keys of the slots that made links, 0 and 2.
TEST_F(EngineTest, LinkNamesStandAsGivenAndSlotsWithoutEntryOrNameMakeNothing) {
  host.AddDir("C:\\I");
  SetupState job = MakeJob(kTwo);
  // A trailing blank stays; two slots on entry 1; an empty name on entry 0;
  // a slot pointing past the last entry.
  job.ProgramFiles = {{1, "Tarvisk "}, {0, ""}, {1, "Druhy"}, {7, "Nikde"}};
  job.PlochaFiles = {{0, ""}, {1, "Plocha "}};
  Install(job, DataOf(kTwo), InstallTarget::PickedDirectory, "C:\\I");
  EXPECT_TRUE(host.files.count("C:\\Menu\\Programs\\Tarvisk\\Tarvisk .lnk"));
  EXPECT_TRUE(host.files.count("C:\\Menu\\Programs\\Tarvisk\\Druhy.lnk"));
  EXPECT_FALSE(host.files.count("C:\\Menu\\Programs\\Tarvisk\\Nikde.lnk"));
  EXPECT_FALSE(host.files.count("C:\\Menu\\Programs\\Tarvisk\\.lnk"));
  EXPECT_TRUE(host.files.count("C:\\Plocha\\Plocha .lnk"));
  const std::string log = LogOf(host);
  EXPECT_NE(
      log.find(CrLf({"[PRFP]", "PC=4", "", "[PLFP]", "PC=2", "", "[PRF]", "0=\\Tarvisk .lnk", "2=\\Druhy.lnk",
                     "", "[PRFF]", "0=Tarvisk", "2=Tarvisk", "", "[PLF]", "1=\\Plocha .lnk", ""})),
      std::string::npos)
      << log;
}

// Only the lowercase exact name combined with a script flag of "1" yields the link and its
// [PRLG]/[PRLFF] lines. A different letter case, "0" or an empty flag yield neither.
TEST_F(EngineTest, UninstallerLinkOnlyForItsExactNameWithTask10) {
  struct Case {
    std::string name, task10;
    bool link;
  };
  const Case cases[] = {{"uninstaller.exe", "1", true},
                        {"Uninstaller.exe", "1", false},
                        {"uninstaller.exe", "0", false},
                        {"uninstaller.exe", "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + c.task10);
    // Each case builds its own host, view and file-system scope, so a link or log from one case
    // cannot satisfy the next. The added directories are the two link folders and the target.
    FakeInstallHost host;
    RecordingView view;
    ScopedFileSystem fs(host);
    host.AddDir("C:\\Menu\\Programs");
    host.AddDir("C:\\Plocha");
    host.AddDir("C:\\I");
    const std::vector<PayloadFile> payload = {{"a.exe", "a"}, {c.name, "u"}};
    SetupState job = MakeJob(payload);
    job.Task10 = ScriptFlagOn(c.task10);
    PlaceDataFile(host, job, DataOf(payload));
    InstallEngine(host, view, FixedClock).Run(job, InstallTarget::PickedDirectory, "C:\\I");
    EXPECT_EQ(host.files.count("C:\\Menu\\Programs\\Tarvisk\\uninstaller.lnk") > 0, c.link);
    const std::string log = LogOf(host);
    EXPECT_EQ(
        log.find(CrLf({"[PRLG]", "0=uninstaller.lnk", "", "[PRLFF]", "0=Tarvisk", ""})) != std::string::npos,
        c.link)
        << log;
  }
}

// Only "Desktop" is defined, so the Programs links are expected at "C:\Tarvisk\" on the current
// drive. The log line stays the relative "\A.lnk".
TEST_F(EngineTest, MissingShellFolderPutsLinksAtTheCurrentDrivesRoot) {
  SetShellFoldersForTests({{"Desktop", "C:\\Plocha"}});
  host.AddDir("C:\\I");
  SetupState job = MakeJob(kTwo);
  job.ProgramFiles = {{0, "A"}};
  Install(job, DataOf(kTwo), InstallTarget::PickedDirectory, "C:\\I");
  EXPECT_TRUE(host.files.count("C:\\Tarvisk\\A.lnk"));
  EXPECT_NE(LogOf(host).find(CrLf({"[PRF]", "0=\\A.lnk", ""})), std::string::npos);
}

// Refusing the folder blocks the Programs link, and erasing C:\Plocha removes the desktop. The run
// still writes the log, with the lines for both links.
TEST_F(EngineTest, LinksThatCannotBeSavedAreMissingAndTheirLinesStay) {
  host.AddDir("C:\\I");
  SetupState job = MakeJob(kTwo);
  job.ProgramFiles = {{0, "A"}};
  job.PlochaFiles = {{0, "B"}};
  // The Programs folder cannot hold the link's folder; the desktop is missing.
  host.refusedDirs = {"C:\\Menu\\Programs\\Tarvisk"};
  host.dirs.erase("C:\\Plocha");
  Install(job, DataOf(kTwo), InstallTarget::PickedDirectory, "C:\\I");
  EXPECT_FALSE(host.files.count("C:\\Menu\\Programs\\Tarvisk\\A.lnk"));
  EXPECT_FALSE(host.files.count("C:\\Plocha\\B.lnk"));
  const std::string log = LogOf(host);
  for (const auto& lines : {std::vector<std::string>{"[PRF]", "0=\\A.lnk", ""},
                            std::vector<std::string>{"[PRFF]", "0=Tarvisk", ""},
                            std::vector<std::string>{"[PLF]", "0=\\B.lnk", ""}})
    EXPECT_NE(log.find(CrLf(lines)), std::string::npos) << log;
}

}  // namespace
}  // namespace enginetest
