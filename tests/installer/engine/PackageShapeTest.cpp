// The engine over a package shaped like Tarvisk's own: twelve ordinary
// entries, the program with a Programs-menu and a desktop link, manual files
// in manual\ and manual\obr\, the uninstaller last without a directory.
#include "EngineTestSupport.h"
#include "ShellLink.h"

#include <gtest/gtest.h>

namespace enginetest {
namespace {

// Index order matters: entry n becomes "Pathn" in [CopyPrg], and the slot numbers in ProgramFiles
// and PlochaFiles pick entries by this index, so slot 1 means Tarvisk.exe. Entry 1 is built with
// an explicit length of 11 so that the embedded zero byte and what follows it stay in the content.
const std::vector<PayloadFile> kPackage = {
    {"citajma.txt", "Read me\r\n"},
    {"Tarvisk.exe", std::string("MZ\x90\0program", 11)},
    {"poz\\form2.bmp", "BM picture"},
    {"manual\\index.htm", "<html>manual</html>"},
    {"manual\\kapitola1.htm", "<html>1</html>"},
    {"manual\\obr\\obr1.gif", "GIF89a 1"},
    {"manual\\obr\\obr2.gif", "GIF89a 2"},
    {"manual\\obr\\obr3.gif", "GIF89a 3"},
    {"manual\\obr\\obr4.gif", "GIF89a 4"},
    {"manual\\styl.css", "body{}"},
    {"video.avi", std::string(70000, 'v')},
    {"uninstaller.exe", "MZ uninstaller"},
};

// Both link lists get one slot, pointing at entry 1 and named "Tarvisk". Task10 is on, which the
// shortcut tests expect to add the uninstaller link because the last entry is named exactly
// uninstaller.exe.
SetupState PackageJob() {
  SetupState job = MakeJob(kPackage);
  job.ProgramFiles = {{1, "Tarvisk"}};
  job.PlochaFiles = {{1, "Tarvisk"}};
  job.Task10 = true;
  return job;
}

// Builds the expected link file in memory, so a byte comparison checks the link's target and
// working directory together.
std::string LinkBytes(const std::string& target, const std::string& workingDirectory) {
  TShellLink link;
  link.SetPath(target);
  link.SetWorkingDirectory(workingDirectory);
  return link.Bytes();
}

// Gives one "PathN=" line per entry, with N counted from 0 in kPackage order. For example, root
// "C:\Tarvisk\" gives "Path1=C:\Tarvisk\Tarvisk.exe". The closing empty string is the blank line
// that ends every section in these expected logs.
std::vector<std::string> CopyPrgLines(const std::string& root) {
  std::vector<std::string> lines = {"[CopyPrg]"};
  for (size_t n = 0; n < kPackage.size(); ++n)
    lines.push_back("Path" + std::to_string(n) + "=" + root + kPackage[n].path);
  lines.push_back("");
  return lines;
}

// The log after the FROM and DefDir sections, the same in both installs.
std::vector<std::string> LogBody(const std::string& root) {
  // root is concatenated directly, so it must already end in "\".
  std::vector<std::string> lines = CopyPrgLines(root);
  // [NewPath] lists the three subdirectories in the order entries first use them (poz, manual,
  // manual\obr), numbered from 1, and [PathCount] agrees with 3. [SUM] All is the entry count, 12.
  // Link names are stored relative, with a leading "\", and the uninstaller link appears in [PRLG]
  // with its folder in [PRLFF].
  const std::vector<std::string> rest = {"[PRFP]",
                                         "PC=1",
                                         "",  //
                                         "[PLFP]",
                                         "PC=1",
                                         "",  //
                                         "[PRF]",
                                         "0=\\Tarvisk.lnk",
                                         "",  //
                                         "[PRFF]",
                                         "0=Tarvisk",
                                         "",  //
                                         "[PLF]",
                                         "0=\\Tarvisk.lnk",
                                         "",  //
                                         "[NewPath]",
                                         "Path1=" + root + "poz\\",
                                         "Path2=" + root + "manual\\",  //
                                         "Path3=" + root + "manual\\obr\\",
                                         "",  //
                                         "[PRLG]",
                                         "0=uninstaller.lnk",
                                         "",  //
                                         "[PRLFF]",
                                         "0=Tarvisk",
                                         "",  //
                                         "[PathCount]",
                                         "Count=3",
                                         "",  //
                                         "[SUM]",
                                         "All=12",
                                         ""};
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

// operator[] inserts an empty string for a path that was never written, so a missing file fails as
// a content mismatch that names its entry path.
void ExpectEveryFileInstalled(FakeInstallHost& host, const std::string& root) {
  for (const PayloadFile& f : kPackage) EXPECT_EQ(host.files[root + f.path], f.content) << f.path;
}

// The picked directory is given without a closing "\", yet every file is expected under
// "C:\Tarvisk\".
TEST_F(EngineTest, PickedDirectoryInstallsThePackageWithLinksAndLog) {
  host.AddDir("C:\\Tarvisk");
  Install(PackageJob(), DataOf(kPackage), InstallTarget::PickedDirectory, "C:\\Tarvisk");

  ExpectEveryFileInstalled(host, "C:\\Tarvisk\\");
  // Only the picked install writes [DefDir], holding the directory exactly as it was passed.
  std::vector<std::string> log = {"[FROM]",
                                  std::string("ProgramDate=") + kFixedMarker,
                                  "ProgramName=Tarvisk",
                                  "",
                                  "[DefDir]",
                                  "Path=C:\\Tarvisk",
                                  ""};
  const auto body = LogBody("C:\\Tarvisk\\");
  log.insert(log.end(), body.begin(), body.end());
  EXPECT_EQ(host.files["C:\\Tarvisk\\uninstall.log"], CrLf(log));
  // NewPathCount must match the three [NewPath] lines, one per distinct subdirectory.
  EXPECT_EQ(state.NewPathCount, 3);
  // The picked install's working directory is the current directory as reported.
  EXPECT_EQ(host.files["C:\\Menu\\Programs\\Tarvisk\\Tarvisk.lnk"],
            LinkBytes("C:\\Tarvisk\\Tarvisk.exe", "C:\\Tarvisk"));
  EXPECT_EQ(host.files["C:\\Plocha\\Tarvisk.lnk"], LinkBytes("C:\\Tarvisk\\Tarvisk.exe", "C:\\Tarvisk"));
  EXPECT_EQ(host.files["C:\\Menu\\Programs\\Tarvisk\\uninstaller.lnk"],
            LinkBytes("C:\\Tarvisk\\uninstaller.exe", "C:\\Tarvisk"));
  // The counter shows the zero-based index of the current entry against the total, so twelve
  // entries run from "[0 -> 12]" to "[11 -> 12]".
  EXPECT_EQ(view.counters.front(), "[0 -> 12]");
  EXPECT_EQ(view.counters.back(), "[11 -> 12]");
  // Label 2 belongs to the third entry, poz\form2.bmp. In picked mode it is shown as the full
  // installed path.
  EXPECT_EQ(view.fileLabels[2], "C:\\Tarvisk\\poz\\form2.bmp");
  EXPECT_TRUE(view.workPanelShown);
  // The caption stays empty in picked mode, while the default install sets it to the marker.
  EXPECT_TRUE(view.caption.empty());
  EXPECT_EQ(view.totalGauge.back(), 100);
  EXPECT_TRUE(view.messages.empty());
}

// The log here is [FROM] followed directly by the shared body, with no [DefDir] section in
// between.
TEST_F(EngineTest, DefaultDirectoryInstallWritesNoDefDirAndSetsTheCaption) {
  host.AddDir("C:\\Tarvisk");
  Install(PackageJob(), DataOf(kPackage), InstallTarget::DefaultDirectory, "C:\\Tarvisk\\");

  ExpectEveryFileInstalled(host, "C:\\Tarvisk\\");
  std::vector<std::string> log = {"[FROM]", std::string("ProgramDate=") + kFixedMarker, "ProgramName=Tarvisk",
                                  ""};
  const auto body = LogBody("C:\\Tarvisk\\");
  log.insert(log.end(), body.begin(), body.end());
  EXPECT_EQ(host.files["C:\\Tarvisk\\uninstall.log"], CrLf(log));
  EXPECT_EQ(view.caption, kFixedMarker);
  // The default install's working directory is I + the entry's directory.
  EXPECT_EQ(host.files["C:\\Plocha\\Tarvisk.lnk"], LinkBytes("C:\\Tarvisk\\Tarvisk.exe", "C:\\Tarvisk\\"));
  // Its file label is the bare name.
  EXPECT_EQ(view.fileLabels[2], "form2.bmp");
}

// Checks that a separator is added between directory and name: the log must land in "C:\Tarvisk\",
// not glued on as "C:\Tarviskuninstall.log".
TEST_F(EngineTest, DefaultDirectoryWithoutClosingBackslashInstallsInsideIt) {
  host.AddDir("C:\\Tarvisk");
  Install(PackageJob(), DataOf(kPackage), InstallTarget::DefaultDirectory, "C:\\Tarvisk");
  ExpectEveryFileInstalled(host, "C:\\Tarvisk\\");
  EXPECT_TRUE(host.files.count("C:\\Tarvisk\\uninstall.log"));
  EXPECT_FALSE(host.files.count("C:\\Tarviskuninstall.log"));
}

// The slots point at entries 1, 3, 5, 2 and 4. Lines come out in entry order but keep their slot
// keys: entry 1 is slot 0 (A), entry 2 is slot 3 (D), entry 3 is slot 1 (B), entry 4 is slot 4 (E)
// and entry 5 is slot 2 (C).
TEST_F(EngineTest, ProgramsMenuKeysFollowTheEntriesTheirSlotsPointAt) {
  SetupState job = PackageJob();
  job.Task10 = false;
  job.PlochaFiles.clear();
  job.ProgramFiles = {{1, "A"}, {3, "B"}, {5, "C"}, {2, "D"}, {4, "E"}};
  host.AddDir("C:\\Tarvisk");
  Install(job, DataOf(kPackage), InstallTarget::PickedDirectory, "C:\\Tarvisk");
  const std::string log = host.files["C:\\Tarvisk\\uninstall.log"];
  EXPECT_NE(log.find(CrLf({"[PRF]", "0=\\A.lnk", "3=\\D.lnk", "1=\\B.lnk", "4=\\E.lnk", "2=\\C.lnk", ""})),
            std::string::npos)
      << log;
  // PC counts the five program slots. The desktop list was cleared, so its PC is 0.
  EXPECT_NE(log.find(CrLf({"[PRFP]", "PC=5", ""})), std::string::npos);
  EXPECT_NE(log.find(CrLf({"[PLFP]", "PC=0", ""})), std::string::npos);
}

}  // namespace
}  // namespace enginetest
