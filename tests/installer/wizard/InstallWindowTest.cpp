// setup's install routines on its window, headless, on a test drive: the
// files land on the host, success ends with MsgDone and a failure with the
// language's failure text; both delete the temporary files and close the window.
#include "../SetupTestDrive.h"
#include "DialogService.h"
#include "EngineTestSupport.h"
#include "Gauge.h"
#include "InstallEngine.h"
#include "QtText.h"
#include "ShellFolders.h"
#include "WindowsFiles.h"
#include "WindowsFunctions.h"
#include "install_unpaker.h"

#include <QFrame>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using enginetest::PayloadFile;

// The first entry's text is split into two literals so the hex escape stops at 7F; joined, the
// following E would be read as another hex digit. The default-install test compares this content
// and checks that this file, and not the bitmap, gets the owner execute bit.
const std::vector<PayloadFile> kPayload = {{"Tarvisk",
                                            "\x7F"
                                            "ELF program"},
                                           {"poz\\form2.bmp", "BM"},
                                           {"uninstaller.exe", "MZ"}};

// A window past its start-up (an install.dat beside setup selects the second
// layout) holding the script's values, with the payload unpacked in C:\temp.
class InstallWindowTest : public ::testing::Test {
 protected:
  // The temporary files must be in place before the window is built, because both outcomes of an
  // install delete them and the tests check that data.cab.dat is gone afterwards.
  void SetUp() override {
    drive_.Put("setup/setup.exe", "image");
    drive_.Put("setup/install.dat", std::string(400, ';'));
    drive_.Put("temp/install.dat", "script");
    drive_.Put("temp/data.cab.dat", enginetest::DataOf(kPayload));
    // Tarvisk exists before any install, so a failed install that removes the folders it made must
    // still leave this one standing.
    for (const char* folder : {"menu", "desk", "Tarvisk"})
      std::filesystem::create_directories(drive_.Host(folder));
    SetShellFoldersForTests({{"Programs", "C:\\menu"}, {"Desktop", "C:\\desk"}});
    InstallEngine::SetClockForTests(enginetest::FixedClock);
    form_.emplace();
    // Assigning through the SetupState base replaces only the script's values from MakeJob and
    // leaves the window's own state as constructed.
    static_cast<SetupState&>(*form_) = enginetest::MakeJob(kPayload);
    form_->TempDir = "C:\\temp\\";
    form_->StartDir = "C:\\work";
    form_->LangCode = "3";
    form_->MsgDone = "Setup completed successfully";
    form_->ProgramFiles = {{0, "Tarvisk"}};
    form_->Task10 = true;
  }
  // The window is destroyed first, while the test clock and shell folders it was set up with are
  // still in place.
  void TearDown() override {
    form_.reset();
    InstallEngine::SetClockForTests(nullptr);
    ResetShellFolders();
  }

  QStringList Boxes() const { return DialogService::Instance().Messages(); }

  SetupTestDrive drive_;
  ScopedDialogTestMode dialogs_;
  std::optional<TForm1> form_;
};

TEST_F(InstallWindowTest, DefaultInstallCopiesLinksLogsAndEndsWithMsgDone) {
  form_->EntryDir = "C:\\Tarvisk\\";
  form_->InstallToDefaultDir();
  EXPECT_EQ(drive_.Get("Tarvisk/Tarvisk"), kPayload[0].content);
  EXPECT_EQ(drive_.Get("Tarvisk/poz/form2.bmp"), "BM");
  EXPECT_TRUE(drive_.Exists("menu/Tarvisk/Tarvisk.lnk"));
  EXPECT_TRUE(drive_.Exists("menu/Tarvisk/uninstaller.lnk"));
  const std::string log = drive_.Get("Tarvisk/uninstall.log");
  EXPECT_NE(log.find(std::string("ProgramDate=") + enginetest::kFixedMarker + "\r\n"), std::string::npos)
      << log;
  EXPECT_NE(log.find("Path1=C:\\Tarvisk\\poz\\form2.bmp\r\n"), std::string::npos) << log;
  EXPECT_EQ(Boxes(), QStringList{"Setup completed successfully"});
  EXPECT_EQ(form_->windowTitle(), QString(enginetest::kFixedMarker));
  EXPECT_TRUE(form_->Ended());
  // After the install the panel is hidden, the gauge stands at 100 and the data file is deleted.
  EXPECT_FALSE(form_->Panel1->isVisibleTo(form_.operator->()));
  EXPECT_EQ(form_->Gauge2->Progress(), 100);
  EXPECT_FALSE(drive_.Exists("temp/data.cab.dat"));
  // The installed program can start on this host.
  struct stat st {};
  // stat works on the host path of the installed file, so the mode bits checked are those the
  // install set on the test drive.
  ASSERT_EQ(::stat(drive_.Host("Tarvisk/Tarvisk").c_str(), &st), 0);
  EXPECT_NE(st.st_mode & S_IXUSR, 0u);
  ASSERT_EQ(::stat(drive_.Host("Tarvisk/poz/form2.bmp").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & S_IXUSR, 0u);
}

TEST_F(InstallWindowTest, PickedInstallGoesIntoTheCurrentDirectory) {
  // The picked install takes its target from the current directory, so this call must succeed
  // first; EntryDir stays empty on this path.
  ASSERT_TRUE(win::SetCurrentDirectory("C:\\Tarvisk"));
  form_->InstallToPickedDir();
  EXPECT_EQ(drive_.Get("Tarvisk/poz/form2.bmp"), "BM");
  const std::string log = drive_.Get("Tarvisk/uninstall.log");
  EXPECT_NE(log.find("[DefDir]\r\nPath=C:\\Tarvisk\r\n"), std::string::npos) << log;
  EXPECT_EQ(Boxes(), QStringList{"Setup completed successfully"});
  EXPECT_EQ(form_->EntryDir, "");
}

TEST_F(InstallWindowTest, FailureShowsTheLanguagesTextAndWritesNoLog) {
  struct Case {
    std::string langCode;
    std::string text;  // cp1250
  };
  // An empty language code gets the same text as code 3.
  const Case cases[] = {{"1",
                         "In\x9Atal\xE1"
                         "cia sa nepodarila!"},
                        {"2", "Instalace se nezda\xF8ila!"},
                        {"3", "Installation corrupted!"},
                        {"", "Installation corrupted!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.langCode);
    DialogService::Instance().Reset();
    // A log from an earlier run is planted so the test can show that a failure leaves it unchanged
    // instead of writing a new one.
    drive_.Put("Tarvisk/uninstall.log", "earlier");
    // A data file one byte short of the script's sizes.
    std::string data = enginetest::DataOf(kPayload);
    data.pop_back();
    drive_.Put("temp/data.cab.dat", data);
    // A fresh window is made for each case because the previous one has already ended.
    form_.emplace();
    static_cast<SetupState&>(*form_) = enginetest::MakeJob(kPayload);
    form_->TempDir = "C:\\temp\\";
    form_->StartDir = "C:\\work";
    form_->EntryDir = "C:\\Tarvisk\\";
    form_->LangCode = c.langCode;
    form_->MsgDone = "done";
    form_->InstallToDefaultDir();
    EXPECT_EQ(Boxes(), QStringList{ToQString(c.text)});
    EXPECT_EQ(drive_.Get("Tarvisk/uninstall.log"), "earlier");
    EXPECT_TRUE(form_->Ended());
    EXPECT_FALSE(drive_.Exists("temp/data.cab.dat"));
  }
}

// The default directory the window made for a failed install is taken back:
// the engine removes the folders its run made and left empty.
TEST_F(InstallWindowTest, AFailedInstallTakesBackTheDefaultDirectoryTheWindowMade) {
  std::string data = enginetest::DataOf(kPayload);
  data.pop_back();
  drive_.Put("temp/data.cab.dat", data);
  // Neither Programy nor Programy\Tarvisk exists beforehand, so the failed run must remove both
  // levels it created.
  form_->DefDir = "Programy\\Tarvisk\\";
  form_->StartDefaultInstall();
  EXPECT_EQ(Boxes(), QStringList{"Installation corrupted!"});
  EXPECT_FALSE(drive_.Exists("Programy"));
  EXPECT_TRUE(drive_.Exists("Tarvisk")) << "a folder that was there before stays";
}

}  // namespace

namespace {

TEST(WindowsDirectoryTest, BothProgramsFindCWindowsThroughTheDriveMap) {
  SetupTestDrive drive;
  // WindowsDirectory gives the host folder, while win::GetWindowsDirectory gives the same place as
  // a drive-map path on C:.
  EXPECT_EQ(WindowsDirectory(), QString::fromStdString(drive.Host("WINDOWS")));
  EXPECT_EQ(win::GetWindowsDirectory(), "C:\\WINDOWS");
}

TEST(WindowsDirectoryTest, AFreshDriveGetsTheWindowsDirectoryAndItsSystemFolderWhenAsked) {
  SetupTestDrive drive;
  ASSERT_FALSE(drive.Exists("WINDOWS"));
  // Asking on a drive without a WINDOWS folder creates it together with system32, and asking again
  // leaves existing contents such as win.ini as they were.
  EXPECT_EQ(win::GetWindowsDirectory(), "C:\\WINDOWS");
  EXPECT_TRUE(std::filesystem::is_directory(drive.Host("WINDOWS/system32")));
  // An existing one is kept as it is.
  drive.Put("WINDOWS/win.ini", "[windows]\r\n");
  EXPECT_EQ(win::GetWindowsDirectory(), "C:\\WINDOWS");
  EXPECT_EQ(drive.Get("WINDOWS/win.ini"), "[windows]\r\n");
}

}  // namespace
