// The settings windows on a fresh data folder: the profile, the invoice
// texts with numbering and preselected kind, the VAT rates and the print
// font; what each writes (read back byte for byte) and copies into the main
// window, and what a read-only data file does.
#include "AppWindowsFixture.h"
#include "DialogService.h"
#include "Edit.h"
#include "FamilyFontDialog.h"
#include "FontDialog.h"
#include "IniFile.h"
#include "SecondFoundryFont.h"
#include "main/Unit1.h"
#include "settings/NastavFakt.h"
#include "settings/SadzbyDPH.h"
#include "settings/Unit37.h"
#include "settings/Unit4.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

class SettingsTest : public AppWindowsFixture {
 protected:
  // The profile keys and the print font are read back from nastav.cbi, while the texts, numbering,
  // kind and VAT rates are read back from nastav_sys.cbi.
  std::string Nastav() const { return DataFile("nastav.cbi"); }
  std::string Sys() const { return DataFile("nastav_sys.cbi"); }
  // std::filesystem::permissions replaces the whole mode by default, so every write bit is dropped
  // and the next write the window tries fails.
  static void MakeReadOnly(const std::string& path) {
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  }
  // Shows the window modally and runs steps inside the showing; the steps
  // end it (or it is closed with Cancel afterwards).
  static void InsideModal(TFormBase& form, const std::function<void()>& steps) {
    // The driver is registered before ShowModal, so it runs while the window is shown; capturing
    // steps by reference holds because the showing ends before InsideModal returns.
    DialogService::Instance().setNextModalDriver([&](TFormBase& shown) {
      steps();
      // If a step already closed the window, for example a save button that closes on success,
      // nothing more is done here.
      if (shown.isVisible()) shown.Close();
    });
    form.ShowModal();
  }
};

// A failed comparison of texts names them, as every window test prints them.
TEST(TextPrintingTest, AFailureShowsTheText) {
  // The expected output is the quoted text itself, so letters such as á read plainly in a failure
  // message rather than as a byte dump.
  EXPECT_EQ(::testing::PrintToString(QStringLiteral("Dátum")), "\"Dátum\"");
}

// Two saves run in turn, a named one and then an empty name, and the file is read only after both,
// so it holds the second save and ObchMeno is empty.
TEST_F(SettingsTest, ProfileShowsTheSupplierFieldsAndSavesTheSevenKeysInOrder) {
  // These are set on the main window before the showing, to prove the profile window copies them
  // into its edits when it appears.
  Form1->DodavatelMeno = QStringLiteral("Typed in the editor");
  Form1->DodavatelICDIC = QStringLiteral("SK2020");
  struct Case {
    QString name;
    QString message;
  };
  for (const Case& c : {Case{QStringLiteral("Šťastný s.r.o."),
                             QStringLiteral("Nastavenie pre [Šťastný s.r.o.] bolo zapísané!")},
                        Case{QString(), QStringLiteral("Nastavenie pre [] bolo zapísané!")}}) {
    // Cleared for each case, so each save is expected to report exactly one message.
    DialogService::Instance().Reset();
    InsideModal(*Form4, [&] {
      EXPECT_EQ(Form4->Edit1->Text(), Form1->DodavatelMeno);
      EXPECT_EQ(Form4->Edit7->Text(), QStringLiteral("SK2020"));
      Form4->Edit1->SetText(c.name);
      Form4->Edit2->SetText(QStringLiteral("Hlavná 1"));
      // Edit4 takes the postcode and Edit3 the town, so the edit numbers do not follow the rows;
      // the tab-order test depends on the same layout.
      Form4->Edit4->SetText(QStringLiteral("811 01"));
      Form4->Edit3->SetText(QStringLiteral("Bratislava"));
      Form4->Edit5->SetText(QStringLiteral("123"));
      Form4->Edit6->SetText(QStringLiteral("456"));
      Form4->Button1->click();
      EXPECT_FALSE(Form4->isVisible());
    });
    // An empty name still produces a message, with empty brackets.
    EXPECT_EQ(DialogService::Instance().Messages(), QStringList{c.message});
    EXPECT_EQ(Form1->DodavatelMeno, c.name);
    EXPECT_EQ(Form1->DodavatelPSC, QStringLiteral("811 01"));
    EXPECT_EQ(Form1->DodavatelMesto, QStringLiteral("Bratislava"));
  }
  // Lines end in CRLF, and the street is stored in the one-byte code page, not as UTF-8.
  EXPECT_EQ(
      ReadBytes(Nastav()),
      "[S1]\r\nObchMeno=\r\nUlica=Hlavn\xE1 1\r\nPSC=811 01\r\nMesto=Bratislava\r\nICO=123\r\nDIC=456\r\n"
      "ICDIC=SK2020\r\n");
}

TEST_F(SettingsTest, ProfileTabOrderFollowsTheRows) {
  QStringList order;
  QWidget* w = Form4->Edit1;
  // w moves on after each recorded stop, and the inner loop then skips widgets such as labels that
  // take no Tab focus, so exactly nine tab stops are collected.
  for (int i = 0; i < 9; ++i, w = w->nextInFocusChain()) {
    while (w && !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    order << w->objectName();
  }
  EXPECT_EQ(order, (QStringList{"Edit1", "Edit2", "Edit4", "Edit3", "Edit5", "Edit6", "Edit7", "Button2",
                                "Button1"}));
  // The limits bind typing.
  for (auto [edit, limit] :
       {std::pair{Form4->Edit1, 30}, std::pair{Form4->Edit4, 6}, std::pair{Form4->Edit3, 20},
        std::pair{Form4->Edit5, 17}, std::pair{Form4->Edit7, 40}}) {
    edit->clear();
    // Forty characters are typed into each edit and the edit keeps only its limit; for example,
    // Edit4 keeps 6, and Edit7 keeps all 40.
    QTest::keyClicks(edit, QString(40, QLatin1Char('9')));
    EXPECT_EQ(edit->Text().size(), limit) << edit->objectName().toStdString();
  }
}

TEST_F(SettingsTest, AReadOnlyProfileFileStopsTheSaveAndLeavesTheFields) {
  // The file exists and holds a value before it becomes read-only, so an unchanged file proves
  // that no partial write happened.
  WriteBytes(Nastav(), "[S1]\r\nObchMeno=Old\r\n");
  MakeReadOnly(Nastav());
  Form1->DodavatelMeno = QStringLiteral("Old");
  InsideModal(*Form4, [&] {
    Form4->Edit1->SetText(QStringLiteral("New"));
    Form4->Button1->click();
    EXPECT_TRUE(Form4->isVisible());  // not closed after the error
  });
  const QStringList messages = DialogService::Instance().Messages();
  ASSERT_EQ(messages.size(), 1);
  // Only the start of the message, the path, is checked; the rest of the text is left free.
  EXPECT_TRUE(
      messages[0].startsWith(QStringLiteral("Unable to write to ") + QString::fromStdString(Nastav())))
      << messages[0].toStdString();
  // A failed write copies nothing back to the main window.
  EXPECT_EQ(Form1->DodavatelMeno, QStringLiteral("Old"));
  EXPECT_EQ(ReadBytes(Nastav()), "[S1]\r\nObchMeno=Old\r\n");
}

TEST_F(SettingsTest, ShowingTheTextsWindowWritesTheNumberingSwitch) {
  // Without a [Cislovanie] section, the showing alone appends one with cislo=N after a blank line.
  WriteBytes(Sys(), "[Sys]\r\nHlavText=Hore\r\n");
  Form1->LoadProfile();
  InsideModal(*NastavFakt, [&] {
    EXPECT_EQ(NastavFakt->Edit1->Text(), QStringLiteral("Hore"));
    EXPECT_FALSE(NastavFakt->Panel1->isVisible());
  });
  EXPECT_EQ(ReadBytes(Sys()), "[Sys]\r\nHlavText=Hore\r\n\r\n[Cislovanie]\r\ncislo=N\r\n");
  // The main window keeps the empty value from the load, although N was written to the file.
  EXPECT_EQ(Form1->Cislovanie, QString());

  std::filesystem::remove(Sys());
  // A stored A is loaded and then kept through a showing that does nothing.
  WriteBytes(Sys(), "[Cislovanie]\r\ncislo=A\r\n");
  Form1->LoadProfile();
  InsideModal(*NastavFakt, [] {});
  EXPECT_EQ(Form1->Cislovanie, QStringLiteral("A"));
}

TEST_F(SettingsTest, NastavWritesTextsNumberingAndKindThenOffersOnlyThePanel) {
  Form1->LoadProfile();
  InsideModal(*NastavFakt, [&] {
    // An empty header text is still written, as a key with no value.
    NastavFakt->Edit1->SetText(QString());
    NastavFakt->Edit2->SetText(QStringLiteral("Pätička č. 2"));
    NastavFakt->CheckBox1->setChecked(true);
    NastavFakt->RadioButton3->setChecked(true);
    // Button2 is "Nastav ": on success it writes the file, shows Panel1 and disables every other
    // control until the panel is dismissed.
    NastavFakt->Button2->click();
    EXPECT_TRUE(NastavFakt->Panel1->isVisible());
    for (QWidget* c :
         {static_cast<QWidget*>(NastavFakt->Edit1), static_cast<QWidget*>(NastavFakt->Edit2),
          static_cast<QWidget*>(NastavFakt->CheckBox1), static_cast<QWidget*>(NastavFakt->Button1),
          static_cast<QWidget*>(NastavFakt->Button2), static_cast<QWidget*>(NastavFakt->RadioButton1),
          static_cast<QWidget*>(NastavFakt->RadioButton2), static_cast<QWidget*>(NastavFakt->RadioButton3)})
      EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // Button3 on the panel hides it and enables the controls again.
    NastavFakt->Button3->click();
    EXPECT_FALSE(NastavFakt->Panel1->isVisible());
    EXPECT_TRUE(NastavFakt->Button2->isEnabled());
    NastavFakt->Button1->click();
  });
  // The checked box writes cislo=A and RadioButton3 writes FirstBox=D; the sections follow in
  // write order, each after a blank line.
  EXPECT_EQ(
      ReadBytes(Sys()),
      "[Cislovanie]\r\ncislo=A\r\n\r\n[Sys]\r\nHlavText=\r\nPatText=P\xE4ti\xE8ka \xE8. 2\r\n\r\n[First]\r\n"
      "FirstBox=D\r\n");
  EXPECT_EQ(Form1->HlavText, QString());
  EXPECT_EQ(Form1->PatText, QStringLiteral("Pätička č. 2"));
  EXPECT_EQ(Form1->FirstBox, QStringLiteral("D"));
}

// The window has no title-bar buttons: a failed "Nastav " must leave a way
// out, so the controls come back after the error box.
TEST_F(SettingsTest, AFailedNastavEnablesTheControlsAgain) {
  Form1->LoadProfile();
  InsideModal(*NastavFakt, [&] {
    // The showing has already written the numbering switch, so the file exists; making it
    // read-only only now lets only the Nastav write fail.
    MakeReadOnly(Sys());
    NastavFakt->Edit1->SetText(QStringLiteral("nové"));
    NastavFakt->Button2->click();
    EXPECT_FALSE(NastavFakt->Panel1->isVisible());
    EXPECT_TRUE(NastavFakt->Button1->isEnabled());
    EXPECT_TRUE(NastavFakt->Edit1->isEnabled());
    EXPECT_TRUE(NastavFakt->RadioButton2->isEnabled());
  });
  ASSERT_EQ(DialogService::Instance().Messages().size(), 1);
  EXPECT_TRUE(DialogService::Instance().Messages()[0].startsWith(QStringLiteral("Unable to write to ")));
  // The text typed before the failed write never reaches the main window.
  EXPECT_NE(Form1->HlavText, QStringLiteral("nové"));
}

// The check box and radio buttons show the shared record's numbering switch
// and preselected kind at each showing, whatever the last profile load left.
TEST_F(SettingsTest, TheChoiceShownIsTheSharedRecords) {
  const struct {
    const char* numbering;
    const char* kind;
    bool checked;
    // A pointer to member picks which radio button must be checked for each case.
    QRadioButton* TNastavFakt::*button;
  } cases[] = {
      {"A", "D", true, &TNastavFakt::RadioButton3},
      {"", "F", false, &TNastavFakt::RadioButton2},
      {"A", "", true, &TNastavFakt::RadioButton1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.numbering) + "|" + c.kind);
    // Set directly, with no profile load, so only the values shared with the main window can
    // explain what the window shows.
    Form1->Cislovanie = QString::fromLatin1(c.numbering);
    Form1->FirstBox = QString::fromLatin1(c.kind);
    InsideModal(*NastavFakt, [&] {
      EXPECT_EQ(NastavFakt->CheckBox1->isChecked(), c.checked);
      EXPECT_TRUE((NastavFakt->*c.button)->isChecked());
    });
  }
}

// Closing without "Nastav " puts the numbering and kind back, so the next
// showing does not write a cancelled numbering change.
TEST_F(SettingsTest, ClosingWithoutNastavPutsTheChoicesBack) {
  WriteBytes(Sys(), "[Cislovanie]\r\ncislo=N\r\n[First]\r\nFirstBox=F\r\n");
  Form1->LoadProfile();
  InsideModal(*NastavFakt, [&] {
    NastavFakt->CheckBox1->setChecked(true);
    NastavFakt->RadioButton1->setChecked(true);
    // Button1 closes without "Nastav ".
    NastavFakt->Button1->click();
  });
  EXPECT_FALSE(NastavFakt->CheckBox1->isChecked());
  EXPECT_TRUE(NastavFakt->RadioButton2->isChecked());
  // The next showing writes the numbering switch again from the restored N, which the read-back
  // confirms.
  InsideModal(*NastavFakt, [] {});
  EXPECT_EQ(TIniFile(Sys()).ReadString("Cislovanie", "cislo", ""), "N");
}

// Texts are refilled when the window shows and becomes active again, not at
// every paint: a repaint (a blinking cursor) keeps what is typed.
TEST_F(SettingsTest, TypedTextSurvivesRepaintsAndIsRefilledAtActivation) {
  Form1->HlavText = QStringLiteral("stored");
  InsideModal(*NastavFakt, [&] {
    QApplication::processEvents();  // the first activation comes first
    NastavFakt->Edit1->SetText(QStringLiteral("typed"));
    // The paint happens at once, so a refill tied to painting would overwrite "typed" here.
    NastavFakt->repaint();
    QApplication::processEvents();
    EXPECT_EQ(NastavFakt->Edit1->Text(), QStringLiteral("typed"));
    // Activation refills Edit1 from the main window's HlavText, replacing what was typed.
    NastavFakt->RunActivation();
    EXPECT_EQ(NastavFakt->Edit1->Text(), QStringLiteral("stored"));
  });
}

TEST_F(SettingsTest, RatesShowOnlyNonEmptyRatesAndCancelEmptiesTheEdits) {
  Form1->DPH1 = QStringLiteral("20");
  Form1->DPH2.clear();
  Form1->DPH3 = QStringLiteral("10");
  // With DPH2 empty, the activation must leave this edit as it was.
  SadzbyDPH->Edit2->SetText(QStringLiteral("as left"));
  InsideModal(*SadzbyDPH, [&] {
    SadzbyDPH->RunActivation();
    EXPECT_EQ(SadzbyDPH->Edit1->Text(), QStringLiteral("20"));
    EXPECT_EQ(SadzbyDPH->Edit2->Text(), QStringLiteral("as left"));
    EXPECT_EQ(SadzbyDPH->Edit3->Text(), QStringLiteral("10"));
    // Button2 cancels: it empties the edits and writes no file.
    SadzbyDPH->Button2->click();
  });
  EXPECT_EQ(SadzbyDPH->Edit2->Text(), QString());
  // A second fill again skips the empty rate, so Edit2 keeps the blank left by the cancel.
  SadzbyDPH->ShowRates();
  EXPECT_EQ(SadzbyDPH->Edit1->Text(), QStringLiteral("20"));
  EXPECT_EQ(SadzbyDPH->Edit2->Text(), QString());
  EXPECT_FALSE(std::filesystem::exists(Sys()));

  InsideModal(*SadzbyDPH, [&] {
    // The rate is stored as typed; nothing checks that it is a number.
    SadzbyDPH->Edit2->SetText(QStringLiteral("x,5"));
    SadzbyDPH->Button1->click();
  });
  // A save writes only the [DanPH] section, with all three rates.
  EXPECT_EQ(ReadBytes(Sys()), "[DanPH]\r\nDPH1=20\r\nDPH2=x,5\r\nDPH3=10\r\n");
  EXPECT_EQ(Form1->DPH2, QStringLiteral("x,5"));
}

TEST_F(SettingsTest, PrintFontWindowShowsTheDefaultThenAChosenFace) {
  Form1->LoadPrintFont();
  Form1->LoadPrintFont();  // after a change of data folder: "FontDialog1"
  Form37->Show();
  // With no stored font, the label shows this fixed default text.
  EXPECT_EQ(Form37->Label2->text(), QStringLiteral("Default nastavnie"));
  EXPECT_TRUE(Form37->Label3->text().startsWith(QStringLiteral("Pokiaľ sú problémy s tlačou")));

  // No font is queued in the dialog service, so the dialog reports a cancel; nothing is chosen and
  // nastav.cbi is not created.
  Form37->Button1->click();  // cancelled: nothing changes
  EXPECT_EQ(Form1->PrintFontChosen, 0);
  EXPECT_FALSE(std::filesystem::exists(Nastav()));

  for (const char* face : {"Courier", "DejaVu Sans"}) {
    SCOPED_TRACE(face);
    // The queued font has size 20, but only its family is taken, so the print font stays at 8
    // points.
    DialogService::Instance().setNextFont(QFont(QString::fromLatin1(face), 20));
    Form37->Button1->click();
    EXPECT_EQ(Form37->Label2->text(), QString::fromLatin1(face));
    // The main window points at the dialog's own font member, not at a separate font.
    EXPECT_EQ(Form1->PrintFont, &Form37->FontDialog1->Font);
    EXPECT_EQ(Form1->PrintFont->family(), QString::fromLatin1(face));
    EXPECT_EQ(Form1->PrintFont->pointSize(), 8);  // face only
    EXPECT_EQ(Form1->PrintFontChosen, 1);
    const int width = QFontMetrics(Form37->Label2->font()).horizontalAdvance(QString::fromLatin1(face));
    // The label is centred and then moved 10 pixels left; for example, a form 400 wide with text
    // 60 wide gives 200 - 30 - 10 = 160.
    EXPECT_EQ(Form37->Label2->x(), Form37->width() / 2 - width / 2 - 10);
    EXPECT_EQ(TIniFile(Nastav()).ReadString("Tlac", "Font", ""), face);
  }
  Form37->Close();
}

// "Zmeniť font" on a host where one family comes from two foundries: the
// dialog the user sees lists it once, and its plain name is stored.
TEST_F(SettingsTest, PrintFontChosenFromAFamilyOfTwoFoundriesIsStoredByItsPlainName) {
  SecondFoundryFont second;
  const QString family = QString::fromLatin1(SecondFoundryFont::kFamily);
  // The font database must list the family with a foundry tag, or the test proves nothing.
  ASSERT_TRUE(QFontDatabase::families().contains(family + QStringLiteral(" [TstA]")));
  Form1->LoadPrintFont();
  Form37->Show();
  DialogService& dialogs = DialogService::Instance();
  // With test mode off, the real FamilyFontDialog opens; the zero-delay timer runs inside its
  // modal event loop, once the dialog is showing.
  dialogs.SetTestMode(false);
  int listed = -1;
  QTimer::singleShot(0, [&] {
    QWidget* shown = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<FamilyFontDialog*>(shown);
    if (!dialog) {
      ADD_FAILURE() << "no font dialog";
      // Closing whatever is shown lets the click return, so the test fails instead of hanging.
      if (shown) shown->close();
      return;
    }
    // The family's entries, tagged with a foundry or not; the last is taken.
    auto* faces = dialog->findChild<QListWidget*>(QStringLiteral("FaceList"));
    listed = 0;
    for (int i = 0; i < faces->count(); ++i) {
      const QString name = faces->item(i)->text();
      // Both the plain name and tagged forms such as "name [TstA]" are counted; each match becomes
      // the current row, so the last one stays selected.
      if (name != family && !name.startsWith(family + QStringLiteral(" ["))) continue;
      ++listed;
      faces->setCurrentRow(i);
    }
    dialog->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
  });
  Form37->Button1->click();
  // Test mode is restored before the checks, so a failed expectation does not leave real dialogs
  // on for later tests.
  dialogs.SetTestMode(true);
  EXPECT_EQ(listed, 1) << "one entry for the family";
  EXPECT_EQ(Form37->Label2->text(), family);
  // The stored name carries no foundry tag.
  EXPECT_EQ(TIniFile(Nastav()).ReadString("Tlac", "Font", ""), SecondFoundryFont::kFamily);
  Form37->Close();
}

}  // namespace
