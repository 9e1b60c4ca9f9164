// The built setup of Tarvisk (build/installer/package/setup: setup with the
// package appended) on a test drive, walked as a user walks it: the language,
// "Áno", the licence, then the proposed directory or a folder made in the
// picker; nothing is started. Every file byte for byte against what was
// packed, both links as lnkinfo reads them, the log with the marker of a set
// clock, and the success message.
#include "../SetupTestDrive.h"
#include "DialogService.h"
#include "DirectoryListBox.h"
#include "Edit.h"
#include "EngineTestSupport.h"
#include "Gauge.h"
#include "InstallEngine.h"
#include "LicenceText.h"
#include "Lnkinfo.h"
#include "PageFit.h"
#include "PlugArc.h"
#include "QtText.h"
#include "ShellFolders.h"
#include "TarviskLog.h"
#include "install_unpaker.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

std::string ReadHost(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Packed(const std::string& relative) { return ReadHost(TARVISK_PACKAGE_DIR "/" + relative); }

class TarviskSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(TARVISK_PACKAGE_DIR "/setup", drive_.Host("setup/setup.exe"),
                               std::filesystem::copy_options::overwrite_existing);
    ResetShellFolders();
    InstallEngine::SetClockForTests(enginetest::FixedClock);
  }
  void TearDown() override { InstallEngine::SetClockForTests(nullptr); }

  // From the first page to the directory page, as a Slovak user.
  void WalkToDirectoryPage(TForm1& form) {
    ASSERT_FALSE(form.Ended()) << "setup's trailer";
    form.show();
    ASSERT_TRUE(form.Panel10->isVisible()) << "the language list";
    QStringList languages;
    for (int i = 0; i < form.ListBox1->count(); ++i) languages << form.ListBox1->item(i)->text();
    EXPECT_EQ(languages, QStringList({"English", "Slovensky", QString::fromUtf8("Česky")}));
    form.ListBox1->setCurrentRow(1);
    form.Button16->click();
    ASSERT_TRUE(form.Panel3->isVisible()) << "the question";
    EXPECT_EQ(form.Label7->text(), "Bravik Tarvisk V. 1.3");
    EXPECT_EQ(form.Button3->text(), QString::fromUtf8("Áno"));
    form.Button3->click();
    ASSERT_FALSE(form.Ended()) << DialogService::Instance().Messages().join("|").toStdString();
    ASSERT_TRUE(form.Panel7->isVisible()) << "the licence page";
    EXPECT_EQ(form.Memo1->toPlainText(), ToQString(LicenceMemoText(Packed("inputs/Licencia.txt"))));
    EXPECT_TRUE(form.Memo1->toPlainText().contains(QString::fromUtf8("LICENČNÉ PODMIENKY")))
        << form.Memo1->toPlainText().left(200).toStdString();
    EXPECT_EQ(form.Button12->text(), QString::fromUtf8("Súhlasím"));
    form.Button12->click();
    ASSERT_TRUE(form.Panel4->isVisible()) << "the directory page";
  }

  // Every packed file installed under folder (a drive path), byte for byte,
  // the program ready to start and the temporary files gone.
  void ExpectInstalledFiles(const std::string& folder) {
    const std::string program = Packed("files/Tarvisk");
    ASSERT_GT(program.size(), 1000u);
    EXPECT_EQ(program.substr(0, 4),
              "\x7F"
              "ELF");
    EXPECT_TRUE(drive_.Get(folder + "/Tarvisk") == program);
    EXPECT_EQ(Packed("files/poz/form2.bmp"), ReadHost(TARVISK_PICTURE));
    EXPECT_TRUE(drive_.Get(folder + "/poz/form2.bmp") == Packed("files/poz/form2.bmp"));
    struct stat st {};
    ASSERT_EQ(::stat(drive_.Host(folder + "/Tarvisk").c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IXUSR, 0u);
    for (const char* temporary : {"install.dat", "data.cab.dat", "data.cab.datt", "Licencia.txt"})
      EXPECT_FALSE(drive_.Exists(std::string("temp/") + temporary)) << temporary;
  }

  // Both links point at the installed program and start it in its folder,
  // spelled as the install had it: the picked install takes the current
  // directory, which has no closing backslash.
  void ExpectLinks(const std::string& windowsFolder, const std::string& workingDirectory) {
    const auto programs =
        ReadWithLnkinfo(drive_.Host("Start Menu/Programs/Bravik Tarvisk V. 1.3/Tarvisk.lnk"));
    const auto desktop = ReadWithLnkinfo(drive_.Host("Desktop/Tarvisk.lnk"));
    for (const auto& link : {programs, desktop}) {
      EXPECT_EQ(link.localPath, windowsFolder + "\\Tarvisk");
      EXPECT_EQ(link.workingDirectory, workingDirectory);
    }
  }

  SetupTestDrive drive_;
  ScopedDialogTestMode dialogs_;
  PlugArc::ScopedStartupModules modules_;
};

TEST_F(TarviskSetupTest, TheProposedDirectoryGetsTarviskItsLinksAndItsLog) {
  TForm1 form;
  WalkToDirectoryPage(form);
  if (HasFatalFailure()) return;
  EXPECT_EQ(form.Label9->text(), "C:\\Tarvisk\\");
  EXPECT_EQ(form.Button5->text(), QString::fromUtf8("Súhlasím s umiestnením"));
  form.Button5->click();

  EXPECT_EQ(DialogService::Instance().Messages(), QStringList{QString::fromUtf8("Inštalácia bola úspešná!")});
  EXPECT_TRUE(form.Ended());
  // The package asks for the disk gauges: the wide panel stays with the install
  // full; the work panel is gone before the message.
  EXPECT_TRUE(form.Panel6->isVisible());
  EXPECT_EQ(form.Panel6->width(), 100);
  EXPECT_TRUE(form.Gauge2->isVisible());
  EXPECT_EQ(form.Gauge2->Progress(), 100);
  EXPECT_FALSE(form.Panel1->isVisible());
  ExpectInstalledFiles("Tarvisk");
  ExpectLinks("C:\\Tarvisk", "C:\\Tarvisk\\");
  EXPECT_EQ(drive_.Get("Tarvisk/uninstall.log"), TarviskUninstallLog("C:\\Tarvisk", false));
}

// The picker: a folder of its own made with "Nový adresár" inside an existing
// C:\Programy, then "Pokračovať". The log names the picked folder and the one
// the user made.
TEST_F(TarviskSetupTest, AFolderMadeInThePickerGetsTarviskItsLinksAndItsLog) {
  std::filesystem::create_directories(drive_.Host("Programy"));
  TForm1 form;
  WalkToDirectoryPage(form);
  if (HasFatalFailure()) return;
  form.Button6->click();
  ASSERT_TRUE(form.Panel5->isVisible()) << "the picker";
  form.DirectoryListBox1->SetDirectory(QStringLiteral("C:\\Programy"));
  form.Button8->click();
  EXPECT_FALSE(form.Button7->isEnabled());
  form.Edit1->SetText(QStringLiteral("Tarvisk"));
  form.Button10->click();
  EXPECT_TRUE(form.Button7->isEnabled());
  EXPECT_EQ(form.DirectoryListBox1->Directory(), "C:\\Programy\\Tarvisk");
  EXPECT_EQ(form.Button7->text(), QString::fromUtf8("Pokračovať"));
  form.Button7->click();

  EXPECT_EQ(DialogService::Instance().Messages(), QStringList{QString::fromUtf8("Inštalácia bola úspešná!")});
  EXPECT_TRUE(form.Ended());
  ExpectInstalledFiles("Programy/Tarvisk");
  ExpectLinks("C:\\Programy\\Tarvisk", "C:\\Programy\\Tarvisk");
  EXPECT_EQ(drive_.Get("Programy/Tarvisk/uninstall.log"), TarviskUninstallLog("C:\\Programy\\Tarvisk", true));
}

// One byte of the packed block changed: "Áno" ends the installer with the
// failure text; nothing is installed and no log is written.
TEST_F(TarviskSetupTest, ADamagedPayloadEndsWithTheFailureTextAndInstallsNothing) {
  const auto setupSize = std::filesystem::file_size(SETUP_EXECUTABLE);
  const auto packageSize = std::filesystem::file_size(drive_.Host("setup/setup.exe"));
  std::fstream package(drive_.Host("setup/setup.exe"), std::ios::in | std::ios::out | std::ios::binary);
  // Inside the packed block, which follows setup's image and one byte.
  package.seekp(static_cast<std::streamoff>(setupSize + 1 + (packageSize - setupSize) / 3));
  package.put('\x5A' ^ static_cast<char>(package.peek()));
  package.close();

  TForm1 form;
  ASSERT_FALSE(form.Ended());
  form.show();
  form.ListBox1->setCurrentRow(1);
  form.Button16->click();
  form.Button3->click();
  EXPECT_EQ(DialogService::Instance().Messages(),
            QStringList{QString::fromUtf8("Inštalácia sa nepodarila!")});
  EXPECT_TRUE(form.Ended());
  EXPECT_FALSE(form.Panel7->isVisible());
  EXPECT_FALSE(drive_.Exists("Tarvisk"));
  for (const char* temporary : {"install.dat", "data.cab.dat", "data.cab.datt", "Licencia.txt"})
    EXPECT_FALSE(drive_.Exists(std::string("temp/") + temporary)) << temporary;
}

// The work panel as the last file leaves it, in each language, with the
// longest target the panel shows ("..." and the last 50 characters): the log
// cannot be written (a directory holds its name), so the install stops with
// the panels as they stood. Grabbed to PNG for a look by eye.
TEST_F(TarviskSetupTest, TheWorkPanelShowsTheLastFileWholeInEveryLanguage) {
  const struct {
    int row;  // in the language list: English, Slovensky, Česky
    const char* name;
  } languages[] = {{0, "EN"}, {1, "SK"}, {2, "CZ"}};
  for (const auto& language : languages) {
    SCOPED_TRACE(language.name);
    DialogService::Instance().Reset();
    const std::string folder = std::string("Programy\\Fakturacny program Bravik Tarvisk ") + language.name;
    std::filesystem::create_directories(drive_.Host("Programy/Fakturacny program Bravik Tarvisk " +
                                                    std::string(language.name) + "/uninstall.log"));
    TForm1 form;
    form.setFixedSize(800, 600);
    form.show();
    form.ListBox1->setCurrentRow(language.row);
    form.Button16->click();
    form.Button3->click();
    form.Button12->click();
    form.Button6->click();
    form.DirectoryListBox1->SetDirectory(ToQString("C:\\" + folder));
    form.Button7->click();
    ASSERT_EQ(DialogService::Instance().Messages().size(), 1);
    EXPECT_TRUE(form.Ended());

    const std::string target = "C:\\" + folder + "\\Tarvisk";
    ASSERT_GT(target.size(), 50u);
    EXPECT_EQ(form.Label2->text(), ToQString("..." + target.substr(target.size() - 50)));
    EXPECT_EQ(form.Label20->text(), "[1 -> 2]");
    EXPECT_TRUE(form.Panel1->isVisible());
    EXPECT_EQ(wizardtest::Misplaced(form.Panel1), QStringList{});
    EXPECT_TRUE(form.Panel6->isVisible());
    EXPECT_EQ(wizardtest::Misplaced(form.Panel6), QStringList{});
    wizardtest::Grab(form, QStringLiteral("work-") + language.name);
  }
}

}  // namespace
