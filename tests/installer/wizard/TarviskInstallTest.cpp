// Tarvisk as its package carries it, installed end to end on setup's window:
// the built program and its background picture, the terms of use as licence,
// the install script of the package; setup carries a trailer (first layout)
// and its packed block, stored, is already copied out. Every
// file byte for byte, both links as lnkinfo reads them, the log with the
// marker of a set clock, and the program ready to start.
#include "../SetupTestDrive.h"
#include "CachedIni.h"
#include "Cp1250.h"
#include "DialogService.h"
#include "EngineTestSupport.h"
#include "InstallEngine.h"
#include "Lnkinfo.h"
#include "ShellFolders.h"
#include "TarviskLog.h"
#include "install_unpaker.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

namespace {

std::string ReadHost(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TarviskInstallTest, PackageInstallsTarviskWithItsLinksAndLog) {
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  ResetShellFolders();
  InstallEngine::SetClockForTests(enginetest::FixedClock);
  std::filesystem::create_directories(drive.Host("inputs"));
  ASSERT_EQ(std::system(("'" TARVISK_PACKAGE_INPUTS "' '" + drive.Host("inputs") + "'").c_str()), 0);
  const std::string program = ReadHost(TARVISK_EXECUTABLE);
  const std::string picture = ReadHost(TARVISK_PICTURE);
  const std::string licence = drive.Get("inputs/Licencia.txt");
  ASSERT_GT(program.size(), 1000u);
  drive.Put("temp/data.cab.datt", licence + picture + program);
  std::string trailer(400, '0');
  trailer.replace(0, 6, "12X34Y");
  trailer[299] = '0';
  trailer[349] = 'L';
  trailer[369] = 'D';
  drive.Put("setup/setup.exe", "image" + trailer);

  TForm1 form;
  ASSERT_FALSE(form.Ended());
  // The values the script reader takes from the package's install.dat.
  {
    TCachedIniFile script(drive.Host("inputs/install.dat"));
    form.Meno = script.ReadString("InstalSub", "Meno", "");
    form.MenoTitul = script.ReadString("InstalSub", "MenoTitul", "").substr(0, 30);
    form.Pocet = script.ReadString("InstalSub", "Pocet", "0");
    form.Task4 = ScriptFlagOn(script.ReadString("InstalSub", "Task4", ""));
    form.Task10 = ScriptFlagOn(script.ReadString("InstalSub", "Task10", ""));
    form.ProgramFiles = {
        {std::stoi(script.ReadString("InstalSub", "PF0", "")), script.ReadString("InstalSub", "PFM0", "")}};
    form.PlochaFiles = {
        {std::stoi(script.ReadString("InstalSub", "PL0", "")), script.ReadString("InstalSub", "PLM0", "")}};
    EXPECT_EQ(script.ReadString("SuboryProjekt", "0", ""), "poz\\form2.bmp");
    EXPECT_EQ(script.ReadString("SuboryProjekt", "1", ""), "Tarvisk");
    EXPECT_EQ(script.ReadString("InstalSub", "DefDir", ""), "Tarvisk\\");
  }
  const auto start = static_cast<int32_t>(licence.size()) + 1;
  const auto size = static_cast<int32_t>(picture.size());
  form.ZaznamProg = {
      {0, "form2.bmp", start, start + size - 1, "poz\\"},
      {1, "Tarvisk", start + size, start + size + static_cast<int32_t>(program.size()) - 1, ""}};
  form.EntryCount = 2;
  form.TotalSize = form.ZaznamProg.back().AdrKon;
  form.Mode = PackMode::kStored;
  form.SecondLayout = false;
  form.TempDir = "C:\\temp\\";
  form.StartDir = "C:\\work";
  form.LangCode = "1";
  form.MsgDone =
      "In\x9Atal\xE1"
      "cia bola \xFAspe\x9An\xE1!";
  std::filesystem::create_directories(drive.Host("Tarvisk"));
  form.EntryDir = "C:\\Tarvisk\\";
  form.InstallToDefaultDir();

  EXPECT_EQ(DialogService::Instance().Messages(), QStringList{QString::fromUtf8("Inštalácia bola úspešná!")});
  EXPECT_EQ(drive.Get("Tarvisk/Tarvisk"), program);
  EXPECT_EQ(drive.Get("Tarvisk/poz/form2.bmp"), picture);
  struct stat st {};
  ASSERT_EQ(::stat(drive.Host("Tarvisk/Tarvisk").c_str(), &st), 0);
  EXPECT_NE(st.st_mode & S_IXUSR, 0u);
  EXPECT_FALSE(drive.Exists("temp/data.cab.datt"));

  const auto programs = ReadWithLnkinfo(drive.Host("Start Menu/Programs/Bravik Tarvisk V. 1.3/Tarvisk.lnk"));
  const auto desktop = ReadWithLnkinfo(drive.Host("Desktop/Tarvisk.lnk"));
  for (const auto& link : {programs, desktop}) {
    EXPECT_EQ(link.localPath, "C:\\Tarvisk\\Tarvisk");
    EXPECT_EQ(link.workingDirectory, "C:\\Tarvisk\\");
  }
  EXPECT_EQ(drive.Get("Tarvisk/uninstall.log"), TarviskUninstallLog("C:\\Tarvisk", false));
  InstallEngine::SetClockForTests(nullptr);
}

}  // namespace
