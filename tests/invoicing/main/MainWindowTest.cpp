// Start-up of Tarvisk's main window: loading the profile and settings from
// the data folder, the print font, the two states around an opened backup,
// the background picture and closing.
#include "Application.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "FormBase.h"
#include "MainWindowFixture.h"
#include "QtText.h"
#include "addressbook/HladajFirmu.h"
#include "addressbook/Unit5.h"
#include "addressbook/Unit9.h"
#include "addressbook/VyberOdberatel.h"
#include "backup/Unit38.h"
#include "backup/Unit39.h"
#include "backup/Unit40.h"
#include "backup/Unit41.h"
#include "bank/Unit21.h"
#include "bank/Unit22.h"
#include "bank/Unit42.h"
#include "export/Unit33.h"
#include "lists/Unit16.h"
#include "lists/Unit17.h"
#include "lists/Unit26.h"
#include "main/Unit1.h"
#include "print/Unit14.h"
#include "print/Unit18.h"
#include "print/Unit6.h"
#include "received/Unit29.h"
#include "received/Unit30.h"
#include "recording/Unit11.h"
#include "recording/Unit13.h"
#include "reports/Unit34.h"
#include "reports/Unit35.h"
#include "reports/Unit36.h"
#include "settings/NastavFakt.h"
#include "settings/SadzbyDPH.h"
#include "settings/Unit37.h"
#include "settings/Unit4.h"
#include "shared/SharedRecord.h"
#include "small/Unit10.h"
#include "small/Unit12.h"
#include "small/Unit15.h"
#include "small/Unit19.h"
#include "small/Unit7.h"
#include "small/Unit8.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QPainter>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// Turns UTF-8 test text into the cp1250 bytes the data files hold, so accented values read back as
// written.
std::string Cp(const char* utf8) { return cp1250::FromUtf8(utf8); }

// Which of NastavFakt's three kind buttons is selected: 1, 2, 3 or 0.
int SelectedKind() {
  if (NastavFakt->RadioButton1->isChecked()) return 1;
  if (NastavFakt->RadioButton2->isChecked()) return 2;
  if (NastavFakt->RadioButton3->isChecked()) return 3;
  return 0;
}

// The numbering switch and the kind the settings window shows when it opens.
struct ShownChoice {
  bool numbering = false;
  int kind = 0;
};
// The handler is registered before ShowModal. It reads the switch and the kind while the window is
// shown, then closes the window so that ShowModal returns.
ShownChoice ChoiceTheSettingsWindowShows() {
  ShownChoice shown;
  WhenShown([&](TFormBase& form) {
    shown = {NastavFakt->CheckBox1->isChecked(), SelectedKind()};
    form.Close();
  });
  NastavFakt->ShowModal();
  return shown;
}

using MainWindowTest = MainWindowFixture;

// The shared record is the main window from start-up to the end; outside
// that span there is none, and asking for it ends the program at once
// rather than giving a null to check.
TEST_F(MainWindowTest, TheSharedRecordIsTheMainWindowForItsWholeLife) {
  // StartWith creates the windows. Shared() must be the same object as Form1 seen through its
  // SharedRecord base.
  StartWith({});
  EXPECT_EQ(&Shared(), static_cast<SharedRecord*>(Form1));
}

TEST(SharedRecordDeathTest, AskingForItWithoutAMainWindowEndsTheProgram) {
  // The threadsafe style runs the death check in a newly started copy of the test program rather
  // than in a fork of this process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // This test runs outside the fixture, so no windows exist and Form1 is null.
  ASSERT_EQ(Form1, nullptr);
  EXPECT_DEATH(Shared(), "no shared record");
}

TEST_F(MainWindowTest, FirstStartInAnEmptyFolderShowsDefaultsAndWritesNothing) {
  StartWith({});
  ShowMainWindow();
  EXPECT_EQ(Form1->DodavatelMeno, QString::fromUtf8("Obchodné meno"));
  EXPECT_EQ(Form1->DodavatelUlica, "Ulica");
  EXPECT_EQ(Form1->DodavatelPSC, "PSC");
  EXPECT_EQ(Form1->DodavatelMesto, "Mesto");
  EXPECT_EQ(Form1->DodavatelICO, "ICO");
  EXPECT_EQ(Form1->DodavatelDIC, QString::fromUtf8("DIČ"));
  EXPECT_EQ(Form1->DodavatelICDIC, QString::fromUtf8("IČ DPH"));
  EXPECT_EQ(Form1->HlavText, QString::fromUtf8("Faktúrujeme Vám tento tovar a služby:"));
  EXPECT_EQ(
      Form1->PatText,
      QString::fromUtf8("Za každý deň omeškania platnosti faktúry Vám budeme účtovať 0,01% z fakt. sumy."));
  // With no settings files, the numbering, next number, preselected kind, rates and banks all stay
  // empty strings.
  EXPECT_EQ(Form1->Cislovanie, "");
  EXPECT_EQ(Form1->NextInvoiceNumber, "");
  EXPECT_EQ(Form1->FirstBox, "");
  EXPECT_EQ(Form1->DPH1, "");
  EXPECT_EQ(Form1->banka1, "");
  ASSERT_NE(Form1->PrintFont, nullptr);
  EXPECT_EQ(Form1->PrintFont, &Form37->FontDialog1->Font);  // the dialog's own font object
  EXPECT_EQ(Form1->PrintFont->family(), "MS Sans Serif");
  // Both folders equal the fixture folder with its trailing slash, as StartWith passed it.
  EXPECT_EQ(Form1->DataFolder, Folder());
  EXPECT_EQ(Form1->HomeDataFolder, Folder());
  // Loading defaults creates no file in the folder and shows nothing through the dialog service.
  EXPECT_EQ(FilesInFolder(), QStringList());
  EXPECT_TRUE(DialogService::Instance().Log().empty());
}

// Numbering is on only when cislo is exactly upper-case A. A stored number that reads as an
// integer gives that number plus one: 41 gives 42, $1F (31) gives 32, and 2147483647 gives
// 2147483648. "2024/7" and 2147483648 are kept as written. FirstBox F selects kind 2; D, X and
// lower-case f select 3; P, N, an empty value or no [First] section select 1.
TEST_F(MainWindowTest, NumberingAndPreselectedKindFollowNastavSys) {
  struct Case {
    const char* what;
    std::string file;
    bool numbering;
    const char* next;
    int kind;
  } cases[] = {
      {"A with 41", "[Cislovanie]\r\ncislo=A\r\n[Cislo_fakt]\r\ncislo=41\r\n", true, "42", 1},
      {"A with a slash", "[Cislovanie]\r\ncislo=A\r\n[Cislo_fakt]\r\ncislo=2024/7\r\n", true, "2024/7", 1},
      {"A without the section", "[Cislovanie]\r\ncislo=A\r\n", true, "", 1},
      {"A with hexadecimal", "[Cislovanie]\r\ncislo=A\r\n[Cislo_fakt]\r\ncislo=$1F\r\n", true, "32", 1},
      {"A beyond 32 bits", "[Cislovanie]\r\ncislo=A\r\n[Cislo_fakt]\r\ncislo=2147483648\r\n", true,
       "2147483648", 1},
      {"largest 32-bit number", "[Cislovanie]\r\ncislo=A\r\n[Cislo_fakt]\r\ncislo=2147483647\r\n", true,
       "2147483648", 1},
      {"lower-case a is off", "[Cislovanie]\r\ncislo=a\r\n[Cislo_fakt]\r\ncislo=41\r\n", false, "", 1},
      {"N is off", "[Cislovanie]\r\ncislo=N\r\n[Cislo_fakt]\r\ncislo=41\r\n", false, "", 1},
      {"F", "[First]\r\nFirstBox=F\r\n", false, "", 2},
      {"D", "[First]\r\nFirstBox=D\r\n", false, "", 3},
      {"other letter", "[First]\r\nFirstBox=X\r\n", false, "", 3},
      {"lower-case f", "[First]\r\nFirstBox=f\r\n", false, "", 3},
      {"P", "[First]\r\nFirstBox=P\r\n", false, "", 1},
      {"N", "[First]\r\nFirstBox=N\r\n", false, "", 1},
      {"empty", "[First]\r\nFirstBox=\r\n", false, "", 1},
  };
  // The windows start once; each case rewrites the settings file and calls LoadProfile again.
  StartWith({});
  ShowMainWindow();
  for (const Case& c : cases) {
    WriteFile(Folder() + datafiles::kNastavSys, c.file);
    // Something else selected first, so the showing must set it.
    NastavFakt->RadioButton2->setChecked(c.kind != 2);
    NastavFakt->RadioButton1->setChecked(c.kind == 2);
    NastavFakt->CheckBox1->setChecked(!c.numbering);
    // LoadProfile reads the rewritten file at once, so the next number is checked before the
    // settings window opens.
    Form1->LoadProfile();
    EXPECT_EQ(Form1->NextInvoiceNumber, c.next) << c.what;
    const ShownChoice shown = ChoiceTheSettingsWindowShows();
    EXPECT_EQ(shown.numbering, c.numbering) << c.what;
    EXPECT_EQ(shown.kind, c.kind) << c.what;
  }
}

TEST_F(MainWindowTest, ProfileTextsRatesAndAccountsAreLoaded) {
  StartWith({
      {datafiles::kNastav,
       Cp("[S1]\r\nObchMeno=Bravik s.r.o.\r\nUlica=Hlavná 1\r\nPSC=94901\r\nMesto=Nitra\r\n"
          "ICO=123\r\nDIC=456\r\nICDIC=SK456\r\n")},
      {datafiles::kNastavSys,
       Cp("[Sys]\r\nHlavText=Hore\r\nPatText=Dole\r\n[DanPH]\r\nDPH1=19\r\nDPH2=10\r\nDPH3=0\r\n")},
      {datafiles::kUcty,
       "[ucet]\r\nbanka1=VUB\r\nucet1=1/0200\r\nbanka2=SLSP\r\nucet2=2/0900\r\nbanka3=TB\r\nucet3=3/"
       "1100\r\n"},
  });
  // These are set before showing, to prove that the profile load leaves the supplier's bank and
  // account alone even though the accounts file lists three banks.
  Form1->DodavatelBanka = "kept";
  Form1->DodavatelUcet = "kept too";
  ShowMainWindow();
  EXPECT_EQ(Form1->DodavatelMeno, "Bravik s.r.o.");
  EXPECT_EQ(Form1->DodavatelUlica, QString::fromUtf8("Hlavná 1"));
  EXPECT_EQ(Form1->DodavatelPSC, "94901");
  EXPECT_EQ(Form1->DodavatelMesto, "Nitra");
  EXPECT_EQ(Form1->DodavatelICO, "123");
  EXPECT_EQ(Form1->DodavatelDIC, "456");
  EXPECT_EQ(Form1->DodavatelICDIC, "SK456");
  EXPECT_EQ(Form1->DodavatelBanka, "kept");
  EXPECT_EQ(Form1->DodavatelUcet, "kept too");
  EXPECT_EQ(Form1->HlavText, "Hore");
  EXPECT_EQ(Form1->PatText, "Dole");
  // Rates arrive as the stored strings, including "0".
  EXPECT_EQ(QStringList({Form1->DPH1, Form1->DPH2, Form1->DPH3}), QStringList({"19", "10", "0"}));
  EXPECT_EQ(
      QStringList({Form1->banka1, Form1->ucet1, Form1->banka2, Form1->ucet2, Form1->banka3, Form1->ucet3}),
      QStringList({"VUB", "1/0200", "SLSP", "2/0900", "TB", "3/1100"}));
}

TEST_F(MainWindowTest, PrintFontNameFromNastavOnlyOnTheFirstLoad) {
  struct Case {
    const char* what;
    std::string nastav;  // empty: no file
    const char* family;
  } cases[] = {
      {"no file", "", "MS Sans Serif"},
      {"no key", "[S1]\r\nObchMeno=x\r\n", "MS Sans Serif"},
      {"empty key", "[Tlac]\r\nFont=\r\n", "MS Sans Serif"},
      {"a chosen font", "[Tlac]\r\nFont=Arial\r\n", "Arial"},
  };
  for (const Case& c : cases) {
    // An empty nastav text means no file is written at all. That differs from the "no key" case,
    // where the file exists without the font key.
    StartWith(c.nastav.empty() ? DataFiles{} : DataFiles{{datafiles::kNastav, c.nastav}});
    ShowMainWindow();
    EXPECT_EQ(Form1->PrintFont->family(), c.family) << c.what;
    // The point size is 8 whether or not a family was read.
    EXPECT_EQ(Form1->PrintFont->pointSize(), 8) << c.what;
    // The windows are destroyed after each case, so the next StartWith gives a first load again.
    StopWindows();
  }
}

TEST_F(MainWindowTest, OpeningAndClosingABackupSwitchesFolderStateAndPrintFont) {
  StartWith({{datafiles::kNastav, "[S1]\r\nObchMeno=Doma\r\n[Tlac]\r\nFont=Arial\r\n"}});
  ShowMainWindow();
  // At home the backup button is hidden, closing a backup is disabled and restoring from a backup
  // is enabled.
  EXPECT_FALSE(Form1->ToolButton6->isVisible());
  EXPECT_FALSE(Form1->Zatvorizlohu1->isEnabled());
  EXPECT_TRUE(Form1->Obnovizozlohy1->isEnabled());
  EXPECT_EQ(Form1->PrintFont->family(), "Arial");

  // What opening a backup does to the main window.
  QTemporaryDir backup;
  WriteFile(backup.path() + "/" + datafiles::kNastav,
            "[S1]\r\nObchMeno=Zaloha\r\n[Tlac]\r\nFont=Courier\r\n");
  Form1->DataFolder = backup.path() + '/';
  // LoadProfile reads from whatever DataFolder now names, so the supplier name becomes the
  // backup's.
  Form1->LoadProfile();
  Form1->LoadPrintFont();
  Form1->ToolButton6->setToolTip("Otvorená záloha: test");
  Form1->ToolButton6->setVisible(true);
  Form1->Zatvorizlohu1->setEnabled(true);
  Form1->Obnovizozlohy1->setEnabled(false);
  EXPECT_EQ(Form1->DodavatelMeno, "Zaloha");
  EXPECT_EQ(Form1->PrintFont->family(), "FontDialog1");  // not read again from the backup

  // The backup button brings DataFolder back to HomeDataFolder, reloads the profile from home and
  // swaps the two menu items back. The font object and the tooltip are left as they were.
  Form1->ToolButton6->click();
  EXPECT_FALSE(Form1->ToolButton6->isVisible());
  EXPECT_FALSE(Form1->Zatvorizlohu1->isEnabled());
  EXPECT_TRUE(Form1->Obnovizozlohy1->isEnabled());
  EXPECT_EQ(Form1->DataFolder, Form1->HomeDataFolder);
  EXPECT_EQ(Form1->DodavatelMeno, "Doma");
  EXPECT_EQ(Form1->PrintFont->family(), "FontDialog1");
  EXPECT_EQ(Form1->PrintFont, &Form37->FontDialog1->Font);
  EXPECT_EQ(Form1->ToolButton6->toolTip(), "Otvorená záloha: test");
  // Neither switch shows a message box.
  EXPECT_TRUE(DialogService::Instance().Messages().isEmpty());
}

// A root folder such as "/" or "C:/" gives a single slash before poz. Any other folder ending in a
// slash gives two, so "/ab/" becomes "/ab//poz/form2.bmp".
TEST_F(MainWindowTest, BackgroundPathAfterTheProgramFolder) {
  struct Case {
    const char* folder;
    const char* path;
  } cases[] = {
      {"/", "/poz/form2.bmp"},
      {"C:/", "C:/poz/form2.bmp"},
      {"/ab/", "/ab//poz/form2.bmp"},
      {"/opt/tarvisk/", "/opt/tarvisk//poz/form2.bmp"},
  };
  for (const Case& c : cases) EXPECT_EQ(TForm1::BackgroundPath(c.folder), c.path) << c.folder;
}

TEST_F(MainWindowTest, ShippedBackgroundIsLoadedAndAMissingOneIgnored) {
  // The picture is copied into poz under the program folder before start-up, because it is loaded
  // when the windows are created.
  QDir(dataFolder_.path()).mkpath("poz");
  ASSERT_TRUE(QFile::copy(TARVISK_SHIPPED_BACKGROUND, Folder() + "poz/form2.bmp"));
  StartWith({});
  ASSERT_TRUE(Form1->BackgroundBitmap);
  EXPECT_FALSE(Form1->BackgroundBitmap->isNull());
  // The loaded picture is at most 800 pixels wide.
  EXPECT_LE(Form1->BackgroundBitmap->width(), 800);
  StopWindows();

  // Without the file the bitmap object still exists but is null. The window is then shown and
  // painted, and no message appears.
  QFile::remove(Folder() + "poz/form2.bmp");
  StartWith({});
  ASSERT_TRUE(Form1->BackgroundBitmap);
  EXPECT_TRUE(Form1->BackgroundBitmap->isNull());
  ShowMainWindow();
  Form1->repaint();  // paints with the empty picture
  EXPECT_TRUE(DialogService::Instance().Messages().isEmpty());
}

TEST_F(MainWindowTest, ClosingTheMainWindowWithANonModalWindowOpenEndsTheProgram) {
  StartWith({});
  ShowMainWindow();
  // Form1 is a QDialog. Its finished signal is counted to show the close happens exactly once.
  QSignalSpy finished(Form1, &QDialog::finished);
  // Prostredie1 opens Form37 without a modal loop, so it stays open while the main window closes.
  Form1->Prostredie1->trigger();
  ASSERT_TRUE(Form37->isVisible());
  // Closing through Koniec1 hides the main window and frees the picture, so BackgroundBitmap is
  // empty afterwards.
  Form1->Koniec1->trigger();
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_EQ(finished.count(), 1);  // the program's loop ends on this signal
  EXPECT_FALSE(Form1->BackgroundBitmap);
  Form1->repaint();  // windows painting after the picture was freed paint nothing
  Form37->repaint();
}

TEST_F(MainWindowTest, StartUpCreatesTheLongLivedWindowsHiddenAndNoOnDemandOne) {
  StartWith({});
  QStringList names;
  // The report forms are never shown as windows; they only have to exist.
  const QStringList reports = {"Form14", "Form6", "Form34", "Form35", "Form36"};
  // Every top-level TFormBase except the report forms is collected and must still be hidden right
  // after start-up.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* form = qobject_cast<TFormBase*>(w); form && !reports.contains(form->objectName())) {
      names << form->objectName();
      EXPECT_FALSE(form->isVisible()) << form->objectName().toStdString();
    }
  }
  names.sort();
  QStringList expected = {"Form1",           "Form4",         "Form7",       "Form8",          "Form10",
                          "Form12",          "Form13",        "Form16",      "Form17",         "FormVPD",
                          "KontrolaDPH",     "Form19",        "Form5",       "Form9",          "Form11",
                          "NastavFakt",      "FaktUcty",      "UctyPrehlad", "VyberOdberatel", "HladajFirmu",
                          "VyhladajFakturu", "VsetkyPrijate", "VyhlPrij",    "SadzbyDPH",      "ExportRTF",
                          "Form37",          "Form38",        "Form39",      "Form40",         "Form41",
                          "Form42"};
  expected.sort();
  // Exact list equality also fails if start-up created any window not listed here.
  EXPECT_EQ(names, expected);
  // The 31 listed windows plus the 5 report forms make the 36 created.
  EXPECT_EQ(names.size() + reports.size(), 36);
  // The report forms were left out of the list but must still exist.
  EXPECT_TRUE(Form14 && Form6 && Form34 && Form35 && Form36);
}

TEST_F(MainWindowTest, EveryLongLivedWindowHasItsCaptionTyposIncluded) {
  StartWith({});
  // The report forms carry no caption of their own, the entry box has none.
  const std::pair<TFormBase*, const char*> windows[] = {
      {Form1, "Bravik Tarvisk v 1.3"},
      {Form4, "Nastavenie Tvojho profilu"},
      {Form7, "Chyba...!"},
      {Form8, "Kalendár"},
      {Form10, "Licencia"},
      {Form12, "Kalkulačka"},
      {Form13, "Zaevidovanie faktúry"},
      {Form14, ""},
      {Form16, "Vystavené faktúry"},
      {Form17, "Všetky vystavé faktúry"},
      {Form6, ""},
      {FormVPD, "Vystavenie príjmové dokladu"},
      {KontrolaDPH, "Kontrola DPH"},
      {Form19, "Manuál"},
      {Form5, "Adresár firiem"},
      {Form9, "Adresár firiem"},
      {Form11, ""},
      {NastavFakt, "Nastavenie textov faktúr"},
      {FaktUcty, "Nastavenie banových účtov"},
      {UctyPrehlad, "Prehľad účtov"},
      {VyberOdberatel, "Výber odberateľa"},
      {HladajFirmu, "Vyhladanie firmy"},
      {VyhladajFakturu, "Vyhľadanie faktúry podľa mena odberateľa"},
      {VsetkyPrijate, "Všetky prijaté"},
      {VyhlPrij, "Vyhľadávanie prijatých faktúr"},
      {SadzbyDPH, "Sadzby DPH"},
      {ExportRTF, "Export "},
      {Form34, ""},
      {Form35, ""},
      {Form36, ""},
      {Form37, "Nastavenie fontu pre tlač"},
      {Form38, "Zálohovanie dát"},
      {Form39, "Načítavanie zálohy"},
      {Form40, "Obnova dát zo zálohy"},
      {Form41, "Vymazanie databáz"},
      {Form42, "Zoznam bánk a ich kódov"},
  };
  for (const auto& [window, caption] : windows) {
    // A null window stops the test before its caption is read.
    ASSERT_NE(window, nullptr) << caption;
    // Captions are compared exactly after decoding from UTF-8, so the trailing space in "Export "
    // counts.
    EXPECT_EQ(window->Caption(), QString::fromUtf8(caption)) << window->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, MainWindowIsTheFixedBarOfTheProgram) {
  StartWith({});
  ShowMainWindow();
  EXPECT_EQ(Form1->Caption(), "Bravik Tarvisk v 1.3");
  EXPECT_EQ(TApplication::Title(), "Bravik Tarvisk V. 1.3");
  // The client area is 429 by 62 at (139, 114).
  EXPECT_EQ(Form1->ClientWidth(), 429);
  EXPECT_EQ(Form1->ClientHeight(), 62);
  EXPECT_EQ(Form1->pos(), QPoint(139, 114));
  EXPECT_EQ(Form1->font().family(), "MS Sans Serif");
  EXPECT_EQ(Form1->font().pixelSize(), 11);
  // Equal minimum and maximum sizes keep the window from being resized.
  EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize());
  EXPECT_EQ(Form1->ToolBar1->height(), 49);
}

}  // namespace
