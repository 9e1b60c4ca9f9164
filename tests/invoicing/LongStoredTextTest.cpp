// Every edit that shows a stored value, with long stored texts: each record's
// keys (from the tables of invoicing/core) get a text of 600, 700 or 40,000
// characters, the window that shows the record is opened as a user opens it,
// every edit showing one of them is changed at its start, in its middle or at
// the end of what it holds, and the window saves. What is stored is the
// shown text with the user's change, every other character kept.
#include "AppWindowsFixture.h"
#include "CachedIni.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "Edit.h"
#include "IniFile.h"
#include "IssuedInvoiceFields.h"
#include "QtText.h"
#include "SettingsFields.h"
#include "StringGrid.h"
#include "TraderProfileFields.h"
#include "WindowDriving.h"
#include "addressbook/Unit5.h"
#include "addressbook/Unit9.h"
#include "bank/Unit21.h"
#include "editor/Unit3.h"
#include "lists/IssuedInvoiceLoader.h"
#include "main/Unit1.h"
#include "received/Unit28.h"
#include "received/Unit29.h"
#include "recording/Unit13.h"
#include "settings/NastavFakt.h"
#include "settings/SadzbyDPH.h"
#include "settings/Unit4.h"
#include "shared/IssuedInvoiceHandOver.h"
#include "shared/SharedRecord.h"

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string Cp(const char* utf8) { return cp1250::FromUtf8(utf8); }

// A text of the given length, different for each key, with Slovak letters
// and no blank at either end (the private-profile reads drop those).
std::string LongValue(const std::string& key, size_t length) {
  std::string text = key + "=";
  const std::string words = Cp("Dlhý text č. 42, Žilina; ");
  while (text.size() < length) text += words;
  text.resize(length);
  if (text.back() == ' ') text.back() = 'x';
  return text;
}

// One stored value of a record and the text a window shows of it.
struct StoredValue {
  std::string section;
  std::string key;
  std::string bytes;
};

// A window over one record: the data file, the values it stores long (every
// key the window shows in an edit), how the record comes to the window and
// how the user opens it, changes it (body) and saves it.
struct RecordWindow {
  const char* name;
  const char* file;
  // The file holding the record with the given long values.
  std::function<std::string(const std::vector<StoredValue>&)> fileText;
  std::vector<StoredValue> values;  // section and key; bytes are filled per case
  // The window reads its values through the private-profile class, which
  // gives at most TIniFile::kMaxValueLength characters of a value.
  bool readThroughProfileClass;
  std::function<void(const std::function<void(TFormBase&)>& body)> openChangeAndSave;
};

std::string SectionText(const std::string& section, const std::vector<StoredValue>& values,
                        const std::string& more = {}) {
  std::string text = "[" + section + "]\r\n" + more;
  for (const StoredValue& v : values)
    if (v.section == section) text += v.key + "=" + v.bytes + "\r\n";
  return text;
}

enum class Where { Start, Middle, End };

const char* WhereName(Where where) {
  return where == Where::Start ? "start" : where == Where::Middle ? "middle" : "end";
}

// What the user does in one edit: puts the cursor at the start, in the
// middle or at the end of what the edit shows, takes away one character
// (Delete at the start, Backspace elsewhere) and types " OK". Returns the
// whole text the edit should then hold.
QString ChangeAsTheUser(TEdit& edit, Where where) {
  QString expected = edit.text();
  const int held = static_cast<int>(std::min(expected.size(), kMostCharactersHeld));
  int cursor = 0;
  if (where == Where::Start) {
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    expected.remove(0, 1);
  } else {
    if (where == Where::End) {
      QTest::keyClick(&edit, Qt::Key_End);
      cursor = held;
    } else {
      cursor = held / 2;
      edit.setCursorPosition(cursor);
    }
    QTest::keyClick(&edit, Qt::Key_Backspace);
    expected.remove(--cursor, 1);
  }
  TypeKeys(edit, QStringLiteral(" OK"));
  // An edit with a typing limit takes no longer text than it has.
  if (edit.MaxLength() == 0) expected.insert(cursor, QStringLiteral(" OK"));
  return expected;
}

class LongStoredTextTest : public AppWindowsFixture {
 protected:
  void TearDown() override {
    ReceivedEditFromList = 0;
    ListCompanyEditPending = 0;
    AppWindowsFixture::TearDown();
  }

  std::vector<RecordWindow> Windows() const;

  // Opens the window with the values of the given length stored, changes
  // each edit that shows one, saves, and compares the file with the change.
  void Check(RecordWindow window, size_t length, Where where) {
    const std::string context =
        std::string(window.name) + ", " + std::to_string(length) + " characters, " + WhereName(where);
    for (StoredValue& v : window.values) v.bytes = LongValue(v.key, length);
    WriteBytes(DataFile(window.file), window.fileText(window.values));
    Form1->LoadProfile();

    std::vector<std::string> expected(window.values.size());
    bool opened = false;
    window.openChangeAndSave([&](TFormBase& form) {
      opened = true;
      // TEdit has no meta-object of its own: findChildren<TEdit*> would give
      // every line edit.
      std::vector<TEdit*> edits;
      for (QLineEdit* lineEdit : form.findChildren<QLineEdit*>())
        if (auto* edit = dynamic_cast<TEdit*>(lineEdit)) edits.push_back(edit);
      for (size_t i = 0; i < window.values.size(); ++i) {
        std::string shown = window.values[i].bytes;
        if (window.readThroughProfileClass) shown.resize(std::min(shown.size(), TIniFile::kMaxValueLength));
        const QString text = ToQString(shown);
        const auto edit =
            std::find_if(edits.begin(), edits.end(), [&](TEdit* e) { return e->text() == text; });
        if (edit == edits.end()) {
          ADD_FAILURE() << context << ": no edit shows " << window.values[i].key << " whole";
          continue;
        }
        EXPECT_EQ((*edit)->QLineEdit::text().size(), std::min(text.size(), kMostCharactersHeld))
            << context << ": " << window.values[i].key;
        // The edit that takes the focus selects all it holds, the cursor at the end.
        if (!(*edit)->hasFocus()) {
          EXPECT_EQ((*edit)->cursorPosition(), 0) << context << ": " << window.values[i].key;
        }
        expected[i] = ToCp1250(ChangeAsTheUser(**edit, where));
      }
    });
    ASSERT_TRUE(opened) << context;

    TCachedIniFile file(DataFile(window.file));
    for (size_t i = 0; i < window.values.size(); ++i) {
      const std::string stored = file.ReadString(window.values[i].section, window.values[i].key, "");
      EXPECT_TRUE(stored == expected[i]) << context << ": " << window.values[i].key << " stored "
                                         << stored.size() << " characters for " << expected[i].size();
    }
  }
};

// Closes the window the body ran in if the save left it open.
std::function<void(TFormBase&)> ThenClose(std::function<void(TFormBase&)> steps) {
  return [steps = std::move(steps)](TFormBase& form) {
    Settle();
    steps(form);
    if (form.isVisible()) form.Close();
  };
}

// Opens a window by open; the body runs in its modal showing, then save is
// pressed.
std::function<void(const std::function<void(TFormBase&)>&)> OpenedBy(std::function<void()> open,
                                                                     QPushButton* save) {
  return [open = std::move(open), save](const std::function<void(TFormBase&)>& body) {
    WhenShown(ThenClose([&](TFormBase& form) {
      body(form);
      save->click();
    }));
    open();
  };
}

std::vector<RecordWindow> LongStoredTextTest::Windows() const {
  namespace rc = datafiles::received;
  namespace ad = datafiles::adresar;
  namespace ns = datafiles::nastav;
  namespace sys = datafiles::nastavsys;
  namespace is = datafiles::issued;
  std::vector<RecordWindow> windows;

  // A received invoice reopened from "Všetky prijaté"; the kind is a combo box.
  RecordWindow received{"received invoice", datafiles::kPrijateFakt, {}, {}, false, {}};
  for (const char* key : rc::kKeys)
    if (std::string(key) != rc::kDruhFakt) received.values.push_back({"1", key, {}});
  received.fileText = [](const std::vector<StoredValue>& values) {
    return SectionText(rc::kPoradie, {}, "IDFakt=1\r\n") + "\r\n" +
           SectionText("1", values, std::string(rc::kDruhFakt) + "=" + Cp("Faktúra") + "\r\n");
  };
  received.openChangeAndSave = [](const std::function<void(TFormBase&)>& body) {
    WhenShown([&](TFormBase&) {
      VsetkyPrijate->StringGrid1->SetRow(1);
      WhenShown(ThenClose([&](TFormBase& form) {
        body(form);
        PrijNovejFakt->Button1->click();  // "Zaevidovať"
      }));
      VsetkyPrijate->StringGrid1DblClick();
      VsetkyPrijate->Close();
    });
    Form1->Vetkyprijat1Click();
  };
  windows.push_back(received);

  // An address-book entry opened from the company list ("Upraviť").
  RecordWindow company{"address-book entry", datafiles::kAdresar, {}, {}, false, {}};
  for (const ad::Key& key : ad::kKeys) company.values.push_back({"Firma s.r.o.", key.name, {}});
  company.fileText = [](const std::vector<StoredValue>& values) {
    return SectionText("Firma s.r.o.", values);
  };
  company.openChangeAndSave = [](const std::function<void(TFormBase&)>& body) {
    WhenShown([&](TFormBase&) {
      TStringGrid& grid = *Form9->StringGrid1;
      grid.SetRow(1);
      WhenShown(ThenClose([&](TFormBase& form) {
        body(form);
        Form5->Button1->click();
      }));
      QTest::keyClick(&grid, Qt::Key_Return);
      Form9->Close();
    });
    Form1->Vetkyzaznamy1->trigger();
  };
  windows.push_back(company);

  // The trader profile, the invoice texts, the VAT rates and the accounts:
  // the main window loads them, the window shows what it holds.
  RecordWindow profile{"trader profile", datafiles::kNastav, {}, {}, true, {}};
  for (const auto& field : ns::kProfileFields<QString>) profile.values.push_back({ns::kS1, field.key, {}});
  profile.fileText = [](const std::vector<StoredValue>& values) { return SectionText(ns::kS1, values); };
  profile.openChangeAndSave = OpenedBy([] { Form4->ShowModal(); }, Form4->Button1);
  windows.push_back(profile);

  RecordWindow texts{"invoice texts", datafiles::kNastavSys, {}, {}, true, {}};
  for (const auto& field : sys::kInvoiceTexts<SharedFields<QString>>)
    texts.values.push_back({field.section, field.key, {}});
  texts.fileText = [](const std::vector<StoredValue>& values) { return SectionText(sys::kSys, values); };
  texts.openChangeAndSave = OpenedBy([] { NastavFakt->ShowModal(); }, NastavFakt->Button2);  // "Nastav"
  windows.push_back(texts);

  RecordWindow rates{"VAT rates", datafiles::kNastavSys, {}, {}, true, {}};
  for (const auto& field : sys::kVatRates<SharedFields<QString>>)
    rates.values.push_back({field.section, field.key, {}});
  rates.fileText = [](const std::vector<StoredValue>& values) { return SectionText(sys::kDanPH, values); };
  rates.openChangeAndSave = OpenedBy([] { SadzbyDPH->ShowModal(); }, SadzbyDPH->Button1);
  windows.push_back(rates);

  RecordWindow accounts{"accounts", datafiles::kUcty, {}, {}, true, {}};
  for (const auto& field : datafiles::ucty::kAccountFields<SharedFields<QString>>)
    accounts.values.push_back({datafiles::ucty::kUcet, field.key, {}});
  accounts.fileText = [](const std::vector<StoredValue>& values) {
    return SectionText(datafiles::ucty::kUcet, values);
  };
  // Its save leaves the window open.
  accounts.openChangeAndSave = OpenedBy([] { Form1->Vetkyty1->trigger(); }, FaktUcty->Button2);
  windows.push_back(accounts);

  // A recorded document reopened in the editor and recorded again; the
  // kind, the constant symbol and the payment form are combo boxes (no
  // typing limit in the table).
  RecordWindow header{"editor header", datafiles::kVydaneFakt, {}, {}, false, {}};
  for (const auto& field : is::kHeaderFields<QString>)
    if (field.maxLength > 0) header.values.push_back({"2024001", field.key, {}});
  header.fileText = [](const std::vector<StoredValue>& values) {
    std::string more = std::string(is::kPocetRiadkov) + "=" + is::kRowCountText + "\r\n";
    more += std::string(is::kOdberatelDruhFaktury) + "=" + Cp("Faktúra") + "\r\n";
    more += std::string(is::kKonstSymbol) + "=0308\r\n";
    more += std::string(is::kFormaPlatby) + "=" + Cp("Prevodný príkaz") + "\r\n";
    more +=
        "Riadok1Kod=A1\r\nRiadok1Text=Tovar\r\nRiadok1CenaBezDPH=100\r\nRiadok1DPH=19\r\nRiadok1Mnozstvo="
        "1\r\n";
    more += "SpoluZaFakt=119\r\nBezDPH=100\r\nDPH=19\r\nZaokruhlenie=\r\n";
    return SectionText("2024001", values, more);
  };
  header.openChangeAndSave = [](const std::function<void(TFormBase&)>& body) {
    WhenShown(ThenClose([&](TFormBase& form) {
      body(form);
      Form3->SpeedButton5->click();  // recalculate, as leaving a cell does
      DialogService::Instance().setNextModalDriver([](TFormBase&) { Form13->Button1->click(); });
      Form3->Button1->click();
    }));
    ASSERT_TRUE(
        LoadIssuedInvoiceForEditing(QStringLiteral("2024001"), ListSelectedInvoice, ListInvoiceEditPending));
    OpenIssuedInvoiceEditor(nullptr);
  };
  windows.push_back(header);
  return windows;
}

TEST_F(LongStoredTextTest, EveryEditStoresTheLongTextWithTheUsersChangeAndNothingElse) {
  for (const RecordWindow& window : Windows())
    for (size_t length : {600, 700, 40'000})
      for (Where where : {Where::Start, Where::Middle, Where::End}) {
        DialogService::Instance().Reset();
        Check(window, length, where);
      }
}

// A received invoice whose note is long, reopened from "Všetky prijaté": a
// click into the note, End, " OK" and "Zaevidovať" store the whole note with
// " OK" after it.
TEST_F(LongStoredTextTest, ANoteReopenedFromTheListGetsTheTypedEndAndKeepsEveryCharacter) {
  namespace rc = datafiles::received;
  for (size_t length : {600, 700}) {
    const std::string note = LongValue(rc::kPoznamka, length);
    WriteBytes(DataFile(datafiles::kPrijateFakt),
               "[Poradie]\r\nIDFakt=1\r\n\r\n[1]\r\nPoradCislo=P-1\r\nCisloFakt=2024117\r\nDruhFakt=" +
                   Cp("Faktúra") + "\r\nDodavatelNF=Novak\r\nCenaBezDPH=100\r\nDPH=19\r\nSpolu=119\r\n" +
                   "DatumVyst=3.1.2005\r\nSplatnost=17.1.2005\r\nZaplatena=\r\nPoznamka=" + note + "\r\n");
    WhenShown([&](TFormBase&) {
      VsetkyPrijate->StringGrid1->SetRow(1);
      WhenShown(ThenClose([&](TFormBase&) {
        TEdit& edit = *PrijNovejFakt->Edit10;
        QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(20, edit.height() / 2));
        QTest::keyClick(&edit, Qt::Key_End);
        TypeKeys(edit, QStringLiteral(" OK"));
        PrijNovejFakt->Button1->click();  // "Zaevidovať"
      }));
      VsetkyPrijate->StringGrid1DblClick();
      VsetkyPrijate->Close();
    });
    Form1->Vetkyprijat1Click();
    const std::string stored =
        TCachedIniFile(DataFile(datafiles::kPrijateFakt)).ReadString("1", rc::kPoznamka, "");
    EXPECT_EQ(stored.size(), length + 3);
    EXPECT_TRUE(stored == note + " OK") << length;
  }
}

// A text the program puts into an edit too narrow for it shows from its
// first character, as the platform's edit shows it, not from its last.
TEST_F(LongStoredTextTest, AFilledEditShowsTheStartOfItsText) {
  const char* bank = "Všeobecná úverová banka, a.s., pobočka Žilina";
  WriteBytes(DataFile(datafiles::kUcty), "[ucet]\r\nbanka1=" + Cp(bank) + "\r\n");
  Form1->LoadProfile();
  bool shown = false;
  WhenShown([&](TFormBase& form) {
    shown = true;
    TEdit& edit = *FaktUcty->Edit1;
    ASSERT_EQ(edit.text(), QString::fromUtf8(bank));
    EXPECT_EQ(edit.cursorPosition(), 0);
    edit.clearFocus();
    const QImage filled = edit.grab().toImage();
    edit.setCursorPosition(static_cast<int>(edit.text().size()));
    const QImage end = edit.grab().toImage();
    edit.setCursorPosition(0);
    const QImage start = edit.grab().toImage();
    EXPECT_NE(start, end);  // the name is wider than the edit
    EXPECT_EQ(filled, start);
    form.Close();
  });
  Form1->Vetkyty1->trigger();
  EXPECT_TRUE(shown);
}

}  // namespace
