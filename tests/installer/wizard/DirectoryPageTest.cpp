// setup's directory page and directory picker, headless on a test drive map:
// what the page proposes, the drive box and the list over the drive map, new
// directories, going back, drives that are not ready, and where the files of
// an install that starts land.
#include "DirectoryPagesFixture.h"

namespace pagestest {
namespace {

TEST_F(DirectoryPagesTest, TheDirectoryPageProposesByDriveCAndDefDir) {
  struct Case {
    bool withDriveC;
    std::string defDir;
    std::string label9;
    std::string listed;  // the list's directory after the page is shown
  } cases[] = {
      // The list stays on the current directory of drive C.
      {true, "Tarvisk\\", "C:\\Tarvisk\\", "C:\\work"},
      {true, "", "C:\\", "C:\\work"},
      // Without drive C: the drive box's drive (that of the current directory).
      {false, "Tarvisk\\", "D:\\Tarvisk\\", "D:\\work"},
      {false, "", "D:\\work", "D:\\work"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label9);
    OpenWindow(c.withDriveC, c.defDir);
    form_->Panel3->show();
    form_->ShowDirectoryPage();
    EXPECT_TRUE(Shows(form_->Panel4));
    EXPECT_FALSE(Shows(form_->Panel3));
    EXPECT_EQ(Label9(), c.label9);
    EXPECT_EQ(Listed(), c.listed);
    EXPECT_EQ(form_->DriveComboBox1->Drive().left(2), QString::fromStdString(c.listed.substr(0, 2)));
    EXPECT_TRUE(Boxes().isEmpty());
  }
}

TEST_F(DirectoryPagesTest, TheListShowsWindowsPathsFromTheDriveRootAndKeepsItCurrent) {
  std::filesystem::create_directories(drive_.Host("Program Files/Durnell"));
  OpenWindow();
  QStringList drives;
  for (int i = 0; i < form_->DriveComboBox1->count(); ++i) drives << form_->DriveComboBox1->itemText(i);
  EXPECT_EQ(drives, (QStringList{"C:", "D:", "E:"}));
  form_->DirectoryListBox1->SetDirectory(QStringLiteral("C:\\Program Files"));
  QStringList captions;
  for (int i = 0; i < form_->DirectoryListBox1->count(); ++i)
    captions << form_->DirectoryListBox1->item(i)->text().trimmed();
  EXPECT_EQ(captions, (QStringList{"C:\\", "Program Files", "Durnell"}));
  EXPECT_EQ(win::GetCurrentDirectory(), "C:\\Program Files");
  // Opening an entry changes the current directory with it.
  form_->DirectoryListBox1->setCurrentRow(0);
  QTest::keyClick(form_->DirectoryListBox1, Qt::Key_Return);
  EXPECT_EQ(Listed(), "C:\\");
  EXPECT_EQ(win::GetCurrentDirectory(), "C:\\");
}

TEST_F(DirectoryPagesTest, PickerCreatesANewDirectoryInsideTheListedOne) {
  OpenWindow();
  form_->ShowDirectoryPage();
  form_->Button6->click();
  ASSERT_TRUE(Shows(form_->Panel5));
  EXPECT_FALSE(Shows(form_->Panel4));
  EXPECT_FALSE(Shows(form_->Edit1));
  form_->Button8->click();
  EXPECT_FALSE(form_->Button7->isEnabled());
  EXPECT_TRUE(Shows(form_->Edit1));
  EXPECT_TRUE(Shows(form_->Button10));
  form_->Edit1->SetText(ToQString("Nov\xFD"));  // "Nový"
  form_->Button10->click();
  EXPECT_TRUE(std::filesystem::is_directory(drive_.Host("work/Nov\xC3\xBD")));
  EXPECT_EQ(Listed(), "C:\\work\\Nov\xFD");
  EXPECT_EQ(form_->PickedNewDir, "C:\\work\\Nov\xFD");
  EXPECT_EQ(win::GetCurrentDirectory(), "C:\\work\\Nov\xFD");
  EXPECT_TRUE(form_->Edit1->Text().isEmpty());
  EXPECT_FALSE(Shows(form_->Edit1));
  EXPECT_FALSE(Shows(form_->Button10));
  EXPECT_TRUE(form_->Button7->isEnabled());
  EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(DirectoryPagesTest, AnEmptyNameClosesTheEditBoxAndCreatesNothing) {
  OpenWindow();
  form_->ShowDirectoryPicker();
  form_->Button8->click();
  form_->Button10->click();
  EXPECT_EQ(Listed(), "C:\\work");
  EXPECT_EQ(form_->PickedNewDir, "");
  EXPECT_TRUE(std::filesystem::is_empty(drive_.Host("work")));
  EXPECT_FALSE(Shows(form_->Edit1));
  EXPECT_TRUE(form_->Button7->isEnabled());
}

TEST_F(DirectoryPagesTest, AFailingCreationIsSilentAndKeepsTheEditBoxOpen) {
  struct Case {
    const char* name;
    bool failCreation;
  } cases[] = {{"blocked", true}, {"missing\\nested", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWindow();
    if (c.failCreation) spaces_.FailDirectoryCreation();
    form_->ShowDirectoryPicker();
    form_->Button8->click();
    form_->Edit1->SetText(QString::fromLatin1(c.name));
    form_->Button10->click();
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(Listed(), "C:\\work");
    EXPECT_EQ(form_->PickedNewDir, "");
    EXPECT_TRUE(Shows(form_->Edit1));
    EXPECT_EQ(form_->Edit1->Text(), QString::fromLatin1(c.name));
    EXPECT_TRUE(Shows(form_->Button10));
    EXPECT_FALSE(form_->Button7->isEnabled());
  }
}

TEST_F(DirectoryPagesTest, BackReturnsToTheDirectoryPage) {
  OpenWindow(false);
  form_->ShowDirectoryPage();
  form_->Button6->click();
  form_->Button15->click();
  EXPECT_FALSE(Shows(form_->Panel5));
  EXPECT_TRUE(Shows(form_->Panel4));
  EXPECT_EQ(Label9(), "D:\\Tarvisk\\");
}

TEST_F(DirectoryPagesTest, ADriveThatIsNotReadyFallsBackToCOnce) {
  struct Case {
    bool withDriveC;
    std::string listed;  // where the list ends after picking E:
    QString drive;       // what the drive box then shows
  } cases[] = {
      {true, "C:\\", "C:\\"},
      // C: not ready either: the list stays where it was.
      {false, "D:\\work", "C:\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listed);
    OpenWindow(c.withDriveC);
    form_->ShowDirectoryPicker();
    PickDrive(QStringLiteral("D:\\"));
    EXPECT_EQ(Listed(), c.withDriveC ? "D:\\" : "D:\\work");
    PickDrive(QStringLiteral("E:\\"));
    EXPECT_EQ(Listed(), c.listed);
    EXPECT_EQ(form_->DriveComboBox1->Drive(), c.drive);
    EXPECT_TRUE(Boxes().isEmpty());
  }
}

TEST_F(DirectoryPagesTest, InstallsLandWhereThePagesSay) {
  struct Case {
    bool withDriveC;
    std::string defDir;
    bool picked;
    std::string programFile;  // relative to the test drive
  } cases[] = {
      {true, "Tarvisk\\", false, "Tarvisk/Tarvisk"},
      // DefDir empty: the list's directory.
      {true, "", false, "work/Tarvisk"},
      // Without a drive C: where the page proposed, on D:.
      {false, "Tarvisk\\", false, "Tarvisk/Tarvisk"},
      // The picker: the new directory, made current by the list.
      {true, "Tarvisk\\", true, "work/fresh/Tarvisk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.programFile + (c.withDriveC ? " with C" : " without C"));
    std::filesystem::remove_all(drive_.Host("Tarvisk"));
    std::filesystem::remove_all(drive_.Host("work"));
    std::filesystem::create_directories(drive_.Host("work"));
    DialogService::Instance().Reset();
    OpenWindow(c.withDriveC, c.defDir);
    form_->ShowDirectoryPage();
    if (c.picked) {
      MakeDirectoryInPicker(QStringLiteral("fresh"));
      form_->Button7->click();
      EXPECT_FALSE(Shows(form_->Panel5));
    } else {
      form_->Button5->click();
      EXPECT_FALSE(Shows(form_->Panel4));
    }
    EXPECT_EQ(drive_.Get(c.programFile), "program");
    EXPECT_EQ(Boxes(), QStringList{"done"});
    EXPECT_TRUE(form_->Ended());
    EXPECT_FALSE(drive_.Exists("temp/data.cab.dat"));
  }
}

TEST_F(DirectoryPagesTest, EndingButtonsDeleteTheTemporaryFilesAndEnd) {
  for (QPushButton* TForm1::*button : {&TForm1::Button9, &TForm1::Button11}) {
    OpenWindow();
    drive_.Put("temp/other.txt", "kept");
    ((*form_).*button)->click();
    EXPECT_TRUE(form_->Ended());
    EXPECT_FALSE(drive_.Exists("temp/install.dat"));
    EXPECT_FALSE(drive_.Exists("temp/data.cab.dat"));
    EXPECT_TRUE(drive_.Exists("temp/other.txt"));
  }
}

}  // namespace
}  // namespace pagestest

namespace pagestest {
namespace {

// An install that fails after the pages made its directory (here the data
// file is one byte short) removes the directory again when it stayed empty,
// but never one that was there before.
TEST_F(DirectoryPagesTest, AFailedInstallRemovesTheDirectoryThePagesMade) {
  struct Case {
    std::string name;
    bool picked;
    bool there;          // the directory exists before the install
    std::string folder;  // relative to the test drive
  } cases[] = {
      {"default directory", false, false, "Tarvisk"},
      {"default directory, there before", false, true, "Tarvisk"},
      {"picker's new directory", true, false, "work/fresh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(drive_.Host("Tarvisk"));
    if (c.there) std::filesystem::create_directories(drive_.Host(c.folder));
    DialogService::Instance().Reset();
    OpenWindow();
    std::string data = enginetest::DataOf(kPayload);
    data.pop_back();
    drive_.Put("temp/data.cab.dat", data);
    form_->ShowDirectoryPage();
    if (c.picked) {
      MakeDirectoryInPicker(QStringLiteral("fresh"));
      ASSERT_TRUE(drive_.Exists(c.folder));
      form_->Button7->click();
    } else {
      form_->Button5->click();
    }
    EXPECT_EQ(Boxes(), QStringList{"Installation corrupted!"});
    EXPECT_TRUE(form_->Ended());
    EXPECT_EQ(drive_.Exists(c.folder), c.there);
    EXPECT_TRUE(drive_.Exists("work"));
  }
}

}  // namespace
}  // namespace pagestest
