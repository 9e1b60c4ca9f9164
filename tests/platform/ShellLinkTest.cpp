/*
 * Saves shell links with TShellLink and reads them back with ReadWithLnkinfo, checking that target
 * and working directory, written as cp1250 text, come back as the same UTF-8 text. Also checks
 * that a failed save only returns false, and that TRegIniFile on the explorer key answers shell
 * folder names without regard to case from the table the test sets.
 */
#include "Cp1250.h"
#include "FileSystem.h"
#include "Lnkinfo.h"
#include "ShellFolders.h"
#include "ShellLink.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {

class ShellLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own folder, named by process id and test name, so parallel runs don't
    // share files; remove_all clears anything a killed earlier run left.
    dir_ = std::filesystem::temp_directory_path() /
           ("shell_link_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

TEST_F(ShellLinkTest, LnkinfoReadsTargetAndWorkingDirectoryBack) {
  struct Case {
    std::string path, workingDirectory;
  };
  // Windows path texts in cp1250: an ordinary target, one on a drive root,
  // and one with Slovak letters (č, ú, ľ) that must survive in both fields.
  const Case cases[] = {
      {"C:\\Program Files\\Tarvisk\\Tarvisk.exe", "C:\\Program Files\\Tarvisk"},
      {"D:\\tarvisk.exe", "D:\\"},
      {"C:\\\xE8\xFAtovn\xED\xED\\\xBE"
       "ad.exe",
       "C:\\\xE8\xFAtovn\xED\xED\\"},
  };
  // Gives each case its own file, link0.lnk, link1.lnk and so on.
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    TShellLink link;
    link.SetPath(c.path);
    link.SetWorkingDirectory(c.workingDirectory);
    const std::string file = (dir_ / ("link" + std::to_string(i++) + ".lnk")).string();
    ASSERT_TRUE(link.Save(file));
    const LinkReadBack back = ReadWithLnkinfo(file);
    // The reader answers in UTF-8, so the expected text is converted from the cp1250 the link was
    // given.
    EXPECT_EQ(back.localPath, cp1250::ToUtf8(c.path));
    EXPECT_EQ(back.workingDirectory, cp1250::ToUtf8(c.workingDirectory));
  }
}

TEST_F(ShellLinkTest, SaveIntoAMissingFolderReportsFailureWithoutThrowing) {
  TShellLink link;
  link.SetPath("C:\\a.exe");
  link.SetWorkingDirectory("C:\\");
  EXPECT_FALSE(link.Save((dir_ / "missing" / "a.lnk").string()));
  // A failed save must not create the missing folder as a side effect.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing"));
}

TEST(ShellFoldersTest, ExplorerKeyAnswersProgramsAndDesktopIgnoringCase) {
  SetShellFoldersForTests({{"Programs", "C:\\Menu\\Programs"}});
  const TRegIniFile reg(TRegIniFile::kExplorerKey);
  EXPECT_EQ(reg.ReadString("Shell Folders", "Programs", ""), "C:\\Menu\\Programs");
  EXPECT_EQ(reg.ReadString("shell folders", "PROGRAMS", ""), "C:\\Menu\\Programs");
  // A value the test left out is missing: the caller's default.
  EXPECT_EQ(reg.ReadString("Shell Folders", "Desktop", ""), "");
  // Any key other than the explorer key answers with the caller's default, here "x".
  EXPECT_EQ(TRegIniFile("Software\\Other").ReadString("Shell Folders", "Programs", "x"), "x");
  // The same reg object answers again after the reset, now with Desktop present too: it looks the
  // values up on each read.
  ResetShellFolders();
  EXPECT_EQ(reg.ReadString("Shell Folders", "Desktop", ""), "C:\\Desktop");
  EXPECT_EQ(reg.ReadString("Shell Folders", "Programs", ""), "C:\\Start Menu\\Programs");
}

}  // namespace
