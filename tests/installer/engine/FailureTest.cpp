// Failures: every one ends the install with an exception, writes no log (an
// earlier one stays as it was), and a damaged script or a short data file
// fails before anything is copied.
#include "EngineTestSupport.h"
#include "MadeFolders.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace enginetest {
namespace {

const std::vector<PayloadFile> kPayload = {{"a.exe", "aaaa"}, {"manual\\b.htm", "bb"}, {"c.txt", "c"}};
const char* kEarlierLog = "[FROM]\r\nProgramName=Earlier\r\n\r\n";

struct FailureCase {
  std::string name;
  std::function<void(FakeInstallHost&, SetupState&, std::string& data)> damage;
  bool beforeAnyCopy;
};

const std::vector<FailureCase>& FailureCases() {
  static const std::vector<FailureCase> cases = {
      // Damaged payload or data file.
      {"short data file, mode 2", [](auto&, auto&, auto& d) { d.pop_back(); }, true},
      {"short data file, mode 1",
       [](auto&, auto& j, auto& d) { j.Mode = PackMode::kLz12, d.resize(d.size() - 3); }, true},
      {"short data file, stored, first layout",
       [](auto&, auto& j, auto& d) { j.Mode = PackMode::kStored, d.resize(12); }, true},
      {"short data file, stored, second layout",
       [](auto&, auto& j, auto& d) { j.Mode = PackMode::kStored, j.SecondLayout = true, d.resize(3); }, true},
      {"no data file", [](auto& h, auto&, auto&) { h.files.erase("C:\\Temp\\data.cab.dat"); }, true},
      // Damaged script.
      {"no entry", [](auto&, auto& j, auto&) { j.ZaznamProg.clear(); }, true},
      {"entry 0 before byte 1", [](auto&, auto& j, auto&) { j.ZaznamProg[0].AdrZac = 0; }, true},
      {"gap between entries", [](auto&, auto& j, auto&) { j.ZaznamProg[1].AdrZac += 1; }, true},
      {"negative size", [](auto&, auto& j, auto&) { j.ZaznamProg[1].AdrKon = j.ZaznamProg[1].AdrZac - 2; },
       true},
      {"name with ..", [](auto&, auto& j, auto&) { j.ZaznamProg[2].Name = "..\\c.txt"; }, true},
      {"name with .. after /", [](auto&, auto& j, auto&) { j.ZaznamProg[2].Name = "x/../c.txt"; }, true},
      {"directory with ..", [](auto&, auto& j, auto&) { j.ZaznamProg[1].Dir = "manual\\..\\..\\"; }, true},
      {"directory from the root", [](auto&, auto& j, auto&) { j.ZaznamProg[1].Dir = "\\WINDOWS\\"; }, true},
      {"directory naming a drive", [](auto&, auto& j, auto&) { j.ZaznamProg[1].Dir = "D:\\x\\"; }, true},
      {"title with ..", [](auto&, auto& j, auto&) { j.MenoTitul = ".."; }, true},
      // Counts whose subtraction from the entry count would overflow.
      {"negative WRP", [](auto&, auto& j, auto&) { j.WrpCount = INT32_MIN; }, true},
      {"WRP and WSP past the entries", [](auto&, auto& j, auto&) { j.WrpCount = j.WspCount = INT32_MAX; },
       true},
      {"link name with ..",
       [](auto&, auto& j, auto&) {
         j.PlochaFiles = {{0, "..\\..\\x"}};
       },
       true},
      // Rooted and absolute paths wherever a script names one.
      {"name naming a drive", [](auto&, auto& j, auto&) { j.ZaznamProg[2].Name = "D:c.txt"; }, true},
      {"name from the root", [](auto&, auto& j, auto&) { j.ZaznamProg[2].Name = "/etc/c.txt"; }, true},
      {"title from the root", [](auto&, auto& j, auto&) { j.MenoTitul = "\\Startup"; }, true},
      {"title naming a drive", [](auto&, auto& j, auto&) { j.MenoTitul = "C:\\x"; }, true},
      {"absolute title", [](auto&, auto& j, auto&) { j.MenoTitul = "/tmp/x"; }, true},
      {"program link from the root",
       [](auto&, auto& j, auto&) {
         j.ProgramFiles = {{0, "\\x"}};
       },
       true},
      {"desktop link naming a drive",
       [](auto&, auto& j, auto&) {
         j.PlochaFiles = {{0, "D:\\x"}};
       },
       true},
      {"desktop link, absolute",
       [](auto&, auto& j, auto&) {
         j.PlochaFiles = {{0, "/tmp/x"}};
       },
       true},
      {"Windows-folder entry from the root",
       [](auto&, auto& j, auto&) { j.WrpCount = 1, j.ZaznamProg[2].Dir = "\\other\\"; }, true},
      {"system-folder entry naming a drive",
       [](auto&, auto& j, auto&) { j.WspCount = 1, j.ZaznamProg[2].Dir = "D:\\"; }, true},
      {"Windows-folder entry with ..",
       [](auto&, auto& j, auto&) { j.WrpCount = 1, j.ZaznamProg[2].Dir = "..\\"; }, true},
      // The host fails on the way.
      {"unwritable target", [](auto& h, auto&, auto&) { h.unwritableFiles = {"C:\\I\\manual\\b.htm"}; },
       false},
      {"full disk", [](auto& h, auto&, auto&) { h.diskLeft = 5; }, false},
      {"log cannot be written", [](auto& h, auto&, auto&) { h.failWholeFileWrites = true; }, false},
  };
  return cases;
}

TEST_F(EngineTest, EveryFailureThrowsAndLeavesTheEarlierLogUntouched) {
  for (const FailureCase& c : FailureCases()) {
    SCOPED_TRACE(c.name);
    FakeInstallHost host;
    RecordingView view;
    ScopedFileSystem fs(host);
    host.AddDir("C:\\Menu\\Programs");
    host.AddDir("C:\\I\\manual");
    host.files["C:\\I\\uninstall.log"] = kEarlierLog;
    SetupState job = MakeJob(kPayload);
    std::string data = DataOf(kPayload);
    PlaceDataFile(host, job, data);
    c.damage(host, job, data);
    if (c.name.rfind("short", 0) == 0) PlaceDataFile(host, job, data);
    InstallEngine engine(host, view, FixedClock);
    EXPECT_ANY_THROW(engine.Run(job, InstallTarget::PickedDirectory, "C:\\I"));
    EXPECT_EQ(host.files["C:\\I\\uninstall.log"], kEarlierLog);
    if (c.beforeAnyCopy) {
      EXPECT_FALSE(host.files.count("C:\\I\\a.exe"));
      EXPECT_TRUE(view.counters.empty());
    }
  }
}

TEST_F(EngineTest, WhatWasCopiedBeforeAFailureStays) {
  host.AddDir("C:\\I");
  host.unwritableFiles = {"C:\\I\\c.txt"};
  PlaceDataFile(host, MakeJob(kPayload), DataOf(kPayload));
  InstallEngine engine(host, view, FixedClock);
  SetupState job = MakeJob(kPayload);
  EXPECT_THROW(engine.Run(job, InstallTarget::DefaultDirectory, "C:\\I\\"), EInOutError);
  EXPECT_EQ(host.files["C:\\I\\a.exe"], "aaaa");
  EXPECT_EQ(host.files["C:\\I\\manual\\b.htm"], "bb");
  EXPECT_FALSE(host.files.count("C:\\I\\uninstall.log"));
}

TEST_F(EngineTest, DataFileLongerThanThePayloadIsFine) {
  host.AddDir("C:\\I");
  Install(MakeJob(kPayload), DataOf(kPayload) + "tail", InstallTarget::PickedDirectory, "C:\\I");
  EXPECT_EQ(host.files["C:\\I\\c.txt"], "c");
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// A failure after folders were made takes back those it left empty: the
// install directory the wizard made, the entries' directories and the
// Programs-menu group; a folder that existed before or holds a file stays.
TEST_F(EngineTest, AFailureRemovesTheFoldersThisRunMadeAndLeftEmpty) {
  const std::vector<PayloadFile> payload = {
      {"a.exe", "aaaa"}, {"manual\\b.htm", "bb"}, {"sub\\deep\\d.txt", "d"}};
  const std::string install = "C:\\New\\Inst";
  const std::string group = "C:\\Menu\\Programs\\Title";
  struct Case {
    std::string name;
    std::function<void(FakeInstallHost&)> damage;  // before the wizard makes the install directory
    std::vector<std::string> gone;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      // The data file is missing: nothing is copied, so every made folder goes.
      {"no data file", [](auto& h) { h.files.erase("C:\\Temp\\data.cab.dat"); }, {"C:\\New", install}, {}},
      // The last file cannot be made: its new folder goes, the one that was
      // there before stays, as do those holding files.
      {"unwritable last file",
       [&](auto& h) {
         h.AddDir(install + "\\sub");
         h.unwritableFiles = {install + "\\sub\\deep\\d.txt"};
       },
       {install + "\\sub\\deep"},
       {install + "\\sub", install + "\\manual", group}},
      // No link and no log can be written: the group is left empty.
      {"log cannot be written",
       [](auto& h) { h.failWholeFileWrites = true; },
       {group},
       {install + "\\sub\\deep", install}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeInstallHost fake;
    ScopedFileSystem fs(fake);
    fake.AddDir("C:\\Menu\\Programs");
    fake.AddDir("C:\\Plocha");
    SetupState job = MakeJob(payload);
    job.MenoTitul = "Title";
    job.ProgramFiles = {{0, "A"}};
    PlaceDataFile(fake, job, DataOf(payload));
    c.damage(fake);
    const bool fresh = !fake.DirectoryExists(install);
    // The wizard makes the install directory.
    ASSERT_TRUE(ForceDirectoriesNoted(job, fake, install + "\\"));
    if (fresh) {
      EXPECT_EQ(job.MadeFolders, (std::vector<std::string>{"C:\\New\\", install + "\\"}));
    }
    InstallEngine engine(fake, view, FixedClock);
    EXPECT_ANY_THROW(engine.Run(job, InstallTarget::DefaultDirectory, install + "\\"));
    for (const std::string& folder : c.gone) EXPECT_FALSE(fake.DirectoryExists(folder)) << folder;
    for (const std::string& folder : c.kept) EXPECT_TRUE(fake.DirectoryExists(folder)) << folder;
    EXPECT_TRUE(fake.DirectoryExists("C:\\Menu\\Programs"));
    EXPECT_TRUE(job.MadeFolders.empty());
  }
}

}  // namespace
}  // namespace enginetest
