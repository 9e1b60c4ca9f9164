// The invoice editor, headless: new and edit mode, typing and moving between
// item cells, totals and note, the character count of the text column, the
// checks of the three document buttons, the duplicate-number warning and the
// calculator button.
#include "AppWindowsFixture.h"
#include "Cp1250.h"
#include "DayText.h"
#include "DialogService.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "QtText.h"
#include "StringGrid.h"
#include "WindowDriving.h"
#include "WindowsFunctions.h"
#include "addressbook/VyberOdberatel.h"
#include "bank/Unit22.h"
#include "editor/ItemGrid.h"
#include "editor/Unit3.h"
#include "lists/Unit16.h"
#include "main/Unit1.h"
#include "print/Unit18.h"
#include "recording/Unit13.h"
#include "small/Unit7.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The text column's header; the editor appends the character count of the edited cell, and
// "<Koniec riadku!>" when the text is too wide.
const QString kTextHeader = QStringLiteral("Text :  Počet zn. na aktuálnom riadku.:");

class EditorTest : public AppWindowsFixture {
 protected:
  // The edit-pending flags and the windows directory are globals that the tests set, so they are
  // reset here before the next test opens the editor.
  void TearDown() override {
    IssuedInvoiceEditPending = false;
    ListInvoiceEditPending = false;
    SetWindowsDirectoryForTests({});
    AppWindowsFixture::TearDown();
  }

  // Writes a data file from UTF-8 lines, as cp1250 with CR LF.
  void WriteDataFile(const char* name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    WriteBytes(DataFile(name), cp1250::FromUtf8(text));
  }

  // numbering "A" with last number "41" makes a new document show "42", while "N" leaves the
  // number empty; firstBox picks the default kind.
  void WriteProfile(const std::string& numbering, const std::string& lastNumber,
                    const std::string& firstBox) {
    WriteDataFile("nastav.cbi", {"[S1]", "ObchMeno=Tarvisk s.r.o.", "Ulica=Hlavná 1", "PSC=01001",
                                 "Mesto=Žilina", "ICO=12345678", "DIC=2020123456", "ICDIC=SK2020123456"});
    WriteDataFile("nastav_sys.cbi", {"[Cislovanie]", "cislo=" + numbering, "[Cislo_fakt]",
                                     "cislo=" + lastNumber, "[First]", "FirstBox=" + firstBox});
  }

  // Opens the editor from the main menu and runs body while it is shown.
  void OpenEditor(const std::function<void(TForm3&)>& body) {
    // The editor is shown modally, so the body runs inside that showing; once the modal call
    // returns, Form3 must be null again because the editor exists only while it is open.
    bool ran = false;
    DialogService::Instance().setNextModalDriver([&](TFormBase& form) {
      ran = true;
      ASSERT_EQ(&form, Form3);
      body(*Form3);
    });
    Form1->Vystavi1Click();
    EXPECT_TRUE(ran);
    EXPECT_EQ(Form3, nullptr);
  }

  // Returns null when no cell is being edited, because the grid keeps its line-edit editor only
  // while a cell is open.
  static QLineEdit* CellEditor(ItemGrid& grid) {
    for (QLineEdit* editor : grid.viewport()->findChildren<QLineEdit*>())
      if (editor->isVisible()) return editor;
    return nullptr;
  }

  // Moves to the cell as the user does and types the text into its editor.
  static void TypeIntoCell(TForm3& f, int col, int row, const QString& text) {
    f.StringGrid1->SetCurrentCell(col, row);
    QLineEdit* editor = CellEditor(*f.StringGrid1);
    // Moving to a cell does not always open its editor, so editing is started explicitly before
    // typing.
    if (!editor) {
      f.StringGrid1->edit(f.StringGrid1->currentIndex());
      editor = CellEditor(*f.StringGrid1);
    }
    ASSERT_NE(editor, nullptr);
    // Selecting all first makes the typed text replace what the cell held.
    editor->selectAll();
    QTest::keyClicks(editor, text);
  }

  // Typing goes through the cell editor, so the same handlers run as for a user; SetRow below
  // writes cells directly and triggers no recalculation.
  static void TypeRow(TForm3& f, int row, const std::vector<QString>& cells) {
    for (int col = 0; col < static_cast<int>(cells.size()); ++col)
      TypeIntoCell(f, col, row, cells[static_cast<size_t>(col)]);
  }

  static void SetRow(TForm3& f, int row, const std::vector<QString>& cells) {
    for (int col = 0; col < static_cast<int>(cells.size()); ++col)
      f.StringGrid1->SetCells(col, row, cells[static_cast<size_t>(col)]);
  }

  // Looks through the dialog log for a window of that name opened the given way.
  static bool WasShown(DialogService::Kind kind, const QString& name) {
    for (const auto& record : DialogService::Instance().Log())
      if (record.kind == kind && record.name == name) return true;
    return false;
  }
};

TEST_F(EditorTest, NewDocumentStartsFromProfileNumberDateAndDefaultKind) {
  const struct {
    const char* numbering;
    const char* firstBox;
    const char* number;
    int kind;
  } cases[] = {
      {"A", "P", "42", 0}, {"A", "F", "42", 1}, {"A", "D", "42", 2},
      {"A", "X", "42", 0}, {"A", "", "42", 0},  {"N", "F", "", 1},
  };
  // FirstBox P, F and D give kinds 0, 1 and 2; any other letter or none gives 0; numbering A gives
  // the last number plus one, N gives no number.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.numbering) + "/" + c.firstBox);
    WriteProfile(c.numbering, "41", c.firstBox);
    // The day is taken before the editor opens, so the shown date is compared with that day.
    const TDateTime day = Date();
    OpenEditor([&](TForm3& f) {
      EXPECT_EQ(f.Edit1->text(), QString::fromUtf8(c.number));
      EXPECT_EQ(f.ComboBox1->currentIndex(), c.kind);
      EXPECT_TRUE(f.Button7->isVisible()) << "a new document shows Button7 whatever its kind";
      EXPECT_TRUE(ShowsTheDayFrom(f.Edit11->text(), day, DateTimeToStr));
      EXPECT_EQ(f.Edit10->text(), QStringLiteral("Tarvisk s.r.o."));
      EXPECT_EQ(f.Edit14->text(), QStringLiteral("Hlavná 1"));
      EXPECT_EQ(f.Edit16->text(), QStringLiteral("Žilina"));
      EXPECT_EQ(f.Edit23->text(), QStringLiteral("SK2020123456"));
      EXPECT_EQ(f.Edit18->text(), QStringLiteral("Banka"));
      EXPECT_EQ(f.Edit20->text(), QStringLiteral("Číslo účtu"));
      EXPECT_EQ(f.Edit2->text(), QStringLiteral("Meno odberateľa"));
      EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("0008  - platby za tovar"));
      EXPECT_EQ(f.ComboBox3->currentText(), QStringLiteral("Prevodný príkaz"));
      EXPECT_EQ(f.Label11->text(), QStringLiteral("0 Sk"));
      EXPECT_EQ(f.Label13->text(), QStringLiteral("0 Sk"));
      EXPECT_EQ(f.Label16->text(), QString());
      EXPECT_EQ(f.Button1->text(), QStringLiteral("Zaeviduj..."));
      const QStringList header = {QStringLiteral("Kód"), kTextHeader, QStringLiteral("Cena za j."),
                                  QStringLiteral("DPH (%)"), QStringLiteral("Množstvo")};
      for (int col = 0; col < 5; ++col) EXPECT_EQ(f.StringGrid1->Cells(col, 0), header[col]);
    });
  }
}

// Worked example: 10,33 at 19% gives VAT 1,96 shown as 2,00, so 10,33 + 2,00 = 12,33 with VAT; the
// total is rounded down to 12,00 and the note reports the 0,33 dropped.
TEST_F(EditorTest, TypedRowIsCalculatedAtEachCellChange) {
  WriteProfile("A", "41", "F");
  OpenEditor([&](TForm3& f) {
    TypeRow(f, 1, {"A1", "Skrutka", "10,33", "19"});
    EXPECT_EQ(f.Label11->text(), QStringLiteral("0,00 Sk")) << "no counting row yet";
    TypeIntoCell(f, 4, 1, "1");
    EXPECT_EQ(f.Label11->text(), QStringLiteral("0,00 Sk")) << "still in the cell";
    // Leaving the row commits the quantity cell, and the change of cell is what recalculates.
    f.StringGrid1->SetCurrentCell(0, 2);

    EXPECT_EQ(f.Label13->text(), QStringLiteral("10,33 Sk"));
    EXPECT_EQ(f.Label15->text(), QStringLiteral("2,00 Sk"));
    EXPECT_EQ(f.Label11->text(), QStringLiteral("12,00 Sk"));
    EXPECT_EQ(f.Label16->text(),
              QStringLiteral("[Súčet za celú faktúru s DPH zaokrúhlený smerom dole o 0,33 Sk]"));
    EXPECT_EQ(f.TotalWithVat, Currency(12));
    // Committed numeric cells are rewritten with two decimals and the item stores the rate as a
    // factor, 19 giving 1,19.
    EXPECT_EQ(f.StringGrid1->Cells(3, 1), QStringLiteral("19,00"));
    EXPECT_EQ(f.StringGrid1->Cells(4, 1), QStringLiteral("1,00"));
    EXPECT_EQ(InvoiceItems[0].Kod, "A1");
    EXPECT_EQ(CurrToStr(InvoiceItems[0].DphFactor), "1,19");

    // The header went into the main window's current invoice, texts as they stand.
    EXPECT_EQ(Form1->InvoiceNumber, QStringLiteral("42"));
    EXPECT_EQ(Form1->OdberatelDruhFaktury, QStringLiteral("Faktúra"));
    EXPECT_EQ(Form1->DodavatelMeno, QStringLiteral("Tarvisk s.r.o."));
    EXPECT_EQ(Form1->DodavatelBanka, QStringLiteral("Banka"));
    EXPECT_EQ(Form1->OdberatelMeno, QStringLiteral("Meno odberateľa"));
    EXPECT_EQ(Form1->KonstSymbol, QStringLiteral("0008  - platby za tovar"));
    EXPECT_EQ(Form1->FormaPlatby, QStringLiteral("Prevodný príkaz"));
    EXPECT_EQ(Form1->DatumVystavenia, f.Edit11->text());

    // The recalculate button and the clear button.
    SetRow(f, 2, {"", "", "-100", "0", "1"});
    f.SpeedButton5->click();
    EXPECT_EQ(f.Label11->text(), QStringLiteral("-88,00 Sk"));
    // The clear button empties the cells of row 1 here without touching the totals.
    f.SpeedButton6->click();
    for (int col = 0; col < 5; ++col) EXPECT_EQ(f.StringGrid1->Cells(col, 1), QString());
    EXPECT_EQ(f.Label11->text(), QStringLiteral("-88,00 Sk")) << "totals stay until the next recalculation";
  });
}

// "12.5" uses a dot, so it is not read as an amount: the row is reported by its number and the
// cell is rewritten as "12.5,00", while row 1 still counts its 10,00.
TEST_F(EditorTest, BadAmountIsReportedForItsRowAtEachSelection) {
  WriteProfile("A", "41", "F");
  OpenEditor([&](TForm3& f) {
    TypeRow(f, 1, {"A1", "", "10", "19", "1"});
    TypeRow(f, 2, {"B2", "", "12.5", "19", "1"});
    f.StringGrid1->SetCurrentCell(0, 3);
    QStringList messages = DialogService::Instance().Messages();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(), ToQString(BadRowMessage(2)));
    EXPECT_EQ(f.StringGrid1->Cells(2, 2), QStringLiteral("12.5,00"));
    EXPECT_EQ(f.Label13->text(), QStringLiteral("10,00 Sk")) << "the other row still counts";
    const auto shownBefore = messages.size();
    // Each new selection recalculates, so the same bad row is reported once more.
    f.StringGrid1->SetCurrentCell(1, 3);
    EXPECT_EQ(DialogService::Instance().Messages().size(), shownBefore + 1) << "reported again";
  });
}

// The count is of the edited cell's characters; the mark depends on the text's width in the
// window's font, with 265 used here as the limit.
TEST_F(EditorTest, TextColumnHeaderCountsTheCharactersOfTheEditedCell) {
  WriteProfile("A", "41", "F");
  OpenEditor([&](TForm3& f) {
    TypeIntoCell(f, 1, 1, "abc");
    EXPECT_EQ(f.StringGrid1->Cells(1, 0), kTextHeader + "3");

    const QString wide(60, QLatin1Char('W'));
    TypeIntoCell(f, 1, 2, wide);
    EXPECT_EQ(f.StringGrid1->Cells(1, 0), kTextHeader + "60<Koniec riadku!>");
    EXPECT_EQ(f.StringGrid1->Cells(1, 2), wide) << "the cell itself keeps every character";

    // Width decides, not the count: the mark follows the width in the window's font.
    const QString narrow(40, QLatin1Char('i'));
    TypeIntoCell(f, 1, 3, narrow);
    const bool wider = QFontMetrics(f.font()).horizontalAdvance(narrow) > 265;
    EXPECT_EQ(f.StringGrid1->Cells(1, 0), kTextHeader + "40" + (wider ? "<Koniec riadku!>" : ""));

    // Other columns leave the count alone.
    TypeIntoCell(f, 0, 3, "X");
    EXPECT_EQ(f.StringGrid1->Cells(1, 0), kTextHeader + "40" + (wider ? "<Koniec riadku!>" : ""));

    f.SpeedButton5->click();
    // Recalculation keeps only the first 45 characters of the text, so the 60 typed W's are stored
    // as 45.
    EXPECT_EQ(InvoiceItems[1].Text, std::string(45, 'W'));
  });
}

TEST_F(EditorTest, RoundingNoteAndCountHeaderFitTheirPlaces) {
  // Without MS Sans Serif the window takes a sans of about its width; the
  // host's default sans would cut the note's end and the count.
  const bool narrowSansInstalled =
      QFontDatabase::hasFamily("MS Sans Serif") || QFontDatabase::hasFamily("Arial") ||
      QFontDatabase::hasFamily("Liberation Sans") || QFontDatabase::hasFamily("Nimbus Sans");
  // Skipped rather than failed, since the width checks below would depend on the host's fonts.
  if (!narrowSansInstalled) GTEST_SKIP() << "no sans of MS Sans Serif's width on this host";
  WriteProfile("A", "41", "F");
  OpenEditor([&](TForm3& f) {
    const QFontMetrics metrics(f.Label16->font());
    // Both signs and both fractions that rounding can drop are tried, so the widest note must fit
    // the label.
    for (const char* fraction : {"0,33", "0,67", "-0,33", "-0,67"}) {
      const QString note = ToQString(RoundingNote(StrToCurr(fraction)));
      EXPECT_LE(metrics.horizontalAdvance(note), f.Label16->width()) << note.toStdString();
    }
    // 45 is the longest count recalculation keeps, so this header with its mark is the widest the
    // column has to show.
    const QString header = kTextHeader + "45<Koniec riadku!>";
    EXPECT_LE(QFontMetrics(f.StringGrid1->font()).horizontalAdvance(header), f.StringGrid1->ColWidth(1));
  });
}

TEST_F(EditorTest, ChangingTheKindShowsOrHidesTheReceiptButton) {
  WriteProfile("A", "41", "P");
  OpenEditor([&](TForm3& f) {
    f.ComboBox1->setCurrentIndex(0);
    // activated is the signal for a user's choice and setCurrentIndex does not emit it, so it is
    // emitted by hand to run the editor's handler; index 0 hides Button7 and index 2 shows it.
    emit f.ComboBox1->activated(0);
    EXPECT_FALSE(f.Button7->isVisible());
    f.ComboBox1->setCurrentIndex(2);
    emit f.ComboBox1->activated(2);
    EXPECT_TRUE(f.Button7->isVisible());
  });
}

TEST_F(EditorTest, LengthLimitsBindTypingButNotTextsSetByTheProgram) {
  WriteProfile("A", "41", "F");
  OpenEditor([&](TForm3& f) {
    f.Edit1->clear();
    // Edit1 takes at most 14 typed characters, so six of the twenty are dropped.
    QTest::keyClicks(f.Edit1, QString(20, QLatin1Char('9')));
    EXPECT_EQ(f.Edit1->text().length(), 14);

    // Two constant-symbol items are longer than the 30 typable characters.
    const QString longItem = QStringLiteral("0498  - splátky úverov a pôžičiek ");
    f.ComboBox2->setCurrentIndex(3);
    EXPECT_EQ(f.ComboBox2->currentText(), longItem);
    QLineEdit* symbol = f.ComboBox2->lineEdit();
    symbol->end(false);
    // Typing at the end of the over-long item is refused because the line edit is already past its
    // 30-character limit, while deleting is still allowed.
    QTest::keyClicks(symbol, "x");
    EXPECT_EQ(f.ComboBox2->currentText(), longItem) << "typing cannot lengthen it";
    QTest::keyClick(symbol, Qt::Key_Backspace);
    EXPECT_EQ(f.ComboBox2->currentText(), longItem.chopped(1)) << "but it can be shortened";
    symbol->selectAll();
    QTest::keyClicks(symbol, QString(40, QLatin1Char('1')));
    EXPECT_EQ(f.ComboBox2->currentText().length(), 30);

    // The recalculate button copies the combo's current text into the main window's invoice.
    f.ComboBox2->setCurrentIndex(1);
    f.SpeedButton5->click();
    EXPECT_EQ(Form1->KonstSymbol, QStringLiteral("0058  - penále, popl. z omeškania"));
  });

  // A 35-character name handed over for editing is set by the program, so typing limits do not cut
  // it.
  IssuedInvoiceHandOver record;
  record.SectionName = "1";
  record.OdberatelMeno = QString(35, QLatin1Char('M'));
  SelectedIssuedInvoice = record;
  IssuedInvoiceEditPending = true;
  OpenEditor([&](TForm3& f) { EXPECT_EQ(f.Edit2->text(), record.OdberatelMeno); });
}

TEST_F(EditorTest, TabMovesToTheNextCellAndRecalculates) {
  WriteProfile("A", "41", "F");
  OpenEditor([&](TForm3& f) {
    SetRow(f, 1, {"A1", "Skrutka", "10,33", "19", ""});
    TypeIntoCell(f, 4, 1, "2");
    QLineEdit* editor = CellEditor(*f.StringGrid1);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    // Tab from the last column moves to the first cell of the next row and recalculates: 10,33
    // times 2 gives 20,66 before VAT.
    EXPECT_EQ(f.StringGrid1->Row(), 2);
    EXPECT_EQ(f.StringGrid1->Col(), 0);
    EXPECT_EQ(f.Label13->text(), QStringLiteral("20,66 Sk"));
    EXPECT_EQ(f.StringGrid1->Cells(4, 1), QStringLiteral("2,00"));
  });
}

// button points at the editor's member; modalErrorBox tells whether Form7 is expected modal or
// modeless for this button.
struct ButtonCase {
  const char* name;
  QPushButton* TForm3::*button;
  bool modalErrorBox;
  DialogService::Kind next;  // what opens when both checks pass
  const char* nextWindow;
};

// The Vyst. prij. dokladu button shows its error window modeless, the other two modally; when the
// checks pass, printing opens a preview and the other two open modal windows.
const ButtonCase kButtons[] = {
    {"Zaeviduj", &TForm3::Button1, true, DialogService::Kind::Modal, "Form13"},
    {"Tlacit", &TForm3::Button2, true, DialogService::Kind::Preview, "Form14"},
    {"Vyst. prij. dokladu", &TForm3::Button7, false, DialogService::Kind::Modal, "FormVPD"},
};

TEST_F(EditorTest, DocumentButtonsCheckTheNumberFirstThenTheTotal) {
  WriteProfile("A", "41", "F");
  const DialogService::Kind kinds[] = {DialogService::Kind::Show, DialogService::Kind::Modal};
  for (const ButtonCase& b : kButtons) {
    SCOPED_TRACE(b.name);
    // kinds[1] is Modal, kinds[0] is Show.
    const DialogService::Kind errorKind = kinds[b.modalErrorBox ? 1 : 0];
    OpenEditor([&](TForm3& f) {
      // The log is reset and Form7 closed before each press, so only what this press opens is
      // checked.
      auto press = [&] {
        DialogService::Instance().Reset();
        Form7->Close();
        (f.*b.button)->click();
      };
      // No number: code 0, even with a zero total.
      f.Edit1->clear();
      press();
      EXPECT_TRUE(WasShown(errorKind, "Form7"));
      EXPECT_EQ(Form7->Label1->text(), QStringLiteral("Faktúra musí mať číslo...!"));

      // A number and no counting row: code 1.
      f.Edit1->setText("42");
      // Four cells and no quantity leave the row out of the total, which stays zero.
      TypeRow(f, 1, {"A1", "Skrutka", "10,33", "19"});
      press();
      EXPECT_TRUE(WasShown(errorKind, "Form7"));
      EXPECT_EQ(Form7->Label1->text(), QStringLiteral("Faktúrovaná suma je 0,- Sk...!"));
      EXPECT_FALSE(WasShown(b.next, b.nextWindow));

      // The last cell typed and the button pressed without leaving the cell:
      // the cell counts as when it is left, so both checks pass.
      TypeIntoCell(f, 4, 1, "1");
      ASSERT_NE(CellEditor(*f.StringGrid1), nullptr) << "still in the cell";
      press();
      EXPECT_FALSE(WasShown(errorKind, "Form7"));
      EXPECT_TRUE(WasShown(b.next, b.nextWindow));
      EXPECT_EQ(f.Label11->text(), QStringLiteral("12,00 Sk"));
      EXPECT_EQ(f.StringGrid1->Cells(4, 1), QStringLiteral("1,00"));
      EXPECT_EQ(f.StringGrid1->Row(), 1) << "the cell stays current";
      EXPECT_EQ(f.StringGrid1->Col(), 4);
    });
  }
}

// vydane_fakt.cbi records A12 as Faktúra and B7 as Predfaktúra; numbers match ignoring case, and
// the message names the recorded section as written there.
TEST_F(EditorTest, NumberAlreadyRecordedWithTheSameKindIsAnnouncedIgnoringCase) {
  WriteProfile("A", "41", "F");
  WriteDataFile("vydane_fakt.cbi", {"[A12]", "OdberatelDruhFaktury=Faktúra", "", "[B7]",
                                    "OdberatelDruhFaktury=Predfaktúra", ""});
  const struct {
    const char* number;
    int kind;
    const char* message;  // nullptr: none
  } cases[] = {
      {"a12", 1, "Upozornenie: Faktúra s číslom A12 už je v evidencii"},
      {"A12", 1, "Upozornenie: Faktúra s číslom A12 už je v evidencii"},
      {"A12", 2, nullptr},  // another kind
      {"b7", 0, "Upozornenie: Predfaktúra s číslom B7 už je v evidencii"},
      {"C1", 1, nullptr},
  };
  // The check reads the recorded numbers itself, not through the short list.
  const WithoutWindow<TForm16> noShortList(Form16);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.number) + " " + std::to_string(c.kind));
    OpenEditor([&](TForm3& f) {
      f.Edit1->setText(QString::fromUtf8(c.number));
      f.ComboBox1->setCurrentIndex(c.kind);
      // A row of 100 at 20% gives a non-zero total, so Button1 passes both document checks and
      // opens Form13.
      SetRow(f, 1, {"", "", "100", "20", "1"});
      f.SpeedButton5->click();
      DialogService::Instance().Reset();
      QString warning = QStringLiteral("not shown");
      // Captures Form13's warning label while Form13 is shown; it stays "not shown" if Form13
      // never shows.
      DialogService::Instance().setNextModalDriver([&](TFormBase&) { warning = Form13->Label5->text(); });
      f.Button1->click();
      // Recording stays possible either way.
      EXPECT_TRUE(WasShown(DialogService::Kind::Modal, "Form13"));
      const QStringList messages = DialogService::Instance().Messages();
      if (c.message) {
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], QString::fromUtf8(c.message));
        EXPECT_EQ(warning, TForm13::OverwriteWarningText());
      } else {
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
      }
    });
  }
}

// A handed-over record whose every value differs from the profile's defaults; Rows[0] and Rows[2]
// land in grid rows 1 and 3, and row 1 (10,33 at 19%, one piece) totals 12,00 with VAT.
IssuedInvoiceHandOver RecordedDocument() {
  IssuedInvoiceHandOver r;
  r.SectionName = "2024/15";
  r.OdberatelDruhFaktury = "Predfaktúra";
  r.DodavatelMeno = "Iný dodávateľ";
  r.DodavatelUlica = "Dlhá 5";
  r.DodavatelPSC = "90101";
  r.DodavatelMesto = "Malacky";
  r.DodavatelICO = "111";
  r.DodavatelDIC = "222";
  r.DodavatelICDIC = "SK222";
  r.DodavatelBanka = "VÚB";
  r.DodavatelUcet = "123/0200";
  r.OdberatelMeno = "Odberateľ a.s.";
  r.OdberatelUlica = "Krátka 2";
  r.OdberatelPSC = "81101";
  r.OdberatelMesto = "Bratislava";
  r.OdberatelICO = "333";
  r.OdberatelDIC = "444";
  r.OdberatelICDIC = "SK444";
  r.OdberatelBanka = "SLSP";
  r.OdberatelUcet = "456/0900";
  r.KonstSymbol = "0308  - platby za služby";
  r.Objednavka = "OBJ-1";
  r.Dodacilist = "DL-2";
  r.FormaPlatby = "Dobierka";
  r.DatumVystavenia = "1.2.2024";
  r.DatumPlatnosti = "15.2.2024";
  r.DatumZdanPln = "1.2.2024";
  r.Rows[0] = {"A1", "Skrutka", "10,33", "19", "1"};
  r.Rows[2] = {"B2", "Matica", "", "", ""};
  return r;
}

// The same record is tried through the global set by the search and the one set by the list, each
// with its own pending flag.
TEST_F(EditorTest, EditModeTakesTheHandedOverRecordFromEitherSource) {
  WriteProfile("A", "41", "F");
  for (bool fromList : {false, true}) {
    SCOPED_TRACE(fromList ? "list" : "search");
    (fromList ? ListSelectedInvoice : SelectedIssuedInvoice) = RecordedDocument();
    (fromList ? ListInvoiceEditPending : IssuedInvoiceEditPending) = true;
    OpenEditor([&](TForm3& f) {
      EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
      EXPECT_FALSE(f.Button7->isVisible());
      EXPECT_EQ(f.Edit1->text(), QStringLiteral("2024/15"));
      EXPECT_EQ(f.Edit10->text(), QStringLiteral("Iný dodávateľ")) << "the profile is not reloaded";
      EXPECT_EQ(f.Edit18->text(), QStringLiteral("VÚB"));
      EXPECT_EQ(f.Edit20->text(), QStringLiteral("123/0200"));
      EXPECT_EQ(f.Edit23->text(), QStringLiteral("SK222"));
      EXPECT_EQ(f.Edit2->text(), QStringLiteral("Odberateľ a.s."));
      EXPECT_EQ(f.Edit24->text(), QStringLiteral("SK444"));
      EXPECT_EQ(f.Edit22->text(), QStringLiteral("456/0900"));
      EXPECT_EQ(f.ComboBox2->currentIndex(), 2);
      EXPECT_EQ(f.ComboBox3->currentIndex(), 2);
      EXPECT_EQ(f.Edit11->text(), QStringLiteral("1.2.2024"));
      EXPECT_EQ(f.Edit12->text(), QStringLiteral("15.2.2024"));
      EXPECT_EQ(f.Edit8->text(), QStringLiteral("OBJ-1"));
      EXPECT_EQ(f.Edit9->text(), QStringLiteral("DL-2"));
      EXPECT_EQ(f.StringGrid1->Cells(1, 3), QStringLiteral("Matica"));
      EXPECT_EQ(f.StringGrid1->Cells(3, 1), QStringLiteral("19,00")) << "recalculated at showing";
      EXPECT_EQ(f.Label11->text(), QStringLiteral("12,00 Sk"));
      EXPECT_EQ(f.Button1->text(), QStringLiteral("Upraviť"));
    });
    // Opening the editor consumes the pending flag, so the next opening is a new document again.
    EXPECT_FALSE(IssuedInvoiceEditPending);
    EXPECT_FALSE(ListInvoiceEditPending);
  }
}

// A symbol or payment text that matches no item leaves that combo unselected; "0058" selects item
// 1 while "008" selects none, and "prevodný príkaz" in lower case selects no payment.
TEST_F(EditorTest, EditModeLeavesCombosEmptyForUnknownTexts) {
  WriteProfile("A", "41", "F");
  const struct {
    const char* kind;
    const char* symbol;
    const char* payment;
    int kindIndex;
    int symbolIndex;
    int paymentIndex;
    bool button7;
  } cases[] = {
      {"Faktúra", "0058", "Hotovosť", 1, 1, 1, true},
      {"Daňový doklad", "0498  - splátky", "Poštová poukážka", 2, 3, 3, true},
      {"Dobropis", "9999  - iné", "Šek", -1, -1, -1, true},
      {"Faktúra", "008", "prevodný príkaz", 1, -1, -1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.symbol);
    IssuedInvoiceHandOver record = RecordedDocument();
    record.OdberatelDruhFaktury = QString::fromUtf8(c.kind);
    record.KonstSymbol = QString::fromUtf8(c.symbol);
    record.FormaPlatby = QString::fromUtf8(c.payment);
    SelectedIssuedInvoice = record;
    IssuedInvoiceEditPending = true;
    OpenEditor([&](TForm3& f) {
      EXPECT_EQ(f.ComboBox1->currentIndex(), c.kindIndex);
      EXPECT_EQ(f.ComboBox2->currentIndex(), c.symbolIndex);
      if (c.symbolIndex < 0) {
        EXPECT_EQ(f.ComboBox2->currentText(), QString());
      }
      EXPECT_EQ(f.ComboBox3->currentIndex(), c.paymentIndex);
      // In these cases Button7 stays visible for every kind, unknown kinds included.
      EXPECT_EQ(f.Button7->isVisible(), c.button7);
    });
  }
}

TEST_F(EditorTest, ButtonsOpenTheirWindowsModallyOrNot) {
  WriteProfile("A", "41", "F");
  const struct {
    const char* button;
    DialogService::Kind kind;
    const char* window;
  } cases[] = {
      {"Button3", DialogService::Kind::Show, "Form5"},
      {"Button4", DialogService::Kind::Modal, "VyberOdberatel"},
      {"SpeedButton3", DialogService::Kind::Modal, "UctyPrehlad"},
      {"SpeedButton4", DialogService::Kind::Modal, "Form16"},
      {"SpeedButton2", DialogService::Kind::Show, "Form8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    OpenEditor([&](TForm3& f) {
      // Buttons are found by object name, so each case names the button as the editor names it.
      auto* button = f.findChild<QAbstractButton*>(QString::fromLatin1(c.button));
      ASSERT_NE(button, nullptr);
      button->click();
      EXPECT_TRUE(WasShown(c.kind, QString::fromLatin1(c.window)));
    });
  }
  // "Zatvoriť" closes the editor, asking nothing.
  bool openAfterClick = true;
  DialogService::Instance().Reset();
  DialogService::Instance().setNextModalDriver([&](TFormBase&) {
    // Button5 is clicked from inside the modal showing, so the editor must close from within its
    // own modal run.
    Form3->Button5->click();
    openAfterClick = Form3->isVisible();
  });
  Form1->Vystavi1Click();
  EXPECT_FALSE(openAfterClick);
  EXPECT_TRUE(DialogService::Instance().Messages().isEmpty());
}

// The pickers and the cash receipt dialog live for the whole run, the editor
// only while it is open: each reaches the editor through a callback that
// holds only while the editor shows it, so a later showing cannot call into
// an editor that is gone.
TEST_F(EditorTest, WindowsTheEditorShowsReachItOnlyWhileItShowsThem) {
  // Each picker's callback is checked while the picker shows and again after its showing ends,
  // inside and outside the editor's own showing.
  WriteProfile("A", "41", "F");
  const struct {
    const char* button;
    TFormBase* (*window)();
    bool (*reachesEditor)();
  } cases[] = {
      {"Button4", []() -> TFormBase* { return VyberOdberatel; },
       [] { return static_cast<bool>(VyberOdberatel->CompanyPicked); }},
      {"SpeedButton3", []() -> TFormBase* { return UctyPrehlad; },
       [] { return static_cast<bool>(UctyPrehlad->AccountPicked); }},
      {"Button7", []() -> TFormBase* { return FormVPD; },
       [] { return static_cast<bool>(FormVPD->RecalcDocument); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    bool whileShown = false;
    OpenEditor([&](TForm3& f) {
      TypeRow(f, 1, {"A1", "Skrutka", "10", "19", "1"});
      DialogService::Instance().setNextModalDriver([&](TFormBase& form) {
        ASSERT_EQ(&form, c.window());
        whileShown = c.reachesEditor();
        // Closing the picker ends its modal showing, and with it the editor's hold on the
        // callback.
        form.Close();
      });
      f.findChild<QAbstractButton*>(QString::fromLatin1(c.button))->click();
      EXPECT_FALSE(c.reachesEditor()) << "once the showing ended";
    });
    EXPECT_TRUE(whileShown);
    EXPECT_FALSE(c.reachesEditor());
  }

  // A pick with no editor open only closes the picker.
  DialogService::Instance().setNextModalDriver([](TFormBase& form) {
    UctyPrehlad->StringGrid1->SetRow(1);
    QTest::keyClick(UctyPrehlad->StringGrid1, Qt::Key_Q);
    EXPECT_FALSE(form.isVisible());
  });
  UctyPrehlad->ShowModal();
}

TEST_F(EditorTest, CalculatorButtonStartsCalcExeOrShowsTheCalculatorWindow) {
  WriteProfile("A", "41", "F");
  QTemporaryDir windows;
  ASSERT_TRUE(windows.isValid());
  // The windows directory points at an empty temporary folder, so calc.exe is missing and the
  // calculator window is shown instead.
  SetWindowsDirectoryForTests(windows.path());
  OpenEditor([&](TForm3& f) {
    f.SpeedButton1->click();
    EXPECT_TRUE(WasShown(DialogService::Kind::Show, "Form12"));
  });

  // A calc.exe that leaves a mark when it runs.
  const QString mark = windows.path() + "/started";
  QFile calc(windows.path() + "/calc.exe");
  ASSERT_TRUE(calc.open(QIODevice::WriteOnly));
  // A shell script under the name calc.exe: it runs through its shebang and touches the mark file.
  calc.write(("#!/bin/sh\ntouch '" + mark + "'\n").toUtf8());
  calc.close();
  calc.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  DialogService::Instance().Reset();
  OpenEditor([&](TForm3& f) { f.SpeedButton1->click(); });
  EXPECT_FALSE(WasShown(DialogService::Kind::Show, "Form12"));
  // The program is started without waiting for it, so the mark is polled for up to 100 times 50
  // ms, five seconds in all.
  for (int i = 0; i < 100 && !QFile::exists(mark); ++i) QTest::qWait(50);
  EXPECT_TRUE(QFile::exists(mark));
}

}  // namespace
