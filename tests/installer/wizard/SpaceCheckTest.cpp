// setup's two free-space checks on the window: the demand each asks for, the
// notice over the page with the red gauge at the drive's used share, "Ok",
// a Task18 that is no number, the drive they measure, the disk gauges when
// an install starts, and the pages' places for two window sizes.
#include "DirectoryPagesFixture.h"
#include "PageFit.h"

#include <QProgressBar>

namespace pagestest {
namespace {

// Each case clicks the button of the page it is on while the drive has nothing free. The expected
// demand on the directory page is Task18 megabytes plus TotalSize: "5" gives 5000000 + 500 =
// 5000500. On the picker a nonzero Task18 stands alone at 5000000, and "0" falls back to
// TotalSize, 500.
TEST_F(DirectoryPagesTest, TooLittleSpaceShowsTheDemandOverThePage) {
  struct Case {
    std::string task18;
    bool picker;
    QString label15;
  } cases[] = {
      {"0", true, "500 B"},
      {"0", false, "500 B"},
      {"5", true, "5000000 B"},
      {"5", false, "5000500 B"},
      // Far past what 32 bits hold, and no wrap into a demand that fits.
      {"2148", false, "2148000500 B"},
      {"4295", true, "4295000000 B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label15.toStdString());
    OpenWindow();
    form_->TotalSize = 500;
    form_->Task18 = c.task18;
    // Zero free bytes of 1000, so every demand in the table is too much and the notice must
    // appear.
    spaces_.Set(cFolder_, {0, 1000});
    form_->ShowDirectoryPage();
    if (c.picker) form_->ShowDirectoryPicker();
    // Set to 40 so that the check at the end of the case can see the notice put the progress bar
    // back to 0.
    form_->ProgressBar1->setValue(40);
    (c.picker ? form_->Button7 : form_->Button5)->click();
    EXPECT_EQ(form_->Label15->text(), c.label15);
    EXPECT_TRUE(Shows(form_->Panel8));
    // The notice lies over the page instead of replacing it, so the user returns to the same page
    // after closing it.
    EXPECT_TRUE(Shows(c.picker ? form_->Panel5 : form_->Panel4)) << "the page stays beneath";
    EXPECT_EQ(form_->ProgressBar1->value(), 0);
    EXPECT_FALSE(form_->Ended());
  }
}

// With 499 of 2000 bytes free, 1501 bytes are used, which is 75.05 % and shows as 75 on the gauge.
TEST_F(DirectoryPagesTest, TheNoticeGaugeShowsTheUsedShareInRedAndOkHidesIt) {
  OpenWindow();
  form_->TotalSize = 500;
  spaces_.Set(cFolder_, {499, 2000});  // 75.05 % used
  form_->ShowDirectoryPage();
  form_->Button5->click();
  EXPECT_EQ(form_->Label15->text(), QStringLiteral("500 B"));
  ASSERT_TRUE(Shows(form_->Panel6));
  // Widths 58 and 48 are the narrow form of the notice's gauge panel, which shows only Gauge1 and
  // Image2; ShowDiskGauges has a wider form.
  EXPECT_EQ(form_->Panel6->width(), 58);
  EXPECT_EQ(form_->GroupBox6->width(), 48);
  EXPECT_TRUE(Shows(form_->Gauge1));
  EXPECT_TRUE(Shows(form_->Image2));
  EXPECT_FALSE(Shows(form_->Gauge2));
  EXPECT_FALSE(Shows(form_->Image3));
  EXPECT_EQ(form_->Gauge1->ForeColor(), QColor(Qt::red));
  EXPECT_EQ(form_->Gauge1->Progress(), 75);
  // The failed check must come before any folder is made on the drive.
  EXPECT_FALSE(drive_.Exists("Tarvisk"));

  // Closing the notice puts the gauge back to blue and 0, so an earlier red reading does not carry
  // over.
  form_->Button14->click();
  EXPECT_FALSE(Shows(form_->Panel8));
  EXPECT_FALSE(Shows(form_->Panel6));
  EXPECT_TRUE(Shows(form_->Panel4));
  EXPECT_EQ(form_->Gauge1->ForeColor(), QColor(Qt::blue));
  EXPECT_EQ(form_->Gauge1->Progress(), 0);
}

// Used share is (total - free) / total, with halves rounded to even. 1 of 8 free is 87.5, which
// becomes 88, and 3 of 8 free is 62.5, which becomes 62. A drive with total 0 counts as fully
// used.
TEST_F(DirectoryPagesTest, UsedShareRoundsHalvesToEven) {
  struct Case {
    DriveSpaces::Space space;
    int percent;
  } cases[] = {{{1, 8}, 88}, {{3, 8}, 62}, {{8, 8}, 0}, {{0, 8}, 100}, {{0, 0}, 100}};
  for (const Case& c : cases) {
    OpenWindow();
    // TotalSize 5000 is larger than any total in the table, so the notice and its gauge always
    // show.
    form_->TotalSize = 5000;
    spaces_.Set(cFolder_, c.space);
    form_->ShowDirectoryPicker();
    form_->Button7->click();
    EXPECT_EQ(form_->Gauge1->Progress(), c.percent) << c.space.freeBytes << "/" << c.space.totalBytes;
  }
}

// The demand is 5000000 + TotalSize. Free space exactly at that value must let the install run, so
// the check fails only when free is strictly less.
TEST_F(DirectoryPagesTest, AFreeSpaceEqualToTheDemandIsEnough) {
  OpenWindow();
  form_->Task18 = "5";
  const auto demand = static_cast<uint64_t>(5000000 + form_->TotalSize);
  spaces_.Set(cFolder_, {demand, 10000000});
  form_->ShowDirectoryPage();
  form_->Button5->click();
  EXPECT_FALSE(Shows(form_->Panel8));
  EXPECT_EQ(drive_.Get("Tarvisk/Tarvisk"), "program");
}

TEST_F(DirectoryPagesTest, ATask18ThatIsNoNumberShowsStrToIntsMessageAndKeepsThePage) {
  for (const bool picker : {true, false}) {
    OpenWindow();
    // Reset clears earlier boxes, so the list holds only the conversion error raised by this
    // click.
    DialogService::Instance().Reset();
    form_->Task18 = "5 MB";
    form_->ShowDirectoryPage();
    if (picker) form_->ShowDirectoryPicker();
    (picker ? form_->Button7 : form_->Button5)->click();
    EXPECT_EQ(Boxes(), QStringList{"'5 MB' is not a valid integer value."});
    EXPECT_TRUE(Shows(picker ? form_->Panel5 : form_->Panel4));
    EXPECT_FALSE(Shows(form_->Panel8));
    EXPECT_FALSE(form_->Ended());
  }
}

// C: has no free space and D: has 10000 bytes. The check must use the drive of the listed
// directory, D:, or the notice would show.
TEST_F(DirectoryPagesTest, TheChecksMeasureTheDriveOfTheListedDirectory) {
  OpenWindow();
  spaces_.Set(cFolder_, {0, 1000});
  spaces_.Set(dFolder_, {10000, 100000});
  form_->ShowDirectoryPicker();
  PickDrive(QStringLiteral("D:\\"));
  form_->Button7->click();
  EXPECT_FALSE(Shows(form_->Panel8));
  EXPECT_EQ(Boxes(), QStringList{"done"});
  EXPECT_TRUE(std::filesystem::exists(dFolder_ + "/Tarvisk"));
}

// ScriptFlagOn receives "1", "0" and the empty string. Only "1" may show the gauge panel, but the
// wide 100/89 form applies in every case.
TEST_F(DirectoryPagesTest, DiskGaugesTakeTheirWideFormAndShowOnlyWithTask4) {
  for (const char* task4 : {"1", "0", ""}) {
    OpenWindow();
    form_->TotalSize = 500;
    spaces_.Set(cFolder_, {0, 1000});
    form_->ShowDirectoryPage();
    form_->Button5->click();  // the narrow notice first
    form_->Task4 = ScriptFlagOn(task4);
    form_->ShowDiskGauges();
    EXPECT_EQ(Shows(form_->Panel6), std::string(task4) == "1") << task4;
    EXPECT_EQ(form_->Panel6->width(), 100);
    EXPECT_EQ(form_->GroupBox6->width(), 89);
    // isHidden looks only at each widget's own flag, so all three parts stay unhidden even while
    // Panel6 itself is hidden.
    for (QWidget* part : {static_cast<QWidget*>(form_->Gauge2), static_cast<QWidget*>(form_->Image2),
                          static_cast<QWidget*>(form_->Image3)})
      EXPECT_FALSE(part->isHidden()) << part->objectName().toStdString();
  }
}

TEST_F(DirectoryPagesTest, PagesArePlacedFromTheCurrentWindowSize) {
  OpenWindow();
  form_->TotalSize = 500;
  spaces_.Set(cFolder_, {0, 1000});
  // Odd sizes test the integer halving. With 801x601, w = 400 and h = 300, so Panel4 is expected
  // at (184, 240).
  for (const QSize size : {QSize(801, 601), QSize(1024, 768)}) {
    form_->setFixedSize(size);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    // This call comes after setFixedSize, so the placement reflects the new size rather than the
    // one the window opened with.
    form_->ShowDirectoryPage();
    EXPECT_EQ(form_->Panel4->pos(), QPoint(w - 216, h - 60));
    form_->Button6->click();
    EXPECT_EQ(form_->Panel5->pos(), QPoint(w - 200, h - 90));
    form_->Button7->click();
    EXPECT_EQ(form_->Panel8->pos(), QPoint(w - 153, h - 60));
    // Panel6 is set from the bottom-left corner of the window, not its centre: 30 from the left
    // edge and 270 above the bottom.
    EXPECT_EQ(form_->Panel6->pos(), QPoint(30, size.height() - 270));
    form_->Button14->click();
    form_->Button15->click();
  }
}

}  // namespace
}  // namespace pagestest

namespace pagestest {
namespace {

// The directory page, the picker with its edit box open, and the space
// notice fit in each language; each is grabbed to PNG for a look by eye.
TEST_F(DirectoryPagesTest, ThePagesFitInEveryLanguage) {
  // Each language code is paired with the TForm1 member that applies its texts. The call through
  // the pointer-to-member below switches the language.
  const std::pair<const char*, void (TForm1::*)()> languages[] = {
      {"SK", &TForm1::SetSlovakTexts}, {"CZ", &TForm1::SetCzechTexts}, {"EN", &TForm1::SetEnglishTexts}};
  for (const auto& [code, setTexts] : languages) {
    SCOPED_TRACE(code);
    const QString language = QString::fromLatin1(code);
    // The Program Files folder is rebuilt for each language, so a folder left by the previous pass
    // cannot change the picker's listing.
    std::filesystem::remove_all(drive_.Host("Program Files"));
    std::filesystem::create_directories(drive_.Host("Program Files/Durnell"));
    OpenWindow(true, "Durnell\\Bravik Tarvisk\\");
    ((*form_).*setTexts)();
    form_->setFixedSize(800, 600);
    form_->Label11->move(30, form_->height() - 80);  // where applying a language puts it
    form_->TotalSize = 500;
    // 300 bytes free against a demand of 500 ensures that Button7 leads to the space notice, which
    // the later assert requires.
    spaces_.Set(cFolder_, {300, 1000});
    form_->ShowDirectoryPage();
    EXPECT_EQ(wizardtest::Misplaced(form_->Panel4), QStringList{});
    wizardtest::Grab(*form_, "directory-" + language);
    form_->Button6->click();
    // The picker is grabbed with the edit box open and holding a name, the widest state its labels
    // take.
    form_->DirectoryListBox1->SetDirectory(QStringLiteral("C:\\Program Files"));
    form_->Button8->click();
    form_->Edit1->SetText(QStringLiteral("Tarvisk"));
    EXPECT_EQ(wizardtest::Misplaced(form_->Panel5), QStringList{});
    wizardtest::Grab(*form_, "picker-" + language);
    form_->Button10->click();
    form_->Button7->click();
    ASSERT_TRUE(Shows(form_->Panel8));
    EXPECT_EQ(wizardtest::Misplaced(form_->Panel8), QStringList{});
    EXPECT_EQ(wizardtest::Misplaced(form_->Panel6), QStringList{});
    wizardtest::Grab(*form_, "space-notice-" + language);
  }
}

}  // namespace
}  // namespace pagestest
