// The address book, headless and from the menus: entering and editing a
// company (byte-exact keys, the confirmation, the count), the company list,
// the search and its results, the customer picker into the invoice editor,
// the prefill from the editor, and the refused modal showing of an entry
// window already open. Fixtures in addressbook/ are cp1250 with CR LF.
#include "AppWindowsFixture.h"
#include "Cp1250.h"
#include "DialogService.h"
#include "Edit.h"
#include "IniFile.h"
#include "QtText.h"
#include "StringGrid.h"
#include "StringList.h"
#include "WindowDriving.h"
#include "addressbook/HladajAdresu.h"
#include "addressbook/HladajFirmu.h"
#include "addressbook/Unit5.h"
#include "addressbook/Unit9.h"
#include "addressbook/VyberOdberatel.h"
#include "editor/Unit3.h"
#include "main/Unit1.h"
#include "small/Unit7.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

// Both values match a company stored in the adresar.cbi fixture, which the list, search and picker
// tests read back.
const QString kLongName = QStringLiteral("Východoslovenská stavebná spoločnosť a.s");  // 40 characters
const QString kIban = QStringLiteral("SK31 1200 0000 1987 4263 7541");                 // 29 characters

// Counts every modal record of that window name in the whole dialog log, so a test can prove an
// entry window was or was not shown modally.
int ModalShowings(const QString& name) {
  int count = 0;
  for (const auto& record : DialogService::Instance().Log())
    if (record.kind == DialogService::Kind::Modal && record.name == name) ++count;
  return count;
}

class AddressBookTest : public AppWindowsFixture {
 protected:
  // The pending flags are globals, so they are cleared before the base teardown to keep one test's
  // leftover edit request out of the next test.
  void TearDown() override {
    ListCompanyEditPending = 0;
    FoundCompanyPending = 0;
    AppWindowsFixture::TearDown();
  }

  // Read as raw bytes, so comparisons keep the cp1250 letters and CR LF endings.
  static std::string Fixture(const char* name) {
    return ReadBytes(std::string(TARVISK_ADDRESSBOOK_FIXTURES) + "/" + name);
  }
  // Replaces the whole adresar.cbi in the data directory with exactly these bytes.
  void UseAddressBook(const std::string& bytes) { WriteBytes(DataFile("adresar.cbi"), bytes); }

  // An address book of these names, each with its company number.
  void UseCompanies(const QStringList& names) {
    std::string file;
    for (int i = 0; i < names.size(); ++i)
      file += "[" + ToCp1250(names[i]) + "]\r\nICOFirmy=" + std::to_string(100 + i) + "\r\n\r\n";
    UseAddressBook(file);
  }

  // Opens the invoice editor from the menu and runs body while it is shown.
  static void InEditor(const std::function<void(TForm3&)>& body) {
    // The handler is registered before the trigger because the editor is shown, and the handler
    // runs, inside the trigger call.
    WhenShown([&](TFormBase&) { body(*Form3); });
    Form1->Vystavi1->trigger();
  }
};

// ---- the entry window ----

TEST_F(AddressBookTest, FirstSaveWritesTheThirteenKeysInOrderAndConfirms) {
  // Checked after the trigger, so a menu that showed no window cannot pass silently.
  bool ran = false;
  WhenShown([&](TFormBase& form) {
    ran = true;
    ASSERT_EQ(&form, Form5);
    TForm5& w = *Form5;
    // "Zaevidovať" marks a new entry; the same button reads "Upraviť" when a stored company is
    // opened.
    EXPECT_EQ(w.Button1->text(), QStringLiteral("Zaevidovať"));
    EXPECT_EQ(w.Edit11->text(), QStringLiteral("@"));
    // Edit11 keeps its "@", so thirteen of the fourteen edits are typed, Edit14 between Edit6 and
    // Edit7.
    Type(w.Edit1, QStringLiteral("Stavby Kováč s.r.o."));
    Type(w.Edit2, QStringLiteral("Hlavná 12"));
    Type(w.Edit3, QStringLiteral("Žilina"));
    Type(w.Edit4, QStringLiteral("01001"));
    Type(w.Edit5, QStringLiteral("36123456"));
    Type(w.Edit6, QStringLiteral("2020123456"));
    Type(w.Edit14, QStringLiteral("SK2020123456"));
    Type(w.Edit7, QStringLiteral("Tatra banka"));
    Type(w.Edit8, QStringLiteral("2620123456/1100"));
    Type(w.Edit9, QStringLiteral("041/5623456"));
    Type(w.Edit10, QStringLiteral("0905123456"));
    Type(w.Edit12, QStringLiteral("www.kovac.sk"));
    Type(w.Edit13, QStringLiteral("Ján Kováč"));
    w.Button1->click();

    // Byte-exact against the fixture, which pins the key order, the cp1250 bytes and the CR LF
    // endings.
    EXPECT_EQ(ReadBytes(DataFile("adresar.cbi")), Fixture("first_adresar.cbi"));
    EXPECT_EQ(w.Label14->text(), QStringLiteral("Firma Stavby Kováč s.r.o."));
    // "Stavby Kováč s.r.o." has 19 characters, at least sixteen, so the confirmation sits at 70
    // rather than 112.
    EXPECT_EQ(w.Label14->x(), 70);
    EXPECT_TRUE(w.Label14->font().bold());
    EXPECT_EQ(w.Label16->text(), QStringLiteral("bola zaevidovaní do adresára..."));
    EXPECT_EQ(w.Label15->text(), QStringLiteral("Počet záznamov v adresári : 1"));
    // Ready for the next company.
    EXPECT_TRUE(w.isVisible());
    // A save clears every typed edit and puts the "@" back, so the window is ready for the next
    // company.
    for (TEdit* edit : {w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.Edit6, w.Edit14, w.Edit7, w.Edit8,
                        w.Edit9, w.Edit10, w.Edit12, w.Edit13})
      EXPECT_EQ(edit->text(), QString()) << edit->objectName().toStdString();
    EXPECT_EQ(w.Edit11->text(), QStringLiteral("@"));
  });
  Form1->Pridajnovadresu1->trigger();
  EXPECT_TRUE(ran);
}

TEST_F(AddressBookTest, ConfirmationMovesLeftFromSixteenCharacters) {
  const struct {
    const char* name;
    int left;
  } cases[] = {{"Pätnásť znakov.", 112}, {"Šestnásť znakov.", 70}, {"A", 112}};
  WhenShown([&](TFormBase&) {
    for (const auto& c : cases) {
      Type(Form5->Edit1, QString::fromUtf8(c.name));
      Form5->Button1->click();
      EXPECT_EQ(Form5->Label14->x(), c.left) << c.name;
    }
    // Three different names saved in one showing give three companies.
    EXPECT_EQ(Form5->Label15->text(), QStringLiteral("Počet záznamov v adresári : 3"));
  });
  Form1->ToolButton3->click();
}

TEST_F(AddressBookTest, AMissingNameShowsTheErrorBoxWritesNothingAndKeepsWhatWasTyped) {
  WhenShown([&](TFormBase&) {
    TForm5& w = *Form5;
    Type(w.Edit2, QStringLiteral("Hlavná 12"));
    Type(w.Edit11, QStringLiteral("info@kovac.sk"));
    w.Button1->click();
    // The file is not even created when the name is missing.
    EXPECT_FALSE(std::filesystem::exists(DataFile("adresar.cbi")));
    // The error comes as a non-modal showing of Form7, not a message box, and ErrorBoxCode stays
    // 0.
    ASSERT_EQ(DialogService::Instance().Log().back().kind, DialogService::Kind::Show);
    EXPECT_EQ(DialogService::Instance().Log().back().name, QStringLiteral("Form7"));
    EXPECT_EQ(Form7->Label1->text(), QStringLiteral("Meno firmy musí byť zadané...!"));
    EXPECT_EQ(ErrorBoxCode, 0);
    Settle();
    Form7->Button1->click();
    // Back in the entry window: the typed company is still there.
    w.activateWindow();
    Settle();
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("Hlavná 12"));
    EXPECT_EQ(w.Edit11->text(), QStringLiteral("info@kovac.sk"));
    Type(w.Edit1, QStringLiteral("Stavby Kováč s.r.o."));
    w.Button1->click();
    // Edit2 is stored under the AdresaFirmy key of the cp1250 section named by Edit1.
    EXPECT_EQ(TIniFile(DataFile("adresar.cbi"))
                  .ReadString(cp1250::FromUtf8("Stavby Kováč s.r.o."), "AdresaFirmy", ""),
              cp1250::FromUtf8("Hlavná 12"));
    // A later activation starts a new entry as before.
    Type(w.Edit2, QStringLiteral("Lesná 5"));
    w.RunActivation();
    EXPECT_EQ(w.Edit2->text(), QString());
  });
  Form1->Pridajnovadresu1->trigger();
}

TEST_F(AddressBookTest, AFailedWriteShowsItsErrorAndKeepsWhatWasTypedForAnotherTry) {
  UseAddressBook(Fixture("adresar.cbi"));
  const std::string path = DataFile("adresar.cbi");
  namespace fs = std::filesystem;
  // Read-only for everyone, so the save cannot write and must report the path.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  WhenShown([&](TFormBase&) {
    TForm5& w = *Form5;
    Type(w.Edit1, QStringLiteral("Stavby Kováč Nitra"));
    Type(w.Edit3, QStringLiteral("Nitra"));
    Type(w.Edit11, QStringLiteral("info@kovac.sk"));
    w.Button1->click();
    EXPECT_EQ(DialogService::Instance().Messages(),
              QStringList{QString::fromStdString("Unable to write to " + path + ".")});
    Settle();
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("Stavby Kováč Nitra"));
    EXPECT_EQ(w.Edit3->text(), QStringLiteral("Nitra"));
    EXPECT_EQ(w.Edit11->text(), QStringLiteral("info@kovac.sk"));
    EXPECT_EQ(w.Label14->text(), QString()) << "no confirmation";
    // Writable again: the same click saves what was kept.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    w.Button1->click();
    EXPECT_EQ(w.Label14->text(), QStringLiteral("Firma Stavby Kováč Nitra"));
    EXPECT_EQ(TIniFile(path).ReadString(cp1250::FromUtf8("Stavby Kováč Nitra"), "MestoFirmy", ""), "Nitra");
  });
  Form1->Pridajnovadresu1->trigger();
  // Restored again outside the handler, so write permission comes back even if an assertion ended
  // the handler early.
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(AddressBookTest, SavingUnderAStoredNameInAnyCaseUpdatesItAnotherNameAddsACompany) {
  UseAddressBook(Fixture("adresar.cbi"));
  WhenShown([&](TFormBase&) {
    // The fixture has three companies; this upper-case name matches "Stavby Kováč s.r.o." despite
    // its capital Á and Č, so the count stays at 3.
    Type(Form5->Edit1, QStringLiteral("STAVBY KOVÁČ S.R.O."));
    Type(Form5->Edit3, QStringLiteral("Martin"));
    Form5->Button1->click();
    EXPECT_EQ(Form5->Label15->text(), QStringLiteral("Počet záznamov v adresári : 3"));
    Type(Form5->Edit1, QStringLiteral("Stavby Kováč Nitra"));
    Form5->Button1->click();
    EXPECT_EQ(Form5->Label15->text(), QStringLiteral("Počet záznamov v adresári : 4"));
  });
  Form1->Pridajnovadresu1->trigger();
  // The section keeps its stored spelling, and the second name is appended as a fourth section.
  const TIniFile ini(DataFile("adresar.cbi"));
  TStringList names;
  ini.ReadSections(names);
  ASSERT_EQ(names.Count(), 4);
  EXPECT_EQ(names[0], cp1250::FromUtf8("Stavby Kováč s.r.o."));  // the stored name stays
  EXPECT_EQ(ini.ReadString(names[0], "MestoFirmy", ""), "Martin");
  EXPECT_EQ(ini.ReadString(names[0], "ICOFirmy", "?"), "?") << "every key is rewritten, empty ones too";
  EXPECT_EQ(names[3], cp1250::FromUtf8("Stavby Kováč Nitra"));
}

// ---- the company list ----

TEST_F(AddressBookTest, CompanyListShowsEveryCompanyAndNineEmptyRows) {
  const struct {
    bool file;
    int rows;
  } cases[] = {{false, 11}, {true, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    if (c.file) UseAddressBook(Fixture("adresar.cbi"));
    WhenShown([&](TFormBase& form) {
      ASSERT_EQ(&form, Form9);
      const TStringGrid& grid = *Form9->StringGrid1;
      EXPECT_EQ(grid.RowCount(), c.rows);
      EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("Obchodné meno"));
      EXPECT_EQ(grid.Cells(3, 0), QStringLiteral("IČO"));
      if (!c.file) return;
      const QStringList row1 = {QStringLiteral("Stavby Kováč s.r.o."), QStringLiteral("Hlavná 12"),
                                QStringLiteral("Žilina"), QStringLiteral("36123456")};
      // The second fixture company shows "?" in the city and IČO columns; row 4 is the first empty
      // row.
      const QStringList row2 = {QStringLiteral("Drevo Tomášik"), QStringLiteral("Lesná 5"),
                                QStringLiteral("?"), QStringLiteral("?")};
      for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(grid.Cells(col, 1), row1[col]);
        EXPECT_EQ(grid.Cells(col, 2), row2[col]);
        EXPECT_EQ(grid.Cells(col, 4), QString());
      }
      // The 40-character name is listed whole.
      EXPECT_EQ(grid.Cells(0, 3), kLongName);
    });
    Form1->Vetkyzaznamy1->trigger();
  }
}

TEST_F(AddressBookTest, EnterOnACompanyOpensItForEditingAndTheListShowsTheChange) {
  UseAddressBook(Fixture("adresar.cbi"));
  WhenShown([&](TFormBase&) {
    TStringGrid& grid = *Form9->StringGrid1;
    grid.setFocus();
    // A row below the companies, and keys other than Enter, open nothing.
    grid.SetRow(5);
    QTest::keyClick(&grid, Qt::Key_Return);
    grid.SetRow(1);
    QTest::keyClick(&grid, Qt::Key_A);
    EXPECT_EQ(ModalShowings("Form5"), 0);
    EXPECT_EQ(ListCompanyEditPending, 0);

    WhenShown([&](TFormBase& entry) {
      ASSERT_EQ(&entry, Form5);
      TForm5& w = *Form5;
      EXPECT_EQ(w.Button1->text(), QStringLiteral("Upraviť"));
      // The pending flag is already consumed while the entry window is shown.
      EXPECT_EQ(ListCompanyEditPending, 0);
      const QStringList expected = {
          "Stavby Kováč s.r.o.", "Hlavná 12",     "Žilina",       "01001",           "36123456",
          "2020123456",          "SK2020123456",  "Tatra banka",  "2620123456/1100", "041/5623456",
          "0905123456",          "info@kovac.sk", "www.kovac.sk", "Ján Kováč"};
      // Same order as the expected values, mapping each stored key to its edit.
      const TEdit* edits[] = {w.Edit1, w.Edit2, w.Edit3, w.Edit4,  w.Edit5,  w.Edit6,  w.Edit14,
                              w.Edit7, w.Edit8, w.Edit9, w.Edit10, w.Edit11, w.Edit12, w.Edit13};
      for (int i = 0; i < 14; ++i) EXPECT_EQ(edits[i]->text(), expected[i]) << i;
      Type(w.Edit1, QStringLiteral("Stavby Kováč Nitra"));
      w.Button1->click();
      // Button2 closes the entry window after the save, which lets the list refill.
      w.Button2->click();
    });
    QTest::keyClick(&grid, Qt::Key_Return);
    Settle();
    EXPECT_EQ(ModalShowings("Form5"), 1);
    // The changed name is saved as a fourth company beside the old one, giving 14 rows, and it
    // keeps the city Žilina.
    EXPECT_EQ(grid.RowCount(), 14);
    EXPECT_EQ(grid.Cells(0, 4), QStringLiteral("Stavby Kováč Nitra"));
    EXPECT_EQ(grid.Cells(2, 4), QStringLiteral("Žilina"));
  });
  Form1->ToolButton5->click();

  // The next opening from the menu is a new entry again.
  WhenShown([&](TFormBase&) {
    EXPECT_EQ(Form5->Edit1->text(), QString());
    EXPECT_EQ(Form5->Button1->text(), QStringLiteral("Zaevidovať"));
  });
  Form1->Pridajnovadresu1->trigger();
}

TEST_F(AddressBookTest, NamesBeyond16384CharactersAreAllListedPickedAndCounted) {
  // 700 names of 30 characters: 21700 characters with terminators.
  QStringList names;
  for (int i = 0; i < 700; ++i)
    names << QStringLiteral("Obchodná spoločnosť číslo %1").arg(i, 3, 10, QChar('0'));
  UseCompanies(names);
  WhenShown([&](TFormBase&) {
    // 700 companies plus the header and nine empty rows give 710.
    EXPECT_EQ(Form9->StringGrid1->RowCount(), 710);
    EXPECT_EQ(Form9->StringGrid1->Cells(0, 700), names.back());
  });
  Form1->Vetkyzaznamy1->trigger();
  WhenShown([&](TFormBase&) {
    Type(Form5->Edit1, QStringLiteral("Nová firma"));
    Form5->Button1->click();
    EXPECT_EQ(Form5->Label15->text(), QStringLiteral("Počet záznamov v adresári : 701"));
  });
  Form1->Pridajnovadresu1->trigger();
  InEditor([&](TForm3& editor) {
    WhenShown([&](TFormBase&) {
      TStringGrid& grid = *VyberOdberatel->StringGrid1;
      EXPECT_EQ(grid.RowCount(), 711);
      // Row 700 holds the last name, at index 699, whose company number 100 + 699 = 799 reaches
      // the editor's Edit6.
      grid.SetRow(700);
      QTest::keyClick(&grid, Qt::Key_Return);
    });
    editor.Button4->click();
    EXPECT_EQ(editor.Edit2->text(), names.back());
    EXPECT_EQ(editor.Edit6->text(), QStringLiteral("799"));
  });
}

// ---- the search ----

TEST_F(AddressBookTest, SearchFindsTheTextAnywhereInAnyCaseAndShowsNineteen) {
  QStringList names = {QStringLiteral("Stavby Kováč s.r.o."), QStringLiteral("ĽUBOVNIANSKA MLIEKAREŇ"),
                       QStringLiteral("KOVÁČ a syn"), QStringLiteral("Drevo Tomášik")};
  // The four named companies are followed by Kovospol 01 to 25, 29 companies in all.
  for (int i = 1; i <= 25; ++i) names << QStringLiteral("Kovospol %1").arg(i, 2, 10, QChar('0'));
  UseCompanies(names);
  const struct {
    const char* text;
    QStringList found;
  } cases[] = {
      {"ľubov", {QStringLiteral("ĽUBOVNIANSKA MLIEKAREŇ")}},
      {"áč", {QStringLiteral("Stavby Kováč s.r.o."), QStringLiteral("KOVÁČ a syn")}},
      {"", {}},
      {"xyz", {}},
      {"kovos", names.mid(4, 19)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WhenShown([&](TFormBase&) {
      Type(HladajFirmu->Edit1, QString::fromUtf8(c.text));
      WhenShown([&](TFormBase& results) {
        ASSERT_EQ(&results, HladajAdresu);
        const TStringGrid& grid = *HladajAdresu->StringGrid1;
        EXPECT_EQ(grid.RowCount(), 20);
        EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("Vyhľadané položky"));
        QStringList shown;
        for (int row = 1; row < grid.RowCount(); ++row)
          if (!grid.Cells(0, row).isEmpty()) shown << grid.Cells(0, row);
        EXPECT_EQ(shown, c.found);
      });
      HladajFirmu->Button1->click();
      // Once the results window has closed, its global is null again, so each search gets a new
      // results window.
      EXPECT_EQ(HladajAdresu, nullptr);
    });
    Form1->Vyhadajfirmu1->trigger();
  }
}

TEST_F(AddressBookTest, AFoundCompanyOpensWithAllFieldsAndSavingItUnchangedRewritesTheSameValues) {
  UseAddressBook(Fixture("adresar.cbi"));
  const std::string before = ReadBytes(DataFile("adresar.cbi"));
  WhenShown([&](TFormBase&) {
    Type(HladajFirmu->Edit1, QStringLiteral("východo"));
    WhenShown([&](TFormBase&) {
      TStringGrid& grid = *HladajAdresu->StringGrid1;
      // The single hit for "východo" is in row 1.
      grid.SetRow(1);
      WhenShown([&](TFormBase&) {
        TForm5& w = *Form5;
        EXPECT_EQ(w.Button1->text(), QStringLiteral("Upraviť"));
        // Its other fields come from the same fixture company as the picker test's row 3.
        EXPECT_EQ(w.Edit1->text(), kLongName) << "a stored name longer than the edit's limit stays whole";
        EXPECT_EQ(w.Edit8->text(), kIban);
        EXPECT_EQ(w.Edit14->text(), QStringLiteral("SK2021987654"));
        EXPECT_EQ(w.Edit11->text(), QStringLiteral("@"));
        w.Button1->click();
      });
      QTest::keyClick(&grid, Qt::Key_Return);
    });
    HladajFirmu->Button1->click();
  });
  Form1->Vyhadajfirmu1->trigger();
  // Exactly one modal showing of the entry window, and saving it unchanged leaves the file byte
  // for byte as before.
  EXPECT_EQ(ModalShowings("Form5"), 1);
  EXPECT_EQ(ReadBytes(DataFile("adresar.cbi")), before);
}

// ---- the customer picker ----

TEST_F(AddressBookTest, PickerPutsTheCompanyOfTheRowIntoTheEditorsCustomerBlockWhole) {
  UseAddressBook(Fixture("adresar.cbi"));
  InEditor([&](TForm3& editor) {
    WhenShown([&](TFormBase& form) {
      ASSERT_EQ(&form, VyberOdberatel);
      TStringGrid& grid = *VyberOdberatel->StringGrid1;
      // Three companies plus the header and nine empty rows.
      EXPECT_EQ(grid.RowCount(), 13);
      EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("Meno odb."));
      EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("IČO"));
      EXPECT_EQ(grid.Cells(1, 2), QStringLiteral("?"));
      // The pick reads the name anew by row, not from the cell.
      grid.SetCells(0, 3, QStringLiteral("zmenené"));
      grid.SetRow(3);
      // In the picker a key other than Escape picks the current row and closes it.
      QTest::keyClick(&grid, Qt::Key_X);
      EXPECT_FALSE(form.isVisible());
      EXPECT_EQ(VyberOdberatel->PickedRow, 3);
    });
    editor.Button4->click();
    // Each editor field receives the picked company's value whole, the 40-character name and the
    // 29-character account included.
    EXPECT_EQ(editor.Edit2->text(), kLongName);
    EXPECT_EQ(editor.Edit3->text(), QStringLiteral("Priemyselná 1"));
    EXPECT_EQ(editor.Edit4->text(), QStringLiteral("Košice"));
    EXPECT_EQ(editor.Edit5->text(), QStringLiteral("04001"));
    EXPECT_EQ(editor.Edit6->text(), QStringLiteral("31987654"));
    EXPECT_EQ(editor.Edit7->text(), QStringLiteral("2021987654"));
    EXPECT_EQ(editor.Edit21->text(), QStringLiteral("VÚB"));
    EXPECT_EQ(editor.Edit22->text(), kIban);
    EXPECT_EQ(editor.Edit24->text(), QStringLiteral("SK2021987654"));

    // Esc and "Ok" close without a pick; a row below the companies does nothing.
    const auto unchanged = [&] { EXPECT_EQ(editor.Edit2->text(), kLongName); };
    WhenShown([&](TFormBase& form) {
      TStringGrid& grid = *VyberOdberatel->StringGrid1;
      grid.SetRow(1);
      grid.setFocus();
      // Escape closes the picker without a pick, so the editor keeps the company already there.
      QTest::keyClick(&grid, Qt::Key_Escape);
      EXPECT_FALSE(form.isVisible());
    });
    editor.Button4->click();
    unchanged();
    WhenShown([&](TFormBase& form) {
      TStringGrid& grid = *VyberOdberatel->StringGrid1;
      grid.SetRow(5);
      // Row 5 is below the companies, so the double click neither picks nor closes; only Button1
      // closes.
      QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {},
                         grid.visualRect(grid.model()->index(4, 0)).center());
      EXPECT_TRUE(form.isVisible());
      VyberOdberatel->Button1->click();
      EXPECT_FALSE(form.isVisible());
    });
    editor.Button4->click();
    unchanged();
  });
}

TEST_F(AddressBookTest, PickerEmptiesTheRowsBelowTheLastCompany) {
  UseCompanies({QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gama")});
  InEditor([&](TForm3& editor) {
    WhenShown(
        [](TFormBase&) { EXPECT_EQ(VyberOdberatel->StringGrid1->Cells(0, 3), QStringLiteral("Gama")); });
    editor.Button4->click();
    // The book shrinks to one company before the second fill.
    UseCompanies({QStringLiteral("Delta")});
    WhenShown([](TFormBase&) {
      const TStringGrid& grid = *VyberOdberatel->StringGrid1;
      EXPECT_EQ(grid.RowCount(), 11);
      EXPECT_EQ(grid.Cells(0, 1), QStringLiteral("Delta"));
      // Rows that held Beta and Gama in the first fill come back empty in both columns.
      for (int row = 2; row < 11; ++row) {
        EXPECT_EQ(grid.Cells(0, row), QString()) << row;
        EXPECT_EQ(grid.Cells(1, row), QString()) << row;
      }
    });
    editor.Button4->click();
  });
}

TEST_F(AddressBookTest, PickerStartsEachFillAtTheFirstCompany) {
  QStringList many;
  for (int i = 1; i <= 30; ++i) many << QStringLiteral("Firma %1").arg(i, 2, 10, QLatin1Char('0'));
  UseCompanies(many);
  InEditor([&](TForm3& editor) {
    // Down to the last of thirty companies, then closed without a pick.
    WhenShown([](TFormBase&) {
      TStringGrid& grid = *VyberOdberatel->StringGrid1;
      grid.SetRow(30);
      grid.scrollTo(grid.model()->index(29, 0));
      Settle();
      // A top row above zero proves the grid really scrolled down before closing.
      EXPECT_GT(grid.rowAt(0), 0);
      VyberOdberatel->Button1->click();
    });
    editor.Button4->click();
    // The address book shrank: the first company is in view and current.
    UseCompanies({QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gama"),
                  QStringLiteral("Delta"), QStringLiteral("Epsilon")});
    WhenShown([](TFormBase&) {
      TStringGrid& grid = *VyberOdberatel->StringGrid1;
      Settle();
      // After the shrink to five companies the new fill starts at the top with Alfa current, so X
      // picks Alfa.
      EXPECT_EQ(grid.rowAt(0), 0) << "Alfa is the top row";
      EXPECT_EQ(grid.Row(), 1);
      QTest::keyClick(&grid, Qt::Key_X);
    });
    editor.Button4->click();
    EXPECT_EQ(editor.Edit2->text(), QStringLiteral("Alfa"));
  });
}

// ---- the entry window beside the editor ----

TEST_F(AddressBookTest, EntryWindowBesideTheEditorPrefillsItsCustomerAndCannotBeShownModallyAgain) {
  // The main window is shown first so the user can go back to its menu while the entry window is
  // open.
  Form1->Show();
  Settle();
  InEditor([&](TForm3& editor) {
    editor.Edit2->SetProgramText(kLongName);
    // Button3 opens the entry window prefilled from the editor's customer block, placeholders
    // included.
    editor.Button3->click();
    Settle();
    ASSERT_TRUE(Form5->isVisible());
    EXPECT_EQ(Form5->Edit1->text(), kLongName);
    // The editor's placeholders pass as they stand.
    EXPECT_EQ(Form5->Edit2->text(), QStringLiteral("Ulica"));
    EXPECT_EQ(Form5->Edit4->text(), QStringLiteral("PSČ"));
    EXPECT_EQ(Form5->Edit8->text(), QStringLiteral("Číslo účtu"));
    EXPECT_EQ(Form5->Edit14->text(), QStringLiteral("IČ DPH"));
    EXPECT_EQ(Form5->Edit9->text(), QString());
    EXPECT_EQ(Form5->Edit11->text(), QStringLiteral("@"));
  });
  // The editor has closed; the entry window stays open beside the main window.
  ASSERT_TRUE(Form5->isVisible());
  Type(Form5->Edit3, QStringLiteral("Prešov"));
  // The user goes to the main window's menu.
  Form1->activateWindow();
  Settle();
  // The menu asks for a modal showing of the already visible entry window, which is refused with a
  // box; the window stays non-modal and keeps the typed city.
  Form1->Pridajnovadresu1->trigger();
  EXPECT_EQ(DialogService::Instance().Messages(), QStringList{"Cannot make a visible window modal."});
  EXPECT_TRUE(Form5->isVisible());
  EXPECT_FALSE(Form5->isModal());
  EXPECT_EQ(Form5->Edit3->text(), QStringLiteral("Prešov"));
  // Button2 closes the entry window, and the main window is closed last so no window is left open
  // for the next test.
  Form5->Button2->click();
  EXPECT_FALSE(Form5->isVisible());
  Form1->Close();
}

}  // namespace
