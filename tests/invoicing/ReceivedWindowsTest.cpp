// The received-invoice windows driven as a user drives them: recording from
// the main menu, the required fields, the proposed total, the list with its
// totals, opening, changing and deleting a record, the search, and the
// windows kept as the user left them when a picker or box closes over them.
#include "AppWindowsFixture.h"
#include "CachedIni.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "Edit.h"
#include "QtText.h"
#include "StringGrid.h"
#include "addressbook/VyberOdberatel.h"
#include "editor/Unit3.h"
#include "main/Unit1.h"
#include "received/Unit28.h"
#include "received/Unit29.h"
#include "received/Unit30.h"
#include "received/Unit31.h"
#include "small/Unit7.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The same fixture folder as the unit tests, so window saves can be compared with identical bytes.
const std::string kFixtures = TARVISK_RECEIVED_FIXTURES;

std::string Cp(const char* utf8) { return cp1250::FromUtf8(utf8); }
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class ReceivedWindowsTest : public AppWindowsFixture {
 protected:
  // These globals carry state from one window to the next. They are cleared before the base
  // tear-down so a failing test leaves none of it to the next test.
  void TearDown() override {
    ReceivedEditFromList = 0;
    ReceivedEditFromSearch = 0;
    ListSelectedReceived = {};
    FoundReceived = {};
    ReceivedDeleteSection.clear();
    AppWindowsFixture::TearDown();
  }

  std::string File() const { return DataFile(datafiles::kPrijateFakt); }
  void UseListFixture() { WriteBytes(File(), ReadBytes(kFixtures + "/list_prijate_fakt.cbi")); }

  // Runs body inside the next modal showing of the received-invoice window.
  static void WhenRecordingWindowOpens(const std::function<void(TPrijNovejFakt&)>& body,
                                       bool* ran = nullptr) {
    // The driver serves only the next modal showing. The ASSERT returns from the driver, and body
    // is skipped, when another window shows first.
    DialogService::Instance().setNextModalDriver([body, ran](TFormBase& form) {
      QApplication::processEvents();
      ASSERT_EQ(&form, PrijNovejFakt);
      if (ran) *ran = true;
      body(*PrijNovejFakt);
    });
  }

  // Opens the list from the main menu and runs body while it is shown.
  static void OpenList(const std::function<void(TVsetkyPrijate&)>& body) {
    bool ran = false;
    // Capturing by reference works because the menu call shows the list modally and returns only
    // after the driver has run.
    DialogService::Instance().setNextModalDriver([&](TFormBase&) {
      QApplication::processEvents();
      ran = true;
      body(*VsetkyPrijate);
    });
    Form1->Vetkyprijat1Click();
    EXPECT_TRUE(ran);
  }

  static void TypeSample(TPrijNovejFakt& w) {
    // The window starts on "Predfaktúra", so the kind is set explicitly.
    w.ComboBox1->setCurrentIndex(1);  // "Faktúra"
    const std::pair<TEdit*, const char*> texts[] = {
        {w.Edit9, "P-001"},    {w.Edit2, "2024117"},   {w.Edit1, "Ďurčo & syn, s.r.o."},
        {w.Edit3, "1250,5"},   {w.Edit4, "237,6"},     {w.Edit5, "1488,1"},
        {w.Edit6, "3.1.2005"}, {w.Edit7, "17.1.2005"}, {w.Edit10, "tonery, 2 ks"}};
    // These are the values of the unit tests' sample, so saving them into a new file gives the
    // "first" fixture's bytes.
    for (const auto& [edit, text] : texts) edit->setText(U(text));
  }

  static int ModalShowings(const QString& name) {
    int n = 0;
    // The log counts each modal showing by form name, so a window that never opened counts 0.
    for (const auto& r : DialogService::Instance().Log())
      if (r.kind == DialogService::Kind::Modal && r.name == name) ++n;
    return n;
  }

  static QStringList Row(TStringGrid& grid, int row) {
    QStringList cells;
    // Row 0 is the grid's heading row.
    for (int col = 0; col < grid.ColCount(); ++col) cells << grid.Cells(col, row);
    return cells;
  }
};

TEST_F(ReceivedWindowsTest, ANewInvoiceFromTheMenuIsRecordedByteForByte) {
  bool ran = false;
  WhenRecordingWindowOpens(
      [](TPrijNovejFakt& w) {
        EXPECT_EQ(w.ComboBox1->currentText(), U("Predfaktúra"));
        TypeSample(w);
        w.Button1->click();
        EXPECT_FALSE(w.isVisible());
      },
      &ran);
  Form1->Prijanov2Click();
  EXPECT_TRUE(ran);
  // The received window is destroyed on close, and its global pointer becomes null.
  EXPECT_EQ(PrijNovejFakt, nullptr);
  EXPECT_EQ(ReadBytes(File()), ReadBytes(kFixtures + "/first_prijate_fakt.cbi"));
  EXPECT_EQ(DialogService::Instance().Messages(),
            QStringList{U("Faktúra (predfaktúra) bola zaevidovaná...")});
}

TEST_F(ReceivedWindowsTest, EachMissingRequiredFieldShowsErrorBoxFourAndWritesNothing) {
  // Each pass clears just one required edit after typing the full sample.
  for (const char* name : {"Edit2", "Edit1", "Edit5", "Edit3", "Edit4", "Edit9"}) {
    SCOPED_TRACE(name);
    DialogService::Instance().Reset();
    QString shown;
    WhenRecordingWindowOpens([&](TPrijNovejFakt& w) {
      TypeSample(w);
      w.findChild<TEdit*>(QLatin1String(name))->clear();
      // The nested driver catches the error box (Form7) that the save opens and keeps its text.
      DialogService::Instance().setNextModalDriver([&](TFormBase&) { shown = Form7->Label1->text(); });
      w.Button1->click();
      EXPECT_TRUE(w.isVisible());
      EXPECT_EQ(w.ComboBox1->currentText(), U("Faktúra"));  // kept over the error box
    });
    Form1->Prijanov2Click();
    EXPECT_EQ(ModalShowings("Form7"), 1);
    EXPECT_TRUE(shown.startsWith(U("Poradové číslo faktúry"))) << shown.toStdString();
    // The error box code is reset once the box closes.
    EXPECT_EQ(ErrorBoxCode, 0);
    // No file means the check ran before anything was written.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File())));
  }
}

TEST_F(ReceivedWindowsTest, ACounterThatIsNoNumberWritesNothingAndKeepsTheWindowOpen) {
  const std::string file = "[Poradie]\r\nIDFakt=x\r\n\r\n";
  WriteBytes(File(), file);
  WhenRecordingWindowOpens([&](TPrijNovejFakt& w) {
    TypeSample(w);
    w.Button1->click();
    EXPECT_TRUE(w.isVisible());
    // What was typed stays, so the user can correct the input and save again.
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("2024117"));
  });
  Form1->Prijanov2Click();
  EXPECT_EQ(ReadBytes(File()), file);
  ASSERT_EQ(DialogService::Instance().Messages().size(), 1);
  EXPECT_TRUE(
      DialogService::Instance().Messages()[0].contains(QStringLiteral("'x' is not a valid integer value")));
}

TEST_F(ReceivedWindowsTest, LeavingTheVatEditProposesTheTotal) {
  struct Case {
    const char* withoutVat;
    const char* vat;
    const char* edit3;
    const char* edit4;
    const char* edit5;
    QStringList messages;
  } cases[] = {
      {"100", "20", "100", "20", "120", {}},
      {"1,5", "0,25", "1,5", "0,25", "1,75", {}},
      {"sto", "20", "0", "20", "0", {U("Suma bez DPH nie je číslo!")}},
      {"100", "dvadsať", "100", "0", "0", {U("Suma DPH nie je číslo!")}},
      {"a", "b", "0", "0", "0", {U("Suma bez DPH nie je číslo!"), U("Suma DPH nie je číslo!")}},
      {"", "20", "", "20", "7", {}},  // an empty edit: nothing happens
  };
  WhenRecordingWindowOpens([&](TPrijNovejFakt& w) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.withoutVat) + " / " + c.vat);
      DialogService::Instance().Reset();
      w.Edit3->setText(U(c.withoutVat));
      w.Edit4->setText(U(c.vat));
      w.Edit5->setText(QStringLiteral("7"));
      // The exit handler is called directly, as leaving the VAT edit would call it.
      w.Edit4Exit();
      EXPECT_EQ(w.Edit3->text(), U(c.edit3));
      EXPECT_EQ(w.Edit4->text(), U(c.edit4));
      EXPECT_EQ(w.Edit5->text(), U(c.edit5));
      EXPECT_EQ(DialogService::Instance().Messages(), c.messages);
    }
  });
  Form1->Prijanov2Click();
}

TEST_F(ReceivedWindowsTest, SavingRightAfterTypingTheVatStoresTheNewTotal) {
  WhenRecordingWindowOpens([&](TPrijNovejFakt& w) {
    TypeSample(w);
    w.activateWindow();
    w.Edit4->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(w.Edit4->hasFocus());
    w.Edit4->setText(QStringLiteral("20"));
    w.Edit3->setText(QStringLiteral("100"));
    // The real mouse click moves focus away from Edit4 first, so its exit handler stores 100 + 20
    // = 120 before the save, not the sample's 1488,1.
    QTest::mouseClick(w.Button1, Qt::LeftButton);  // the exit runs before the click
  });
  Form1->Prijanov2Click();
  TCachedIniFile file(File());
  EXPECT_EQ(file.ReadString("1", "Spolu", ""), "120");
}

TEST_F(ReceivedWindowsTest, TheListShowsRowsTotalsAndEmptyRowsBelow) {
  UseListFixture();
  OpenList([](TVsetkyPrijate& list) {
    TStringGrid& g = *list.StringGrid1;
    EXPECT_EQ(Row(g, 0),
              (QStringList{"Druh", U("Porad. číslo"), U("Číslo fa."), U("Dodávateľ"), U("Dátum vyst."),
                           U("Splatnosť"), "Bez DPH", "DPH", "Spolu s DPH", U("Uhradená")}));
    // Five records plus ten blank rows below them.
    EXPECT_EQ(g.RowCount(), 5 + 10);
    EXPECT_EQ(Row(g, 1), (QStringList{"F", "1", "F-100", U("NOVÁK s.r.o."), "1.2.2005", "15.2.2005", "1260,5",
                                      "239,5", "1500,-", "10.2.2005"}));
    EXPECT_EQ(g.Cells(8, 3), QStringLiteral("12,50"));
    // Row 6 is the first blank row after the five records.
    EXPECT_EQ(Row(g, 6), QStringList(10, QString()));
    EXPECT_EQ(list.Label3->text(), U("Chyba v súčtoch v súbore prijate_fakt.cbi!"));
    EXPECT_EQ(list.Label4->text(), QStringLiteral("0,- Sk"));
  });
}

TEST_F(ReceivedWindowsTest, AnEmptyMissingOrDamagedFileListsTenEmptyRows) {
  std::string binary;
  for (int i = 0; i < 512; ++i) binary += static_cast<char>((i * 131 + 7) & 0xFF);
  const std::string empty;
  const std::string* const contents[] = {nullptr, &empty, &binary};
  for (const std::string* bytes : contents) {
    if (bytes) WriteBytes(File(), *bytes);
    OpenList([](TVsetkyPrijate& list) {
      // With no file, an empty one or a binary one, the rows are the records read (at least 1)
      // plus ten.
      EXPECT_GE(list.StringGrid1->RowCount(), 11);
      EXPECT_EQ(list.StringGrid1->RowCount() - 10, std::max(1, list.ListBox1.Count()));
    });
  }
  WriteBytes(File(), "");
  OpenList([](TVsetkyPrijate& list) {
    // An empty file gives exactly one row plus ten, and both totals are zero.
    EXPECT_EQ(list.StringGrid1->RowCount(), 11);
    EXPECT_EQ(list.Label3->text(), QStringLiteral("0,- Sk"));
    EXPECT_EQ(list.Label4->text(), QStringLiteral("0,- Sk"));
  });
}

TEST_F(ReceivedWindowsTest, ARecordOpenedFromTheListIsChangedInPlace) {
  UseListFixture();
  OpenList([](TVsetkyPrijate& list) {
    // Row 2 holds the second record, a pro-forma.
    list.StringGrid1->SetRow(2);
    WhenRecordingWindowOpens([](TPrijNovejFakt& w) {
      // The flag is 1 while the record is open from the list and back to 0 after it closes.
      EXPECT_EQ(ReceivedEditFromList, 1);
      EXPECT_EQ(w.ComboBox1->currentText(), U("Predfaktúra"));
      EXPECT_EQ(w.Edit1->text(), QStringLiteral("Novák"));
      EXPECT_EQ(w.Edit10->text(), U("záloha"));
      w.Edit5->setText(QStringLiteral("600"));
      w.Button1->click();
    });
    list.StringGrid1DblClick();
    EXPECT_EQ(ReceivedEditFromList, 0);
    EXPECT_EQ(list.StringGrid1->Cells(8, 2), QStringLiteral("600,-"));  // refreshed on close
  });
  TCachedIniFile file(File());
  EXPECT_EQ(file.ReadString("2", "Spolu", ""), "600");
  // The change went into section "2". The counter stays 7 and the file still has the counter
  // section plus five records, six in all.
  EXPECT_EQ(file.ReadString("Poradie", "IDFakt", ""), "7");
  TStringList names;
  file.ReadSections(names);
  EXPECT_EQ(names.Count(), 6);
}

TEST_F(ReceivedWindowsTest, ABlankRowOpensNothingAndRaisesNoFlag) {
  UseListFixture();
  OpenList([](TVsetkyPrijate& list) {
    // Row 8 lies among the blank rows below the five records.
    list.StringGrid1->SetRow(8);
    list.StringGrid1DblClick();
    list.StringGrid1KeyUp(Qt::Key_Return);
    EXPECT_EQ(ReceivedEditFromList, 0);
    list.AskDelete();
    EXPECT_FALSE(list.Panel1->isVisible());
  });
  EXPECT_EQ(ModalShowings("PrijNovejFakt"), 0);
}

TEST_F(ReceivedWindowsTest, OnlyAnEnterPressedInTheGridOpensTheRow) {
  UseListFixture();
  OpenList([](TVsetkyPrijate& list) {
    list.StringGrid1->SetRow(1);
    // The release of an Enter pressed in another window (the one that
    // closed the help box or the received-invoice window).
    QKeyEvent strayRelease(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list.StringGrid1, &strayRelease);
    EXPECT_EQ(ModalShowings("PrijNovejFakt"), 0);
    // The key release sent just above had no press in the grid before it and opened nothing. A
    // press and then a release in the grid opens row 1, whose Edit2 shows F-100.
    WhenRecordingWindowOpens([](TPrijNovejFakt& w) { EXPECT_EQ(w.Edit2->text(), QStringLiteral("F-100")); });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list.StringGrid1, &press);
    EXPECT_EQ(ModalShowings("PrijNovejFakt"), 0);  // opens on the release
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list.StringGrid1, &release);
    EXPECT_EQ(ModalShowings("PrijNovejFakt"), 1);
  });
}

TEST_F(ReceivedWindowsTest, DeletingAsksOnThePanelAndKeepsTheCounter) {
  UseListFixture();
  OpenList([](TVsetkyPrijate& list) {
    // Row 5 is the last record, section "7", shown as F-103 on the panel.
    list.StringGrid1->SetRow(5);
    list.SpeedButton1->click();
    EXPECT_TRUE(list.Panel1->isVisible());
    EXPECT_EQ(list.Label7->text(), QStringLiteral("F-103"));
    list.Button2->click();  // "Nie"
    EXPECT_FALSE(list.Panel1->isVisible());
    list.SpeedButton1->click();
    list.Button1->click();  // "Áno"
    EXPECT_FALSE(list.Panel1->isVisible());
    // One record fewer gives four rows plus ten.
    EXPECT_EQ(list.StringGrid1->RowCount(), 4 + 10);
    // The bad record of kind F is now the last: its error stays.
    EXPECT_EQ(list.Label3->text(), U("Chyba v súčtoch v súbore prijate_fakt.cbi!"));
  });
  TCachedIniFile file(File());
  EXPECT_FALSE(file.SectionExists("7"));
  // The counter stays 7, so the deleted number is never given out again.
  EXPECT_EQ(file.ReadString("Poradie", "IDFakt", ""), "7");
}

TEST_F(ReceivedWindowsTest, AYesLeftOpenAcrossAnEditDeletesNothing) {
  UseListFixture();
  const std::string before = ReadBytes(File());
  OpenList([](TVsetkyPrijate& list) {
    list.StringGrid1->SetRow(1);
    // The delete panel is shown for row 1, and the record is then opened and cancelled with
    // Button2 while the panel stays up.
    list.AskDelete();
    WhenRecordingWindowOpens([](TPrijNovejFakt& w) { w.Button2->click(); });
    list.StringGrid1DblClick();
    EXPECT_TRUE(list.Panel1->isVisible());
    list.Button1->click();
  });
  // Identical bytes show that the later Yes deleted nothing.
  EXPECT_EQ(ReadBytes(File()), before);
}

TEST_F(ReceivedWindowsTest, ClosingAnOpenedRecordThenTheMenuStartsANewInvoice) {
  UseListFixture();
  OpenList([](TVsetkyPrijate& list) {
    list.StringGrid1->SetRow(1);
    WhenRecordingWindowOpens([](TPrijNovejFakt& w) { w.close(); });  // the title bar's close box
    list.StringGrid1DblClick();
  });
  // Closing with the close box also clears the edit-from-list flag, so the next menu call opens an
  // empty window in new mode.
  EXPECT_EQ(ReceivedEditFromList, 0);
  WhenRecordingWindowOpens([](TPrijNovejFakt& w) {
    EXPECT_TRUE(w.Edit2->text().isEmpty());
    TypeSample(w);
    w.Button1->click();
  });
  Form1->Prijanov2Click();
  TCachedIniFile file(File());
  // The counter was 7, so the new invoice becomes section "8" and record "1" keeps its own values.
  EXPECT_EQ(file.ReadString("Poradie", "IDFakt", ""), "8");
  EXPECT_EQ(file.ReadString("8", "PoradCislo", ""), "P-001");
  EXPECT_EQ(file.ReadString("1", "PoradCislo", ""), "1");
}

// The picker and the address-book window are driven closed here; what was
// typed, chosen or picked stays, in new and in edit mode.
TEST_F(ReceivedWindowsTest, ReturningFromThePickerKeepsKindAndFields) {
  WhenRecordingWindowOpens([](TPrijNovejFakt& w) {
    w.ComboBox1->setCurrentIndex(1);
    w.Edit2->setText(QStringLiteral("77"));
    // This driver takes the picker's showing and writes the supplier edit as a pick would.
    DialogService::Instance().setNextModalDriver([](TFormBase& picker) {
      EXPECT_EQ(&picker, VyberOdberatel);
      PrijNovejFakt->Edit1->setText(U("Vybraná firma"));  // what a pick writes
    });
    w.Button4->click();
    // Pending events run before checking that the kind and the typed number survived the picker.
    QApplication::processEvents();
    EXPECT_EQ(w.ComboBox1->currentText(), U("Faktúra"));
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("77"));
    EXPECT_EQ(w.Edit1->text(), U("Vybraná firma"));
  });
  Form1->Prijanov2Click();

  UseListFixture();
  OpenList([](TVsetkyPrijate& list) {
    list.StringGrid1->SetRow(1);
    WhenRecordingWindowOpens([](TPrijNovejFakt& w) {
      w.Edit5->setText(QStringLiteral("1600"));
      DialogService::Instance().setNextModalDriver(
          [](TFormBase&) { PrijNovejFakt->Edit1->setText(U("Iná firma")); });
      w.Button4->click();
      QApplication::processEvents();
      // A non-number amount without VAT zeroes the total and shows a message box over the window.
      // The picked supplier and the record's number are still kept.
      w.Edit3->setText(QStringLiteral("x"));
      w.Edit4Exit();  // a message box over the window
      EXPECT_EQ(w.Edit1->text(), U("Iná firma"));
      EXPECT_EQ(w.Edit5->text(), QStringLiteral("0"));
      EXPECT_EQ(w.Edit2->text(), QStringLiteral("F-100"));
    });
    list.StringGrid1DblClick();
  });
}

// A pick in the customer picker puts the company's name, read anew by row,
// into the supplier edit; the picker keeps no way back once the window closed.
TEST_F(ReceivedWindowsTest, APickInThePickerBecomesTheSupplier) {
  // The address book has two companies in cp1250, and row 2 of the picker is the second one.
  WriteBytes(DataFile(datafiles::kAdresar),
             cp1250::FromUtf8("[Alfa s.r.o.]\r\nICOFirmy=1\r\n\r\n[Žltý kôň a.s.]\r\nICOFirmy=2\r\n"));
  WhenRecordingWindowOpens([](TPrijNovejFakt& w) {
    DialogService::Instance().setNextModalDriver([](TFormBase& picker) {
      ASSERT_EQ(&picker, VyberOdberatel);
      TStringGrid& grid = *VyberOdberatel->StringGrid1;
      grid.SetRow(2);
      // Pressing X in the picker's grid takes the selected row and closes the picker.
      QTest::keyClick(&grid, Qt::Key_X);
      EXPECT_FALSE(picker.isVisible());
    });
    w.Button4->click();
    EXPECT_EQ(w.Edit1->text(), U("Žltý kôň a.s."));
    // Button2 leaves the window without saving.
    w.Button2->click();
  });
  Form1->Prijanov2Click();
  // Once the received window has closed, the picker no longer reports a pick.
  EXPECT_FALSE(VyberOdberatel->CompanyPicked);
}

TEST_F(ReceivedWindowsTest, TheSearchFindsSuppliersIgnoringCaseAndOpensAHit) {
  UseListFixture();
  bool searched = false;
  // The first driver serves the search box, and the nested one serves the results window that the
  // search button opens.
  DialogService::Instance().setNextModalDriver([&](TFormBase&) {
    QApplication::processEvents();
    EXPECT_TRUE(VyhlPrij->Edit1->text().isEmpty());
    VyhlPrij->Edit1->setText(U("novák"));
    DialogService::Instance().setNextModalDriver([&](TFormBase& form) {
      QApplication::processEvents();
      ASSERT_EQ(&form, VyhPrijFakt);
      searched = true;
      TStringGrid& g = *VyhPrijFakt->StringGrid1;
      // The grid has as many rows as records were read (5), plus ten, not as many as hits.
      EXPECT_EQ(g.RowCount(), 5 + 10);
      EXPECT_EQ(Row(g, 1),
                (QStringList{"F", "1", "F-100", U("NOVÁK s.r.o."), "15.2.2005", "1500,-", "10.2.2005"}));
      EXPECT_EQ(g.Cells(3, 2), QStringLiteral("Novák"));
      EXPECT_EQ(g.Cells(3, 3), U("Papier Novákovci"));
      EXPECT_TRUE(g.Cells(3, 4).isEmpty());
      // Row 4 is below the three hits, so the open button does nothing there.
      g.SetRow(4);  // below the hits
      VyhPrijFakt->Button2->click();
      EXPECT_EQ(ModalShowings("PrijNovejFakt"), 0);
      // Row 3 is the third hit, section "5" (F-102).
      g.SetRow(3);
      WhenRecordingWindowOpens([](TPrijNovejFakt& w) {
        EXPECT_EQ(ReceivedEditFromSearch, 1);
        EXPECT_EQ(w.Edit2->text(), QStringLiteral("F-102"));
        w.Edit1->setText(QStringLiteral("Iný dodávateľ"));
        w.Button1->click();
      });
      VyhPrijFakt->StringGrid1DblClick();
      EXPECT_EQ(ReceivedEditFromSearch, 0);
      // Refreshed on close: the changed supplier no longer matches.
      EXPECT_TRUE(g.Cells(3, 3).isEmpty());
    });
    VyhlPrij->Button2->click();
  });
  Form1->VyhadaprijatFA1Click();
  EXPECT_TRUE(searched);
  EXPECT_EQ(VyhPrijFakt, nullptr);
  TCachedIniFile file(File());
  EXPECT_EQ(file.ReadString("5", "DodavatelNF", ""), Cp("Iný dodávateľ"));
  // The change went into section "5" and the counter stays 7.
  EXPECT_EQ(file.ReadString("Poradie", "IDFakt", ""), "7");
}

TEST_F(ReceivedWindowsTest, AnOpenBackupIsTheFolderEverythingWorksOn) {
  QTemporaryDir backup;
  // A data folder set to an open backup makes saving and listing use that folder and its
  // "prijate_fakt.cbi", not the fixture's data file.
  Form1->DataFolder = backup.path() + QLatin1Char('/');
  WhenRecordingWindowOpens([](TPrijNovejFakt& w) {
    TypeSample(w);
    w.Button1->click();
  });
  Form1->Prijanov2Click();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(File())));
  const std::string inBackup = (backup.path() + "/prijate_fakt.cbi").toStdString();
  EXPECT_EQ(ReadBytes(inBackup), ReadBytes(kFixtures + "/first_prijate_fakt.cbi"));
  // Column 2 of row 1 shows the invoice number just saved into the backup folder.
  OpenList([](TVsetkyPrijate& list) { EXPECT_EQ(list.StringGrid1->Cells(2, 1), QStringLiteral("2024117")); });
}

}  // namespace
