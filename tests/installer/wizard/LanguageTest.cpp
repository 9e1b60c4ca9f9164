// setup's language choice: the [LG] flags decide between the language list
// and the question page at once; the list's "Ok" and Enter apply the chosen
// language; each language's texts, and the first page's cut title.
#include "QtText.h"
#include "WizardTestSupport.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

using namespace wizardtest;

// A second-layout window (install.dat beside setup) over the given [LG] section.
void StartWith(const SetupTestDrive& drive, std::optional<TForm1>& form, const std::string& lg,
               const std::string& extra = "") {
  // setup.exe holds only an image here; the script from Script(extra, lg) is followed by 400 ';'
  // bytes, and Start then builds the window over what lies in setup/.
  drive.Put("setup/setup.exe", "an image");
  drive.Put("setup/install.dat", Script(extra, lg) + std::string(400, ';'));
  Start(form);
}

// Rows come back in display order, so comparing with an expected QStringList checks both the names
// and their order; no rows gives an empty list, which the cases take to mean the question page.
QStringList ListItems(const TForm1& form) {
  QStringList items;
  for (int i = 0; i < form.ListBox1->count(); ++i) items << form.ListBox1->item(i)->text();
  return items;
}

// A flag counts only when its value is exactly "1": "SK= 1" and "SK=2" count as unset, so "SK=2,
// CZ=1" goes straight to Czech, and "SK=1, CZ=01, EN=1 " goes to Slovak. No flag set, or no [LG]
// at all, means English. Two or more flags show the list instead: English first, then Slovensky,
// then Česky, even for a section that names SK before EN.
TEST(LanguageTest, TheFlagsDecideBetweenTheListAndTheQuestion) {
  struct Case {
    const char* lg;
    QStringList list;  // empty: the question page at once
    // The codes follow the flags: "1" Slovak, "2" Czech, "3" English; the code stays "" while the
    // list waits for a choice.
    const char* langCode;
    const char* button3;
  } cases[] = {
      {"[LG]\r\nSK=1\r\nCZ=0\r\nEN=0\r\n", {}, "1", "Áno"},
      {"[LG]\r\nCZ=1\r\n", {}, "2", "Ano"},
      {"[LG]\r\nEN=1\r\n", {}, "3", "Yes"},
      {"", {}, "3", "Yes"},
      {"[LG]\r\nSK=0\r\nCZ=0\r\nEN=0\r\n", {}, "3", "Yes"},
      {"[LG]\r\nSK=2\r\nCZ=0\r\nEN=0\r\n", {}, "3", "Yes"},
      {"[LG]\r\nSK=2\r\nCZ=1\r\n", {}, "2", "Ano"},
      {"[LG]\r\nSK= 1\r\nCZ=1\r\n", {}, "2", "Ano"},
      {"[LG]\r\nSK=1\r\nCZ=01\r\nEN=1 \r\n", {}, "1", "Áno"},
      {"[LG]\r\nSK=\r\nCZ=\r\nEN=\r\n", {}, "3", "Yes"},
      {"[LG]\r\nSK=1\r\nCZ=1\r\n", {"Slovensky", "Česky"}, "", "Áno"},
      {"[LG]\r\nEN=1\r\nCZ=1\r\n", {"English", "Česky"}, "", "Áno"},
      {"[LG]\r\nSK=1\r\nCZ=1\r\nEN=1\r\n", {"English", "Slovensky", "Česky"}, "", "Áno"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lg);
    // Each case gets a fresh drive, dialog mode and window, so no case sees an earlier case's
    // files, boxes or page.
    SetupTestDrive drive;
    ScopedDialogTestMode dialogs;
    std::optional<TForm1> form;
    StartWith(drive, form, c.lg);
    ASSERT_FALSE(form->Ended());
    EXPECT_EQ(ListItems(*form), c.list);
    // Panel10 holds the list and Panel3 the question; Label11 shows with the question page only,
    // never over the list.
    EXPECT_EQ(form->Panel10->isVisibleTo(&*form), !c.list.isEmpty());
    EXPECT_EQ(form->Panel3->isVisibleTo(&*form), c.list.isEmpty());
    EXPECT_EQ(form->Label11->isVisibleTo(&*form), c.list.isEmpty());
    EXPECT_EQ(form->LangCode, c.langCode);
    // While the list shows, Button3 already carries the Slovak text, as the last three cases
    // expect.
    EXPECT_EQ(form->Button3->text(), QString::fromUtf8(c.button3));
    EXPECT_TRUE(Boxes().isEmpty());
  }
}

// Sends only a key press, with no release, and delivers it at once through sendEvent rather than
// through the event loop; text is what the key would type: "\r" for Enter, "a" for A.
void Press(QWidget* target, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
}

TEST(LanguageTest, TheListAppliesTheSelectedLanguageOnOkOrEnterOnly) {
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  std::optional<TForm1> form;
  StartWith(drive, form, "[LG]\r\nSK=1\r\nCZ=1\r\nEN=1\r\n");
  // With no current row and no selection, neither the Ok button (Button16) nor Enter may pick a
  // language, so the list stays and LangCode stays empty.
  form->ListBox1->setCurrentRow(-1);
  form->ListBox1->clearSelection();
  form->Button16->click();
  Press(form->ListBox1, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(form->Panel10->isVisibleTo(&*form)) << "nothing selected: nothing happens";
  EXPECT_EQ(form->LangCode, "");

  form->ListBox1->setCurrentRow(2);  // "Česky"
  Press(form->ListBox1, Qt::Key_A, QStringLiteral("a"));
  EXPECT_TRUE(form->Panel10->isVisibleTo(&*form)) << "a key other than Enter does nothing";
  Press(form->ListBox1, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_FALSE(form->Panel10->isVisibleTo(&*form));
  EXPECT_TRUE(form->Panel3->isVisibleTo(&*form));
  EXPECT_EQ(form->LangCode, "2");
  // LangFlags keeps one flag per language in the order Slovak, Czech, English, matching codes 1 to
  // 3; choosing Czech leaves only index 1 set.
  EXPECT_FALSE(form->LangFlags[0]);
  EXPECT_TRUE(form->LangFlags[1]);
  EXPECT_FALSE(form->LangFlags[2]);
  EXPECT_EQ(form->Button4->text(), "Ne");
  // Once the question shows, the credit label sits 30 pixels from the left and 80 above the
  // window's bottom edge.
  EXPECT_EQ(form->Label11->pos(), QPoint(30, form->height() - 80));
  EXPECT_TRUE(form->Label11->isVisibleTo(&*form));

  // A second window on the same drive and optional: with SK and EN set, the list holds English and
  // Slovensky, and the Ok click alone applies row 0.
  StartWith(drive, form, "[LG]\r\nSK=1\r\nEN=1\r\n");
  form->ListBox1->setCurrentRow(0);  // "English"
  form->Button16->click();
  EXPECT_EQ(form->LangCode, "3");
  EXPECT_TRUE(form->LangFlags[2]);
  EXPECT_EQ(form->Button4->text(), "No");
}

TEST(LanguageTest, EachLanguageSetsItsTexts) {
  struct Case {
    const char* lg;
    const char* control;  // a control's objectName, or a field
    const char* text;     // UTF-8
  } cases[] = {
      {"SK", "GroupBox3", "  Sprievodca inštaláciou softwaru  "},
      {"SK", "Label14", "Pre inštaláciu  je málo miesta. Vyžaduje sa:"},
      {"SK", "Label29", "Rozbaľujem inštalačný súbor:"},
      {"SK", "Button9", "Ukočiť inštaláciu"},
      {"SK", "Button11", "Ukončiť inštaláciu"},
      {"SK", "MsgFailed", "Inštalácia sa nepodarila!"},
      {"SK", "MsgDone", "Inštalácia bola úspešná!"},
      {"SK", "Label11", "Tento inštalačný balík bol vytvorený programom Durnell [www.durnell.sk]"},
      {"CZ", "Label8", "Aktuálne nastavený adresář pro tento software je:"},
      {"CZ", "Label17", "Spracovávam instalační soubor - načítavají se subory..."},
      {"CZ", "Button9", "Ukočit instalaci"},
      {"CZ", "MsgDirFail", "Nepodařilo se vytvořit adresář"},
      {"CZ", "Label11", "Tenhle instalační balík byl vytvořen programem Durnell [www.durnell.sk]"},
      {"EN", "Label8", "Set directory for this software is"},
      {"EN", "Button11", "Cancel"},
      {"EN", "Label31", "Loading installed files..."},
      {"EN", "MsgFailed", "Instalation failed!"},
      {"EN", "MsgTempFail", "Temp directory doesnt exist and failed to create one"},
      {"EN", "MsgDone", "Setup completed successfully"},
      {"EN", "Label11", "This instalation package was created by program Durnell"},
      {"EN", "BitBtn1", "Cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lg) + " " + c.control);
    SetupTestDrive drive;
    ScopedDialogTestMode dialogs;
    std::optional<TForm1> form;
    // Only one flag is set, so the language applies at start-up and no list shows.
    StartWith(drive, form, std::string("[LG]\r\n") + c.lg + "=1\r\n");
    const std::string field = c.control;
    QString shown;
    // The Msg names are fields of the form, not controls, so they are read directly; every other
    // name is looked up by objectName as a group box title, a label text or a button text. A name
    // that matches nothing leaves shown empty, and the comparison fails.
    if (field == "MsgFailed") shown = ToQString(form->MsgFailed);
    if (field == "MsgDirFail") shown = ToQString(form->MsgDirFail);
    if (field == "MsgTempFail") shown = ToQString(form->MsgTempFail);
    if (field == "MsgDone") shown = ToQString(form->MsgDone);
    if (auto* box = form->findChild<QGroupBox*>(c.control)) shown = box->title();
    if (auto* label = form->findChild<QLabel*>(c.control)) shown = label->text();
    if (auto* button = form->findChild<QAbstractButton*>(c.control)) shown = button->text();
    EXPECT_EQ(shown, QString::fromUtf8(c.text));
    // For the credit label, the form also keeps the same text in CreditText.
    if (field == "Label11") {
      EXPECT_EQ(ToQString(form->CreditText), shown);
    }
  }
}

// The 51-character title is cut to its first 30, "Bravik Tarvisk V. 1.3 - faktur", on both title
// labels, and the 80-character description is cut to 60 on Label19.
TEST(LanguageTest, TheFirstPageCutsTheTitleAndTheDescription) {
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  std::optional<TForm1> form;
  const std::string title = "Bravik Tarvisk V. 1.3 - fakturacia pre zivnostnikov";
  const std::string text(80, 'n');
  drive.Put("setup/setup.exe", "an image");
  // Replace swaps the default script's MenoTitul and NText lines for the long ones before
  // install.dat is written.
  drive.Put("setup/install.dat", Replace(Replace(Script(), "MenoTitul=Bravik Tarvisk", "MenoTitul=" + title),
                                         "NText=Fakt\xFAry a doklady", "NText=" + text) +
                                     std::string(400, ';'));
  Start(form);
  EXPECT_EQ(form->Label3->text().toStdString(), title.substr(0, 30));
  EXPECT_EQ(form->Label7->text().toStdString(), title.substr(0, 30));
  EXPECT_EQ(form->Label19->text().toStdString(), text.substr(0, 60));
}

TEST(LanguageTest, TheHiddenControlsEndOrSetTheirFlag) {
  for (const int control : {0, 1}) {
    SetupTestDrive drive;
    ScopedDialogTestMode dialogs;
    std::optional<TForm1> form;
    // This is the first layout, so start-up already writes install.dat to temp, as the assertion
    // checks before either control is used.
    PutPackage(drive, Pack(Input('0')), '0', false);
    Start(form);
    ASSERT_TRUE(drive.Exists("temp/install.dat"));
    if (control == 0) {
      form->Button2->click();
    } else {
      // A bare left press at (2,2) inside Panel12, with no release, is enough to end.
      QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(form->Panel12, &press);
    }
    EXPECT_TRUE(form->Ended());
    EXPECT_FALSE(drive.Exists("temp/install.dat"));
    EXPECT_FALSE(drive.Exists("temp/data.cab.datt"));
  }
  // A separate window: BitBtn1 only records that it was pressed and leaves the installer running.
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  std::optional<TForm1> form;
  StartWith(drive, form, "");
  form->BitBtn1->click();
  EXPECT_TRUE(form->BitBtn1Pressed);
  EXPECT_FALSE(form->Ended());
}

TEST(LanguageTest, NieDeletesTheTemporaryFilesAndEnds) {
  SetupTestDrive drive;
  ScopedDialogTestMode dialogs;
  std::optional<TForm1> form;
  // Mode 2 in the first layout: at the question both install.dat and data.cab.datt exist in temp,
  // and Button4 must remove both as it ends.
  PutPackage(drive, Pack(Input('2')), '2', false);
  Start(form);
  form->Button4->click();
  EXPECT_TRUE(form->Ended());
  EXPECT_FALSE(drive.Exists("temp/install.dat"));
  EXPECT_FALSE(drive.Exists("temp/data.cab.datt"));
}

}  // namespace
