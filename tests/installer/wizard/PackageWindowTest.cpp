// setup's window over its package: packer-made packages in both layouts and
// all three modes go through the first showing and "Áno" into the unpacked
// data file, the temporary files come and go as they should, and damaged
// packages end with the right text (or the conversion message) and no crash.
#include "../BombPackage.h"
#include "QtText.h"
#include "WindowsFiles.h"
#include "WizardTestSupport.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

using namespace wizardtest;

// The parameter is (secondLayout, mode), with mode the packer's '0', '1' or '2'; the instantiation
// runs all six pairs.
class PackageWindowTest : public ::testing::TestWithParam<std::tuple<bool, char>> {};

TEST_P(PackageWindowTest, AnoUnpacksTheLicenceAndEveryFile) {
  const auto [secondLayout, mode] = GetParam();
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  // PutPackage writes the packed package in the chosen layout; in the second layout, install.dat
  // and the data file lie outside temp.
  const Package package = Pack(Input(mode));
  PutPackage(drive, package, mode, secondLayout);
  std::optional<TForm1> form;
  Start(form);
  ASSERT_FALSE(form->Ended()) << Boxes().join("|").toStdString();
  EXPECT_EQ(form->SecondLayout, secondLayout);
  EXPECT_EQ(form->TempDir, "C:\\temp\\");
  // At the question: the script is out of the package, the packed block not yet.
  EXPECT_EQ(drive.Exists("temp/install.dat"), !secondLayout);
  // Before Áno, the .datt file, where there is one, is still empty; the next line says where it
  // exists: the first layout in modes 0 and 2.
  EXPECT_EQ(drive.Get("temp/data.cab.datt"), "") << "created empty in modes 0 and 2 only";
  EXPECT_EQ(drive.Exists("temp/data.cab.datt"), !secondLayout && mode != '1');
  EXPECT_TRUE(form->Panel3->isVisibleTo(&*form));

  form->Button3->click();
  EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join("|").toStdString();
  EXPECT_FALSE(form->Ended());
  // TotalSize is the size of the whole unpacked data, not of the packed block.
  EXPECT_EQ(form->TotalSize, static_cast<int64_t>(package.unpacked.size()));
  // Where the unpacked data ends up: in mode 0 with the second layout, the data file in work
  // already is the unpacked data; mode 0 with the first layout uses the .datt copy; modes 1 and 2
  // write data.cab.dat.
  std::string unpacked = "temp/data.cab.dat";
  if (mode == '0') unpacked = secondLayout ? "work/data.cab" : "temp/data.cab.datt";
  EXPECT_TRUE(drive.Get(unpacked) == package.unpacked) << unpacked;
  EXPECT_EQ(drive.Exists("temp/data.cab.datt"), !secondLayout && mode == '0') << "mode 2 drops its copy";
  EXPECT_EQ(drive.Exists("temp/data.cab.dat"), mode != '0');
  EXPECT_TRUE(form->Panel7->isVisibleTo(&*form)) << "Lic=licencia shows the licence page";
  // The memo is compared as CP1250 bytes, and its line ends read back as "\n".
  EXPECT_EQ(ToCp1250(form->Memo1->toPlainText()), "Licen\xE8n\xE1 zmluva\n");
  EXPECT_FALSE(drive.Exists("temp/Licencia.txt"));
  EXPECT_FALSE(form->Panel1->isVisibleTo(&*form));
  EXPECT_FALSE(form->Panel9->isVisibleTo(&*form));
  EXPECT_FALSE(form->Panel3->isVisibleTo(&*form));

  // "Nesúhlasím" deletes exactly the temporary files.
  form->Button13->click();
  EXPECT_TRUE(form->Ended());
  for (const char* gone : {"temp/install.dat", "temp/data.cab.datt", "temp/data.cab.dat"})
    EXPECT_FALSE(drive.Exists(gone)) << gone;
  // In the second layout, setup/install.dat and work/data.cab are the package itself, not
  // temporary files, so they must stay after Button13 ends the installer.
  EXPECT_EQ(drive.Exists("setup/install.dat"), secondLayout);
  EXPECT_EQ(drive.Exists("work/data.cab"), secondLayout);
}

INSTANTIATE_TEST_SUITE_P(LayoutAndMode, PackageWindowTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values('0', '1', '2')));

struct DamageCase {
  const char* name;
  char mode;
  bool secondLayout;
  // damage alters the package before it is written; damageExecutable alters the bytes of setup.exe
  // afterwards, where the trailer lies.
  std::function<void(Package&)> damage;
  std::function<void(std::string&)> damageExecutable;
  const char* box;        // the box shown (UTF-8), or a part of it
  bool atStart;           // shown at the first showing, not at "Áno"
  bool ends;              // the installer ends
  bool tempFilesDeleted;  // no temporary file stays
};

void Damage(const DamageCase& c) {
  SCOPED_TRACE(c.name);
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  Package package = Pack(Input(c.mode));
  if (c.damage) c.damage(package);
  PutPackage(drive, package, c.mode, c.secondLayout);
  if (c.damageExecutable) {
    std::string executable = drive.Get("setup/setup.exe");
    c.damageExecutable(executable);
    drive.Put("setup/setup.exe", executable);
  }
  std::optional<TForm1> form;
  Start(form);
  // Cases not shown at start must be silent until Áno; the click then produces the one box
  // expected below.
  if (!c.atStart) {
    ASSERT_TRUE(Boxes().isEmpty()) << Boxes().join("|").toStdString();
    form->Button3->click();
  }
  ASSERT_EQ(Boxes().size(), 1) << Boxes().join("|").toStdString();
  EXPECT_TRUE(Boxes()[0].contains(QString::fromUtf8(c.box))) << Boxes()[0].toStdString();
  EXPECT_EQ(form->Ended(), c.ends);
  if (c.tempFilesDeleted) {
    for (const char* gone :
         {"temp/install.dat", "temp/data.cab.datt", "temp/data.cab.dat", "temp/Licencia.txt"})
      EXPECT_FALSE(drive.Exists(gone)) << gone;
  }
  EXPECT_FALSE(drive.Exists("Tarvisk")) << "no install directory is made";
  // A failure that does not end the installer leaves the window on Panel9 rather than back at the
  // question.
  if (!c.ends) {
    EXPECT_TRUE(form->Panel9->isVisibleTo(&*form)) << "the reading panel stays";
    EXPECT_FALSE(form->Panel3->isVisibleTo(&*form));
  }
}

// Writes text at trailer position 0, the rest of its first 200 characters "0".
std::function<void(std::string&)> Places(const std::string& text) {
  return [text](std::string& exe) {
    // The trailer is the last 400 bytes; its first 200 become text followed by '0's, so "99X7Y" is
    // written as those 5 characters and 195 '0'. text must not exceed 200 characters.
    exe.replace(exe.size() - 400, 200, text + std::string(200 - text.size(), '0'));
  };
}

std::function<void(Package&)> InScript(const std::string& from, const std::string& to) {
  // The lambda keeps copies of from and to, and edits the script text that PutPackage later
  // writes.
  return [from, to](Package& p) { p.script = Replace(p.script, from, to); };
}

TEST(DamagedPackageWindowTest, EachDamageEndsWithItsText) {
  const char* slovakFailure = "Inštalácia sa nepodarila!";
  // Only the three trailer cases show their box at the first showing, each with the English
  // "Installation corrupted!". The two cases whose numbers cannot be read show the conversion
  // message, do not end and keep the temporary files. Every other case ends at Áno with the Slovak
  // failure text and leaves no temporary file.
  const DamageCase cases[] = {
      {"trailer without X",
       '1',
       false,
       {},
       Places(std::string(200, '1')),
       "Installation corrupted!",
       true,
       true,
       true},
      {"trailer whose numbers do not fit",
       '2',
       false,
       {},
       Places("99X7Y"),
       "Installation corrupted!",
       true,
       true,
       true},
      {"trailer whose PackEnd is the largest offset",
       '1',
       false,
       {},
       Places("0X9223372036854775807Y"),
       "Installation corrupted!",
       true,
       true,
       true},
      {"a stored block cut short",
       '0',
       false,
       [](Package& p) { p.packedBlock.pop_back(); },
       {},
       slovakFailure,
       false,
       true,
       true},
      {"a stored data file cut short",
       '0',
       true,
       [](Package& p) { p.packedBlock.pop_back(); },
       {},
       slovakFailure,
       false,
       true,
       true},
      {"a stored block longer than the script says",
       '0',
       false,
       [](Package& p) { p.packedBlock += "more"; },
       {},
       slovakFailure,
       false,
       true,
       true},
      {"a missing block size",
       '1',
       false,
       InScript("NovPak2", "Other2"),
       {},
       slovakFailure,
       false,
       true,
       true},
      {"a block size beyond the input buffer",
       '1',
       false,
       InScript("NovPak1=", "NovPak1=40000\r\nOld="),
       {},
       slovakFailure,
       false,
       true,
       true},
      {"damaged bzip2 data",
       '2',
       false,
       [](Package& p) { p.packedBlock[12] ^= 0x55; },
       {},
       slovakFailure,
       false,
       true,
       true},
      {"an unknown stream signature",
       '2',
       true,
       [](Package& p) { p.packedBlock[0] = 'X'; },
       {},
       slovakFailure,
       false,
       true,
       true},
      {"a data file cut short",
       '1',
       true,
       [](Package& p) { p.packedBlock.resize(p.packedBlock.size() / 2); },
       {},
       slovakFailure,
       false,
       true,
       true},
      {"a Meno with a path",
       '1',
       false,
       InScript("Meno=data.cab", "Meno=..\\data.cab"),
       {},
       slovakFailure,
       false,
       true,
       true},
      {"a count beyond the script",
       '0',
       false,
       InScript("Pocet=3", "Pocet=99999"),
       {},
       slovakFailure,
       false,
       true,
       true},
      {"a count that is no number",
       '1',
       false,
       InScript("Pocet=3", "Pocet=tri"),
       {},
       "'tri' is not a valid integer value",
       false,
       false,
       false},
      {"an address that is no number",
       '0',
       true,
       InScript("AdrKon1=", "AdrKon1=x"),
       {},
       "is not a valid integer value",
       false,
       false,
       false},
  };
  // Each case runs on its own drive and window inside Damage.
  for (const DamageCase& c : cases) Damage(c);
}

// A bzip2 bomb of a few kilobytes whose script declares 100 bytes: "Áno"
// ends with the failure text, the temporary files are gone and nothing was
// installed.
TEST(DamagedPackageWindowTest, ABombEndsWithTheFailureTextAndInstallsNothing) {
  // A script with one entry, bomb.bin, and the licence page turned on; Pocet=1 matches that single
  // entry.
  const std::string script =
      "[InstalSub]\r\nMeno=data.cab\r\nMenoTitul=Bravik Tarvisk\r\nPocet=1\r\nDefDir=Tarvisk\\\r\n"
      "Lic=licencia\r\n\r\n[SuboryProjekt]\r\n0=bomb.bin\r\n\r\n[LG]\r\nSK=1\r\n";
  const Package bomb = bombtest::BombPackage('2', script, 8u << 20);
  for (const bool secondLayout : {false, true}) {
    SCOPED_TRACE(secondLayout ? "second layout" : "first layout");
    SetupTestDrive drive;
    ScopedDialogTestMode dialogs;
    PutPackage(drive, bomb, '2', secondLayout);
    std::optional<TForm1> form;
    Start(form);
    // Start-up alone must succeed; the failure is expected only once Áno unpacks.
    ASSERT_FALSE(form->Ended()) << Boxes().join("|").toStdString();
    form->Button3->click();
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("Inštalácia sa nepodarila!")});
    EXPECT_TRUE(form->Ended());
    for (const char* gone : {"temp/install.dat", "temp/data.cab.datt", "temp/data.cab.dat"})
      EXPECT_FALSE(drive.Exists(gone)) << gone;
    EXPECT_FALSE(drive.Exists("Tarvisk"));
  }
}

// With Meno set to "..\keep", names built from Meno under temp would point one level up, at
// keep.dat beside temp. The test plants a file there and checks that Áno leaves it untouched while
// the installer still ends.
TEST(DamagedPackageWindowTest, AMenoWithAPathNamesNoFileToDelete) {
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  Package package = Pack(Input('1'));
  package.script = Replace(package.script, "Meno=data.cab", "Meno=..\\keep");
  PutPackage(drive, package, '1', false);
  drive.Put("keep.dat", "the user's own file");
  std::optional<TForm1> form;
  Start(form);
  form->Button3->click();
  EXPECT_TRUE(form->Ended());
  EXPECT_EQ(drive.Get("keep.dat"), "the user's own file");
  EXPECT_FALSE(drive.Exists("temp/install.dat"));
}

TEST(DamagedPackageWindowTest, AMissingScriptAtAnoShowsMsgFailedAndKeepsTheTemporaryFiles) {
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  PutPackage(drive, Pack(Input('0')), '0', false);
  std::optional<TForm1> form;
  Start(form);
  ASSERT_TRUE(drive.Exists("temp/data.cab.datt"));
  // The script is removed between start-up and Áno, so the failure comes from reading it again at
  // Áno; the .datt file is expected to stay.
  std::filesystem::remove(drive.Host("temp/install.dat"));
  form->Button3->click();
  EXPECT_EQ(Boxes(), QStringList{QString::fromUtf8("Inštalácia sa nepodarila!")});
  EXPECT_TRUE(form->Ended());
  EXPECT_TRUE(drive.Exists("temp/data.cab.datt"));
}

TEST(DamagedPackageWindowTest, NoTemporaryFolderShowsTheEnglishTextAndMakesNoFile) {
  for (const bool secondLayout : {false, true}) {
    SetupTestDrive drive;
    ScopedDialogTestMode dialogs;
    PutPackage(drive, Pack(Input('1')), '1', secondLayout);
    // The temporary path is the current directory, and C:\Temp cannot be made.
    ASSERT_TRUE(win::SetCurrentDirectory("C:\\temp"));
    // A plain file named Temp at the drive root takes the name the folder would need.
    drive.Put("Temp", "a file in the way");
    std::optional<TForm1> form;
    Start(form);
    // The text is English in both layouts, and start-up ends before install.dat is written to
    // temp.
    EXPECT_EQ(Boxes(), QStringList{"No exists Temp Directory! Application Closed!"});
    EXPECT_TRUE(form->Ended());
    EXPECT_FALSE(drive.Exists("temp/install.dat"));
  }
}

TEST(PackageWindowPagesTest, TheTemporaryFolderMovesToCTempWhenItIsTheCurrentDirectory) {
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  PutPackage(drive, Pack(Input('2')), '2', false);
  ASSERT_TRUE(win::SetCurrentDirectory("C:\\temp"));
  std::optional<TForm1> form;
  Start(form);
  EXPECT_EQ(form->TempDir, "C:\\Temp\\");
  EXPECT_TRUE(drive.Exists("Temp/install.dat"));
  EXPECT_TRUE(drive.Exists("Temp/data.cab.datt"));
}

TEST(PackageWindowPagesTest, TheReadingPanelShowsTheLastEntryAndTheLicenceTitleIsWhole) {
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  const std::string title(45, 'T');
  const std::string script = Replace(Script(), "MenoTitul=Bravik Tarvisk", "MenoTitul=" + title);
  PutPackage(drive, Pack(Input('1', script)), '1', false);
  std::optional<TForm1> form;
  Start(form);
  form->Button3->click();
  // The script's three entries are numbered 0 to 2, so the reading panel ends on readme.txt with
  // index 2.
  EXPECT_EQ(form->Label16->text(), "readme.txt...");
  EXPECT_EQ(form->Label18->text(), "2");
  EXPECT_EQ(form->Label28->text().toStdString(), title);
  // Label28 starts at Label13's width plus 10, but never left of 130: a 150-pixel Label13 gives
  // 160, and a 100-pixel one gives 130.
  const int expectedLeft = form->Label13->width() > 130 ? form->Label13->width() + 10 : 130;
  EXPECT_EQ(form->Label28->x(), expectedLeft);
  EXPECT_EQ(form->Label3->text().toStdString(), title.substr(0, 30));
  // After Áno, both title labels and MenoTitul hold the title cut to 30 characters, with " ...?"
  // added on Label7, while Label28 shows all 45.
  EXPECT_EQ(form->Label7->text().toStdString(), title.substr(0, 30) + " ...?");
  EXPECT_EQ(form->MenoTitul, title.substr(0, 30));
}

TEST(PackageWindowPagesTest, ClosingFromTheTitleBarDeletesTheTemporaryFiles) {
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  PutPackage(drive, Pack(Input('0')), '0', false);
  std::optional<TForm1> form;
  Start(form);
  form->Button3->click();
  ASSERT_TRUE(drive.Exists("temp/data.cab.datt"));
  // close() is the title-bar close here; both temporary files must be gone once it returns.
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(drive.Exists("temp/data.cab.datt"));
  EXPECT_FALSE(drive.Exists("temp/install.dat"));
}

}  // namespace

namespace {

using namespace wizardtest;

TEST(PackageWindowPagesTest, ATitleBarCloseDuringTheUnpackWaitsForItsEnd) {
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  const Package package = Pack(Input('1'));
  PutPackage(drive, package, '1', false);
  std::optional<TForm1> form;
  Start(form);
  // Arrives while "Áno" lets the window's messages through.
  QMetaObject::invokeMethod(
      &*form, [&form] { form->close(); }, Qt::QueuedConnection);
  form->Button3->click();
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(drive.Get("temp/data.cab.dat") == package.unpacked) << "the unpack ran to its end";
  EXPECT_TRUE(form->Panel7->isVisibleTo(&*form));
  QApplication::processEvents();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(form->Ended());
  // After that close, the temporary files of mode 1 are gone, as after any other close.
  for (const char* gone : {"temp/install.dat", "temp/data.cab.dat"}) EXPECT_FALSE(drive.Exists(gone)) << gone;
}

TEST(PackageWindowPagesTest, AgreeingLeadsToTheDirectoryPageAndWithoutLicencePageAnoDoes) {
  for (const bool licencePage : {true, false}) {
    SetupTestDrive drive;
    ScopedDialogTestMode dialogs;
    // The value is compared exactly: "licencia" shows the licence page, while "Licencia" skips it,
    // so Áno leads straight to the directory page, Panel4.
    const std::string script = Script(licencePage ? "Lic=licencia\r\n" : "Lic=Licencia\r\n");
    PutPackage(drive, Pack(Input('1', script)), '1', true);
    std::optional<TForm1> form;
    Start(form);
    form->Button3->click();
    EXPECT_EQ(form->Panel7->isVisibleTo(&*form), licencePage);
    if (licencePage) form->Button12->click();
    EXPECT_FALSE(form->Panel7->isVisibleTo(&*form));
    EXPECT_TRUE(form->Panel4->isVisibleTo(&*form));
    EXPECT_FALSE(form->Panel3->isVisibleTo(&*form));
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join("|").toStdString();
  }
}

// The window fills the work area with its frame: the title bar stays on the
// screen, and the pages follow the size the window takes.
TEST(PackageWindowPagesTest, TheWindowsFrameFillsTheWorkArea) {
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  PutPackage(drive, Pack(Input('0')), '0', false);
  std::optional<TForm1> form;
  Start(form);
  QWindow* window = form->windowHandle();
  ASSERT_TRUE(window);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // Waits up to 3000 ms for the window to be exposed and for its frame to settle on the work area.
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->isExposed() && window->frameGeometry() == area; }, 3000))
      << "frame at " << window->frameGeometry().y() << ", " << window->frameGeometry().height() << " high";
  // Pages are placed from half the window size: with a 1024 by 768 window, Panel3 would sit at
  // (288, 309).
  const int w = form->width() / 2, h = form->height() / 2;
  EXPECT_EQ(form->Panel3->pos(), QPoint(w - 224, h - 75));
  EXPECT_EQ(form->Image1->geometry(), form->rect());
  EXPECT_EQ(form->Label11->pos(), QPoint(30, form->height() - 80));
}

TEST(PackageWindowPagesTest, PagesAreCentredForAnyWindowSize) {
  for (const QSize size : {QSize(800, 600), QSize(1023, 767)}) {
    SetupTestDrive drive;
    ScopedDialogTestMode dialogs;
    PutPackage(drive, Pack(Input('0')), '0', false);
    std::optional<TForm1> form;
    form.emplace();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*form));
    // The window fills the work area; the pages follow whatever size it takes.
    form->setFixedSize(size);
    const int w = size.width() / 2, h = size.height() / 2;
    // For 800 by 600, w is 400 and h 300, so Panel10 lands at (311, 207) and Panel3 at (176, 225);
    // Panel6 keeps 30 from the left and 270 from the bottom, at (30, 330).
    EXPECT_EQ(form->Panel10->pos(), QPoint(w - 89, h - 93));
    EXPECT_EQ(form->Panel3->pos(), QPoint(w - 224, h - 75));
    EXPECT_EQ(form->Panel9->pos(), QPoint(w - 200, h - 30));
    EXPECT_EQ(form->Panel1->pos(), QPoint(w - 180, h - 57));
    EXPECT_EQ(form->Panel4->pos(), QPoint(w - 216, h - 60));
    EXPECT_EQ(form->Panel6->pos(), QPoint(30, size.height() - 270));
    EXPECT_EQ(form->Image1->geometry(), form->rect()) << "the background fills the window";
    form->Button3->click();
    // The licence page, shown only after Áno, is centred by the same rule: (182, 150) for 800 by
    // 600.
    EXPECT_EQ(form->Panel7->pos(), QPoint(w - 218, h - 150));
  }
}

}  // namespace
