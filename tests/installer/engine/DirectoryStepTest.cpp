// The directory step and walk: [NewPath] lines outermost first, the boxes of
// a directory that cannot be made, where that entry's file then goes, and
// [CreateDir] from the picker.
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace enginetest {
namespace {

// The obr entries come before manual\b.htm, so the walk must make manual before manual\obr on the
// first entry, and both obr entries share one folder.
const std::vector<PayloadFile> kManual = {
    {"manual\\obr\\a.gif", "a"}, {"manual\\b.htm", "b"}, {"manual\\obr\\c.gif", "c"}, {"u.exe", "u"}};

// Although two entries sit in manual\obr, [NewPath] holds each made folder once, outermost first,
// and [PathCount] gives 2; PickedNewDir appears as [CreateDir].
TEST_F(EngineTest, WalkCreatesMissingDirectoriesOutermostFirstOnce) {
  host.AddDir("C:\\I");
  SetupState job = MakeJob(kManual);
  job.PickedNewDir = "C:\\I";
  Install(job, DataOf(kManual), InstallTarget::PickedDirectory, "C:\\I");
  const std::string log = host.files["C:\\I\\uninstall.log"];
  EXPECT_NE(log.find(CrLf({"[CreateDir]", "NewDir=C:\\I", "", "[NewPath]", "Path1=C:\\I\\manual\\",
                           "Path2=C:\\I\\manual\\obr\\", "", "[CopyPrg]"})),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(CrLf({"[PathCount]", "Count=2", ""})), std::string::npos);
  EXPECT_EQ(host.files["C:\\I\\manual\\obr\\c.gif"], "c");
  // EntryDir is that of the last ordinary entry, u.exe, which has none.
  EXPECT_EQ(state.EntryDir, "");
}

TEST_F(EngineTest, PickedLogGoesToTheLastOrdinaryEntrysDirectory) {
  const std::vector<PayloadFile> payload = {{"a", "a"}, {"manual\\b", "b"}};
  host.AddDir("C:\\I");
  Install(MakeJob(payload), DataOf(payload), InstallTarget::PickedDirectory, "C:\\I");
  EXPECT_TRUE(host.files.count("C:\\I\\manual\\uninstall.log"));
  EXPECT_FALSE(host.files.count("C:\\I\\uninstall.log"));
  EXPECT_EQ(state.EntryDir, "manual\\");
}

TEST_F(EngineTest, PickedDirectoryFailurePutsTheFileIntoIAndShowsTheBoxes) {
  host.AddDir("C:\\I");
  // Refusing manual leaves manual\obr unmakeable too; the entries under both fall back to C:\I, no
  // folder is made and [PathCount] is 0.
  host.refusedDirs = {"C:\\I\\manual"};
  Install(MakeJob(kManual), DataOf(kManual), InstallTarget::PickedDirectory, "C:\\I");
  const std::vector<std::string> boxes = {"Failed to create directory C:\\I\\manual\\",
                                          "Failed to create directory C:\\I\\manual\\obr\\",
                                          "Failed to create directory",  // the second box after the walk
                                          "Failed to create directory C:\\I\\manual\\",
                                          "Failed to create directory",
                                          "Failed to create directory C:\\I\\manual\\",
                                          "Failed to create directory C:\\I\\manual\\obr\\",
                                          "Failed to create directory"};
  // Per entry: a box for each folder that failed, outermost first, then one bare box; that gives
  // three for each obr entry and two for b.htm.
  EXPECT_EQ(view.messages, boxes);
  EXPECT_EQ(host.files["C:\\I\\a.gif"], "a");
  EXPECT_EQ(host.files["C:\\I\\c.gif"], "c");
  const std::string log = host.files["C:\\I\\uninstall.log"];
  EXPECT_NE(log.find(CrLf({"[CopyPrg]", "Path0=C:\\I\\a.gif", "Path1=C:\\I\\b.htm", "Path2=C:\\I\\c.gif",
                           "Path3=C:\\I\\u.exe", ""})),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("[NewPath]"), std::string::npos);
  EXPECT_NE(log.find(CrLf({"[PathCount]", "Count=0", ""})), std::string::npos);
}

TEST_F(EngineTest, DefaultDirectoryFailurePutsTheFileIntoIAndRewritesItsLine) {
  host.AddDir("C:\\I");
  // Only obr is refused: manual is made and keeps b.htm, while both gif entries, whose directory
  // is manual\obr, land in C:\I.
  host.refusedDirs = {"C:\\I\\manual\\obr"};
  Install(MakeJob(kManual), DataOf(kManual), InstallTarget::DefaultDirectory, "C:\\I\\");
  // No second box in the default install.
  const std::vector<std::string> boxes = {"Failed to create directory C:\\I\\manual\\obr\\",
                                          "Failed to create directory C:\\I\\manual\\obr\\"};
  EXPECT_EQ(view.messages, boxes);
  EXPECT_EQ(host.files["C:\\I\\a.gif"], "a");
  EXPECT_EQ(host.files["C:\\I\\manual\\b.htm"], "b");
  EXPECT_EQ(host.files["C:\\I\\c.gif"], "c");
  const std::string log = host.files["C:\\I\\uninstall.log"];
  EXPECT_NE(
      log.find(CrLf({"[CopyPrg]", "Path0=C:\\I\\a.gif", "Path1=C:\\I\\manual\\b.htm", "Path2=C:\\I\\c.gif",
                     "Path3=C:\\I\\u.exe", "", "[NewPath]", "Path1=C:\\I\\manual\\", "", "[PRFP]"})),
      std::string::npos)
      << log;
  // The made manual folder is the only one counted.
  EXPECT_EQ(state.NewPathCount, 1);
}

}  // namespace
}  // namespace enginetest
