// Failures: every one ends the install with an exception, writes no log (an
// earlier one stays as it was), and a damaged script or a short data file
// fails before anything is copied.
#include "EngineTestSupport.h"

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
