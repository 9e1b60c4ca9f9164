// The copy step: chunks of 32720 bytes, the bars and their rounding, the
// labels, the Windows and system entries, and the execute bits.
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace enginetest {
namespace {

// Each case runs a fresh host and view so that positions from one size do not mix with another's.
// A chunk is 32720 bytes, so 65441 bytes take three chunks of 32720, 32720 and 1; the second
// stands at 65440 of 65441 bytes, which rounds to 100.
TEST_F(EngineTest, EntrySizesGiveTheirChunksAndFileBar) {
  struct Case {
    size_t size;
    std::vector<int> fileBar;  // one position per chunk
  };
  const Case cases[] = {
      {0, {}},
      {1, {100}},                   // 3272000 %: a full bar
      {32720, {100}},               // one chunk
      {32721, {100, 100}},          // 32720 bytes, then 1
      {65441, {50, 100, 100}},      // 49.9992 % rounds to 50
      {130880, {25, 50, 75, 100}},  // exact quarters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    FakeInstallHost host;
    RecordingView view;
    ScopedFileSystem fs(host);
    std::string content(c.size, '\0');
    // Bytes from i * 7 % 251 differ from their neighbours, so a chunk written at the wrong offset
    // or written twice shows in the comparison.
    for (size_t i = 0; i < c.size; ++i) content[i] = static_cast<char>(i * 7 % 251);
    const std::vector<PayloadFile> payload = {{"a.bin", content}, {"b.txt", "b"}};
    SetupState job = MakeJob(payload);
    PlaceDataFile(host, job, DataOf(payload));
    host.AddDir("C:\\I");
    InstallEngine engine(host, view, FixedClock);
    engine.Run(job, InstallTarget::PickedDirectory, "C:\\I");
    EXPECT_EQ(host.files["C:\\I\\a.bin"], content);
    EXPECT_EQ(host.files["C:\\I\\b.txt"], "b");
    // The last position is b.txt's one chunk; for size 0 it is the only position, since an empty
    // entry gives none.
    std::vector<int> fileBar(view.fileProgress.begin(), view.fileProgress.end() - 1);
    EXPECT_EQ(fileBar, c.fileBar);
    // BytesCopied counts payload bytes only: the entry's size plus b.txt's one byte, without the
    // licence.
    EXPECT_EQ(job.BytesCopied, static_cast<int64_t>(c.size) + 1);
  }
}

// The entries hold 199 bytes and the licence makes 200. 0.5 rounds to 0 and 2.5 to 2, down to the
// even integer, while 1.5 rounds up to 2; after d the bar stands at 199 of 200, 99.5 %, which goes
// to the even 100.
TEST_F(EngineTest, WholeInstallBarRoundsHalvesToEven) {
  // 200 bytes in all, the licence being 1: after entries of 1, 2 and 2 bytes
  // the bar stands at 0.5, 1.5 and 2.5 %.
  const std::vector<PayloadFile> payload = {
      {"a", "1"}, {"b", "22"}, {"c", "33"}, {"d", std::string(194, 'd')}};
  host.AddDir("C:\\I");
  Install(MakeJob(payload, "L"), DataOf(payload, "L"), InstallTarget::PickedDirectory, "C:\\I");
  const std::vector<int> expected = {0, 0, 2, 2, 100, 100};
  EXPECT_EQ(view.totalGauge, expected);
}

// The licence byte makes 100 bytes in all, so the 50 in the list is a's 50 bytes, shown as b's
// chunk begins.
TEST_F(EngineTest, DefaultInstallMovesTheWholeBarBeforeEachChunk) {
  const std::vector<PayloadFile> payload = {{"a", std::string(50, 'a')}, {"b", std::string(49, 'b')}};
  host.AddDir("C:\\I");
  Install(MakeJob(payload, "L"), DataOf(payload, "L"), InstallTarget::DefaultDirectory, "C:\\I\\");
  const std::vector<int> expected = {0, 0, 50, 100};
  EXPECT_EQ(view.totalGauge, expected);
}

// Used space starts at capacity minus free, 1000 bytes; both halves round to the even neighbour,
// as on the whole-install bar.
TEST_F(EngineTest, DiskBarShowsTheUsedShareAsBytesAreWritten) {
  host.freeBytes = 1000;
  host.capacity = 2000;
  const std::vector<PayloadFile> payload = {{"a", std::string(10, 'a')}, {"b", std::string(500, 'b')}};
  host.AddDir("C:\\I");
  Install(MakeJob(payload), DataOf(payload), InstallTarget::PickedDirectory, "C:\\I");
  // 1010 and 1510 bytes used of 2000: 50.5 % rounds to 50, 75.5 % to 76.
  const std::vector<int> expected = {50, 76};
  EXPECT_EQ(view.diskGauge, expected);
}

TEST_F(EngineTest, PickedFileLabelKeepsFiftyCharactersAndCutsLonger) {
  // C:\I\ is 5 characters: names of 45 and 46 give paths of 50 and 51.
  const std::string name50(45, 'n');
  // A 51-character path keeps its last 50 characters behind three dots, so the label grows to 53
  // rather than staying at 50.
  const std::string name51(46, 'm');
  const std::vector<PayloadFile> payload = {{name50, "x"}, {name51, "y"}};
  host.AddDir("C:\\I");
  Install(MakeJob(payload), DataOf(payload), InstallTarget::PickedDirectory, "C:\\I");
  EXPECT_EQ(view.fileLabels[0], "C:\\I\\" + name50);
  EXPECT_EQ(view.fileLabels[1], "..." + ("C:\\I\\" + name51).substr(1));
  EXPECT_EQ(view.fileLabels[1].size(), 53u);
}

TEST_F(EngineTest, DefaultFileLabelCutsALongNameToItsLastFifty) {
  // The name alone is 53 characters; the label keeps the last 50 z's after three dots.
  const std::string name = "abc" + std::string(50, 'z');
  const std::vector<PayloadFile> payload = {{name, "x"}};
  host.AddDir("C:\\I");
  Install(MakeJob(payload), DataOf(payload), InstallTarget::DefaultDirectory, "C:\\I\\");
  EXPECT_EQ(view.fileLabels[0], "..." + std::string(50, 'z'));
}

TEST_F(EngineTest, PickedDriveRootJoinsWithoutDoubledBackslash) {
  const std::vector<PayloadFile> payload = {{"tarvisk.exe", "x"}};
  Install(MakeJob(payload), DataOf(payload), InstallTarget::PickedDirectory, "D:\\");
  EXPECT_EQ(host.files["D:\\tarvisk.exe"], "x");
  const std::string log = host.files["D:\\uninstall.log"];
  EXPECT_NE(log.find("[DefDir]\r\nPath=D:\\\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Path0=D:\\tarvisk.exe\r\n"), std::string::npos) << log;
}

TEST_F(EngineTest, WindowsAndSystemEntriesGoToTheirDirectories) {
  struct Case {
    std::vector<std::string> systemDirs;
    std::string systemTarget;
  };
  // The first existing of "system\" and "system32\" wins, else W itself.
  const Case cases[] = {{{"system", "system32"}, "C:\\WINDOWS\\system\\"},
                        {{"system32"}, "C:\\WINDOWS\\system32\\"},
                        {{}, "C:\\WINDOWS\\"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.systemTarget);
    FakeInstallHost host;
    RecordingView view;
    ScopedFileSystem fs(host);
    for (const auto& d : c.systemDirs) host.AddDir("C:\\WINDOWS\\" + d);
    host.AddDir("C:\\I");
    // The script's directories of Windows and system entries are not used.
    const std::vector<PayloadFile> payload = {{"a.exe", "a"}, {"x\\w.ini", "w"}, {"s.dll", "s"}};
    SetupState job = MakeJob(payload);
    // A Pocet of 1 leaves only a.exe ordinary; the next WrpCount entry goes to the Windows folder
    // and the WspCount entry after it to the system folder.
    job.Pocet = "1";
    job.WrpCount = 1;
    job.WspCount = 1;
    PlaceDataFile(host, job, DataOf(payload));
    InstallEngine(host, view, FixedClock).Run(job, InstallTarget::PickedDirectory, "C:\\I");
    EXPECT_EQ(host.files["C:\\WINDOWS\\w.ini"], "w");
    EXPECT_EQ(host.files[c.systemTarget + "s.dll"], "s");
    const std::string log = host.files["C:\\I\\uninstall.log"];
    EXPECT_NE(log.find(CrLf({"[CopyPrg]", "Path0=C:\\I\\a.exe", "Path1=C:\\WINDOWS\\w.ini",
                             "Path2=" + c.systemTarget + "s.dll", ""})),
              std::string::npos)
        << log;
    // Windows and system entries show their full path.
    EXPECT_EQ(view.fileLabels[2], c.systemTarget + "s.dll");
  }
}

TEST_F(EngineTest, ProgramFilesGetExecuteBitsOthersDoNot) {
  // The first two contents start with the ELF magic and with #!, and they get execute bits; the MZ
  // file and the empty one do not, though the empty one is still written.
  const std::vector<PayloadFile> payload = {{"Tarvisk",
                                             "\x7F"
                                             "ELF\x02\x01"},
                                            {"run.sh", "#!/bin/sh\n"},
                                            {"Tarvisk.exe", "MZ"},
                                            {"e", ""}};
  host.AddDir("C:\\I");
  Install(MakeJob(payload), DataOf(payload), InstallTarget::PickedDirectory, "C:\\I");
  const std::set<std::string> expected = {"C:\\I\\Tarvisk", "C:\\I\\run.sh"};
  EXPECT_EQ(host.executables, expected);
  EXPECT_EQ(host.files["C:\\I\\e"], "");
}

TEST_F(EngineTest, EveryLayoutAndModeReadsItsOwnDataFile) {
  struct Case {
    std::string mode;
    bool secondLayout;
    std::string dataFile;
  };
  // Modes 1 and 2 read the .dat name in TempDir whatever the layout; mode 0 reads a .datt name in
  // the first layout and the bare Meno under StartDir in the second.
  const Case cases[] = {{"1", false, "C:\\Temp\\data.cab.dat"},
                        {"2", true, "C:\\Temp\\data.cab.dat"},
                        {"0", false, "C:\\Temp\\data.cab.datt"},
                        {"0", true, "C:\\Start\\data.cab"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataFile);
    FakeInstallHost host;
    RecordingView view;
    ScopedFileSystem fs(host);
    const std::vector<PayloadFile> payload = {{"a", "abc"}};
    SetupState job = MakeJob(payload);
    job.Mode = PackModeOfText(c.mode);
    job.SecondLayout = c.secondLayout;
    PlaceDataFile(host, job, DataOf(payload));
    // Checks that PlaceDataFile put the file at the table's path before the engine is asked to
    // read it from there.
    EXPECT_TRUE(host.files.count(c.dataFile));
    host.AddDir("C:\\I");
    InstallEngine(host, view, FixedClock).Run(job, InstallTarget::PickedDirectory, "C:\\I");
    EXPECT_EQ(host.files["C:\\I\\a"], "abc");
  }
}

}  // namespace
}  // namespace enginetest
