// The log itself: the CREATED marker as an install writes it, the merge with
// an earlier log, and no file without Save.
#include "EngineTestSupport.h"
#include "InstallPaths.h"
#include "MemoryFileSystem.h"
#include "UninstallLog.h"

#include <gtest/gtest.h>

namespace enginetest {
namespace {

// The value of key in the log text, from its first line "key=...".
std::string LogValue(const std::string& log, const std::string& key) {
  // Matches only after a CRLF, so a key on the text's very first line is never found. start skips
  // the CRLF (2), the key and the "="; for example, a match at 100 for "ProgramDate" (11) gives
  // 114. If no CRLF follows, substr takes the rest of the text.
  const auto at = log.find("\r\n" + key + "=");
  if (at == std::string::npos) return "(no " + key + " line)";
  const auto start = at + 2 + key.size() + 1;
  return log.substr(start, log.find("\r\n", start) - start);
}

// The marker as the log an install wrote holds it: the day, month and hour
// without a leading zero, minutes and seconds with one, two blanks before
// "width"; the default install shows the same text as the window's caption.
TEST_F(EngineTest, TheLogReadBackHoldsTheCreatedMarkerOfTheInstallClock) {
  struct Case {
    TDateTime clock;
    std::string marker;
  };
  // The cases cover a two-digit day with midnight shown as "0:00:00", and single-digit day, month
  // and hour with zero-padded minutes and seconds.
  const Case cases[] = {
      {EncodeDate(2026, 3, 5) + EncodeTime(14, 7, 9, 0), "<CREATED 5.3.2026 14:07:09  width Durnell v 1.3>"},
      {EncodeDate(2026, 12, 14) + EncodeTime(0, 0, 0, 0),
       "<CREATED 14.12.2026 0:00:00  width Durnell v 1.3>"},
      {EncodeDate(2027, 1, 1) + EncodeTime(9, 5, 3, 0), "<CREATED 1.1.2027 9:05:03  width Durnell v 1.3>"},
  };
  const std::vector<PayloadFile> payload = {{"a.exe", "a"}};
  host.AddDir("C:\\I");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marker);
    // Removes the previous case's log so it is not merged into this one. state is rebuilt for the
    // same reason.
    host.files.erase("C:\\I\\uninstall.log");
    state = MakeJob(payload);
    PlaceDataFile(host, state, DataOf(payload));
    // The clock returns this case's time. c outlives Run, so capturing it by reference holds.
    InstallEngine engine(host, view, [&] { return c.clock; });
    // The default-directory mode is used because only it also sets the caption checked below.
    engine.Run(state, InstallTarget::DefaultDirectory, "C:\\I\\");
    EXPECT_EQ(LogValue(host.files["C:\\I\\uninstall.log"], "ProgramDate"), c.marker);
    EXPECT_EQ(view.caption, c.marker);
  }
}

// The first log is never saved, so the earlier file must stay byte for byte, with zero writes
// through the file system.
TEST(UninstallLogTest, WritesOnlyOnSaveAndKeepsAnEarlierFileOtherwise) {
  MemoryFileSystem fs;
  ScopedFileSystem scoped(fs);
  fs.files["u.log"] = "[FROM]\r\nProgramName=Earlier\r\n\r\n";
  {
    UninstallLog log("u.log");
    log.Write("FROM", "ProgramName", "Tarvisk");
  }
  EXPECT_EQ(fs.files["u.log"], "[FROM]\r\nProgramName=Earlier\r\n\r\n");
  EXPECT_EQ(fs.writes, 0);
  {
    UninstallLog log("u.log");
    log.Write("SUM", "All", "1");
    log.Write("FROM", "ProgramName", "Tarvisk");
    log.Save();
  }
  // [FROM] keeps its place from the earlier file, with its value replaced. [SUM] is appended after
  // it, even though it was written first.
  EXPECT_EQ(fs.files["u.log"], "[FROM]\r\nProgramName=Tarvisk\r\n\r\n[SUM]\r\nAll=1\r\n\r\n");
}

TEST(UninstallLogTest, SaveThatFailsThrowsAndWritesNothing) {
  MemoryFileSystem fs;
  ScopedFileSystem scoped(fs);
  fs.failWrites = true;
  UninstallLog log("u.log");
  log.Write("SUM", "All", "1");
  // With failWrites set, Save must throw EInOutError and leave no u.log behind.
  EXPECT_THROW(log.Save(), EInOutError);
  EXPECT_FALSE(fs.files.count("u.log"));
}

// Expectations for a merge: keys of the earlier log that the install does not touch stay (Extra,
// [Other], Path3). ProgramDate, Path1, Path2 and Count are overwritten, and new sections are
// appended after the old ones.
TEST_F(EngineTest, InstallMergesIntoAnEarlierLogInItsDirectory) {
  host.AddDir("C:\\I");
  host.files["C:\\I\\uninstall.log"] =
      CrLf({"[FROM]", "ProgramDate=old", "Extra=kept", "", "[NewPath]", "Path1=C:\\old1\\",
            "Path2=C:\\old2\\", "Path3=C:\\old3\\", "", "[PathCount]", "Count=3", "", "[Other]", "x=1", ""});
  const std::vector<PayloadFile> payload = {{"m\\n\\a", "a"}, {"u.exe", "u"}};
  Install(MakeJob(payload), DataOf(payload), InstallTarget::PickedDirectory, "C:\\I");
  const std::string expected = CrLf({"[FROM]",
                                     std::string("ProgramDate=") + kFixedMarker,
                                     "Extra=kept",
                                     "ProgramName=Tarvisk",
                                     "",
                                     "[NewPath]",
                                     "Path1=C:\\I\\m\\",
                                     "Path2=C:\\I\\m\\n\\",
                                     "Path3=C:\\old3\\",
                                     "",
                                     "[PathCount]",
                                     "Count=2",
                                     "",
                                     "[Other]",
                                     "x=1",
                                     "",
                                     "[DefDir]",
                                     "Path=C:\\I",
                                     "",
                                     "[CopyPrg]",
                                     "Path0=C:\\I\\m\\n\\a",
                                     "Path1=C:\\I\\u.exe",
                                     "",
                                     "[PRFP]",
                                     "PC=0",
                                     "",
                                     "[PLFP]",
                                     "PC=0",
                                     "",
                                     "[SUM]",
                                     "All=2",
                                     ""});
  EXPECT_EQ(host.files["C:\\I\\uninstall.log"], expected);
}

TEST(InstallPathsTest, JoiningRuleForDriveRoots) {
  // A "\" is inserted only when the directory does not already end in one. An empty directory
  // yields the bare name.
  EXPECT_EQ(JoinPath("D:\\", "a.exe"), "D:\\a.exe");
  EXPECT_EQ(JoinPath("D:\\x", "a.exe"), "D:\\x\\a.exe");
  EXPECT_EQ(JoinPath("C:\\I", "manual\\"), "C:\\I\\manual\\");
  EXPECT_EQ(JoinPath("", "a"), "a");
}

TEST(InstallPathsTest, ParentPartsAndAnchoredDirectories) {
  // ".." counts only as a whole path component, with either "\" or "/" around it. "...", "..a" and
  // "a..\b" do not.
  for (const char* path : {"..", "..\\a", "a\\..", "a/../b", "a\\..\\", "x/.."})
    EXPECT_TRUE(HasParentPart(path)) << path;
  for (const char* path : {"", "a", "...", "..a", "a..\\b", "manual\\obr\\", ".\\a"})
    EXPECT_FALSE(HasParentPart(path)) << path;
  // Anchored means a leading separator, or a single drive letter followed by ":". The three
  // letters of "obr:\" do not count.
  for (const char* dir : {"\\x\\", "/x/", "D:\\x\\", "c:x\\", "m:\\"})
    EXPECT_TRUE(IsAnchoredDirectory(dir)) << dir;
  for (const char* dir : {"", "manual\\", "obr:\\"}) EXPECT_FALSE(IsAnchoredDirectory(dir)) << dir;
}

}  // namespace
}  // namespace enginetest
