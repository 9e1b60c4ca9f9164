// setup from its start to the end of an install, page by page, in both
// layouts: the question, the licence, the directory page and either the
// default directory or a new directory made in the picker. The files land
// where the pages said, the success box shows and the temporary files go.
#include "Edit.h"
#include "QtText.h"
#include "ShellFolders.h"
#include "WindowsFiles.h"
#include "WizardTestSupport.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace wizardtest;

class WizardFlowTest : public ::testing::TestWithParam<std::tuple<bool, bool>> {
 protected:
  void SetUp() override { SetShellFoldersForTests({{"Programs", "C:\\menu"}, {"Desktop", "C:\\desk"}}); }
  void TearDown() override { ResetShellFolders(); }
};

TEST_P(WizardFlowTest, FromTheQuestionToTheInstalledFiles) {
  const auto [secondLayout, picked] = GetParam();
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  for (const char* folder : {"menu", "desk"}) std::filesystem::create_directories(drive.Host(folder));
  const PackerInput input = Input('2', Script("Lic=licencia\r\n", "[LG]\r\nEN=1\r\n"));
  PutPackage(drive, Pack(input), '2', secondLayout);
  std::optional<TForm1> form;
  Start(form);
  ASSERT_FALSE(form->Ended()) << Boxes().join("|").toStdString();
  form->Button3->click();
  ASSERT_TRUE(form->Panel7->isVisibleTo(&*form)) << Boxes().join("|").toStdString();
  form->Button12->click();
  ASSERT_TRUE(form->Panel4->isVisibleTo(&*form));
  EXPECT_EQ(form->Label9->text(), QStringLiteral("C:\\Tarvisk\\"));

  std::string installed = "Tarvisk/";
  if (picked) {
    form->Button6->click();
    form->Button8->click();
    form->Edit1->SetText(ToQString("Fakt\xFAry"));
    form->Button10->click();
    EXPECT_EQ(form->PickedNewDir, "C:\\work\\Fakt\xFAry");
    form->Button7->click();
    installed = "work/Fakt\xC3\xBAry/";
  } else {
    form->Button5->click();
  }
  EXPECT_EQ(Boxes(), QStringList{"Setup completed successfully"});
  EXPECT_TRUE(form->Ended());
  EXPECT_TRUE(drive.Get(installed + "Tarvisk.exe") == input.files[0]);
  EXPECT_EQ(drive.Get(installed + "poz/form2.bmp"), input.files[1]);
  EXPECT_EQ(drive.Get(installed + "readme.txt"), input.files[2]);
  EXPECT_TRUE(drive.Exists(installed + "uninstall.log"));
  for (const char* gone : {"temp/install.dat", "temp/data.cab.datt", "temp/data.cab.dat"})
    EXPECT_FALSE(drive.Exists(gone)) << gone;
}

INSTANTIATE_TEST_SUITE_P(LayoutAndDirectory, WizardFlowTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()), [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "SecondLayout" : "FirstLayout") +
                                  (std::get<1>(info.param) ? "Picked" : "Default");
                         });

}  // namespace

namespace {

using namespace wizardtest;

// A fresh machine has no C:\WINDOWS of its own: a package with a file for the
// Windows directory and one for the system folder installs both there, as on
// Windows, and the uninstall log lists them.
class FreshMachineTest : public ::testing::Test {
 protected:
  void SetUp() override { SetShellFoldersForTests({{"Programs", "C:\\menu"}, {"Desktop", "C:\\desk"}}); }
  void TearDown() override { ResetShellFolders(); }
};

TEST_F(FreshMachineTest, WindowsAndSystemEntriesInstallIntoAFreshDrive) {
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  for (const char* folder : {"menu", "desk"}) std::filesystem::create_directories(drive.Host(folder));
  ASSERT_FALSE(drive.Exists("WINDOWS"));
  PackerInput input;
  input.script =
      "[InstalSub]\r\nMeno=data.cab\r\nMenoTitul=Bravik Tarvisk\r\nPocet=1\r\nWSP=1\r\nWRP=1\r\nTMP=0\r\n"
      "DefDir=Tarvisk\\\r\nTask18=0\r\n\r\n[SuboryProjekt]\r\n0=Tarvisk.exe\r\n1=tarvisk.ini\r\n"
      "2=tarvisk.dll\r\n\r\n[LG]\r\nEN=1\r\n";
  input.licence = "licence\r\n";
  input.files = {"MZ program", "[Tarvisk]\r\n", "MZ library"};
  input.mode = '2';
  PutPackage(drive, Pack(input), '2', false);
  std::optional<TForm1> form;
  Start(form);
  ASSERT_FALSE(form->Ended()) << Boxes().join("|").toStdString();
  form->Button3->click();
  ASSERT_TRUE(form->Panel4->isVisibleTo(&*form)) << Boxes().join("|").toStdString();
  form->Button5->click();
  EXPECT_EQ(Boxes(), QStringList{"Setup completed successfully"});
  EXPECT_EQ(drive.Get("Tarvisk/Tarvisk.exe"), "MZ program");
  EXPECT_EQ(drive.Get("WINDOWS/tarvisk.ini"), "[Tarvisk]\r\n");
  EXPECT_EQ(drive.Get("WINDOWS/system32/tarvisk.dll"), "MZ library");
  const std::string log = drive.Get("Tarvisk/uninstall.log");
  EXPECT_NE(log.find("Path1=C:\\WINDOWS\\tarvisk.ini\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Path2=C:\\WINDOWS\\system32\\tarvisk.dll\r\n"), std::string::npos) << log;
}

}  // namespace
