/*
 * Tests of the dialog service and the widgets around it. The fixture holds the service singleton
 * and a scoped test mode, in which message boxes, save dialogs and font dialogs take queued
 * answers instead of showing anything, and what was shown is logged. Tests of the dialogs a user
 * sees turn test mode off and queue a zero-delay timer before the modal call. That timer fires
 * inside the modal loop, finds the active modal widget, drives it and closes it; test mode is then
 * turned back on. Further tests cover the family-only font dialog and its plain names, cp1250 text
 * conversion, the cp1250 typing filter of TEdit, and the tiled form backgrounds.
 */
#include "Application.h"
#include "DialogService.h"
#include "Edit.h"
#include "FamilyFontDialog.h"
#include "FontDialog.h"
#include "FormBackground.h"
#include "FormBase.h"
#include "QtText.h"
#include "SecondFoundryFont.h"
#include "ShownText.h"
#include "WindowDriving.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class DialogServiceTest : public ::testing::Test {
 protected:
  // A reference to the process-wide singleton: every test works on the same service.
  DialogService& dialogs_ = DialogService::Instance();
  // The scoped mode keeps test mode on for the whole test; DialogServiceLog below expects it to be
  // off again outside such a scope.
  ScopedDialogTestMode testMode_;
};

TEST_F(DialogServiceTest, MessageBoxesTakeQueuedAnswersElseTheirFirstButton) {
  // The application title becomes the name of each logged message box, which is checked on the
  // third entry.
  TApplication::SetTitle("Bravik Tarvisk V. 1.3");
  dialogs_.setNextAnswer(mrNo);
  // A queued answer is used once; the next box, with nothing queued, gets its first button, Yes
  // for YesNo.
  EXPECT_EQ(dialogs_.MessageBox("Zmazať?", "Pozor", TMsgButtons::YesNo), mrNo);
  EXPECT_EQ(dialogs_.MessageBox("Zmazať?", "Pozor", TMsgButtons::YesNo), mrYes);
  ShowMessage("Hotovo");
  // Three entries: two boxes and ShowMessage.
  ASSERT_EQ(dialogs_.Log().size(), 3u);
  EXPECT_EQ(dialogs_.Log()[2].name, "Bravik Tarvisk V. 1.3");
  EXPECT_EQ(dialogs_.Messages(), (QStringList{"Zmazať?", "Zmazať?", "Hotovo"}));
}

// A message naming a stored value of megabytes (a damaged file) shows the
// beginning of that line in the box the user sees; short lines stay whole and
// the message itself is not changed.
TEST_F(DialogServiceTest, ShownMessageBoxCutsOnlyItsOverLongLines) {
  // 5 * 1024 * 1024 characters, far more than a box can show.
  const QString longName(5 * 1024 * 1024, QLatin1Char('A'));
  const QString text =
      QStringLiteral("Nastavenie pre ") + longName + QStringLiteral(" bolo zapísané!\nĎalší riadok");
  QString shown;
  // Test mode off makes the service show a real QMessageBox. The zero-delay timer fires only after
  // the modal loop has started, so it reads the box that is shown.
  dialogs_.SetTestMode(false);
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      ADD_FAILURE() << "no message box shown";
      return;
    }
    shown = box->text();
    box->accept();
  });
  dialogs_.MessageBox(text, "Tarvisk", TMsgButtons::Ok);
  // Test mode is turned back on before any ASSERT, because a failing ASSERT returns from the test
  // and would otherwise leave it off for the later tests.
  dialogs_.SetTestMode(true);
  const QStringList lines = shown.split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 2);
  EXPECT_LE(lines[0].size(), kMostCharactersShown + 1);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Nastavenie pre AAA")));
  EXPECT_EQ(lines[1], QStringLiteral("Ďalší riadok"));
  // ShownLines leaves short lines exactly as they are.
  EXPECT_EQ(ShownLines(QStringLiteral("krátka\nspráva")), QStringLiteral("krátka\nspráva"));
}

// A running program shows windows for hours; only a test keeps what was shown.
TEST(DialogServiceLog, IsKeptOnlyInTestMode) {
  DialogService& dialogs = DialogService::Instance();
  // A plain TEST has no scoped mode, so outside test mode nothing should be logged.
  ASSERT_FALSE(dialogs.TestMode());
  dialogs.Reset();
  TFormBase form;
  form.setObjectName("Form");
  dialogs.Show(form);
  form.Close();
  EXPECT_TRUE(dialogs.Log().empty());
  {
    ScopedDialogTestMode testMode;
    dialogs.Show(form);
    form.Close();
    // Only the Show made inside the scope is logged.
    EXPECT_EQ(dialogs.Log().size(), 1u);
  }
}

TEST_F(DialogServiceTest, SaveDialogAnswersQueuedNameAddsExtensionAndCancels) {
  TSaveDialogOptions options;
  options.defaultExt = "htm";
  QString name = "unchanged";
  dialogs_.setNextFileName("/tmp/faktura");
  // defaultExt is added to a queued name that has no extension.
  ASSERT_TRUE(dialogs_.ExecuteSaveDialog(nullptr, options, name));
  EXPECT_EQ(name, "/tmp/faktura.htm");
  dialogs_.setNextFileName("/tmp/faktura.html");
  ASSERT_TRUE(dialogs_.ExecuteSaveDialog(nullptr, options, name));
  // A name that already has an extension keeps it and does not get ".htm" appended.
  EXPECT_EQ(name, "/tmp/faktura.html");
  name = "unchanged";
  // With no queued name the dialog cancels, returns false and leaves name as it was.
  EXPECT_FALSE(dialogs_.ExecuteSaveDialog(nullptr, options, name));  // nothing queued: Cancel
  EXPECT_EQ(name, "unchanged");
}

TEST_F(DialogServiceTest, FontDialogChangesOnlyTheFaceOfItsOwnFontObject) {
  TFontDialog dialog(nullptr, "FontDialog1");
  dialog.Font = QFont("MS Sans Serif");
  dialog.Font.setPointSize(8);
  // Reading through a pointer to the member shows that Execute changed that same font object; only
  // its family changes, while size 8 and no bold survive, unlike the chosen 20 pt bold font.
  const QFont* printFont = &dialog.Font;  // others hold the object itself
  QFont chosen("Arial");
  chosen.setPointSize(20);
  chosen.setBold(true);
  dialogs_.setNextFont(chosen);
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(printFont->family(), "Arial");
  EXPECT_EQ(printFont->pointSize(), 8);
  EXPECT_FALSE(printFont->bold());
  // No font is queued now, so Execute cancels and leaves the face that was chosen before.
  EXPECT_FALSE(dialog.Execute());  // Cancel leaves it
  EXPECT_EQ(printFont->family(), "Arial");
}

// Runs the font dialog a user sees (test mode off), with steps inside its
// loop; whatever the steps leave open is cancelled.
bool RunShownFontDialog(QFont& font, const std::function<void(FamilyFontDialog&)>& steps) {
  DialogService& dialogs = DialogService::Instance();
  // With test mode off the real dialog runs, and the timer queued next drives it from inside its
  // modal loop.
  dialogs.SetTestMode(false);
  QTimer::singleShot(0, [&] {
    QWidget* shown = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<FamilyFontDialog*>(shown);
    if (!dialog) {
      ADD_FAILURE() << "not the family-only dialog: " << (shown ? shown->metaObject()->className() : "none");
      // Another modal widget is closed so that ExecuteFontDialog returns instead of waiting.
      if (shown) shown->close();
      return;
    }
    steps(*dialog);
    // Rejecting a dialog that is still open makes the call return false.
    if (dialog->isVisible()) dialog->reject();
  });
  const bool chosen = dialogs.ExecuteFontDialog(nullptr, font);
  dialogs.SetTestMode(true);
  return chosen;
}

QStringList Texts(const QList<QPushButton*>& buttons) {
  QStringList texts;
  for (const QPushButton* button : buttons) texts << button->text();
  return texts;
}

TEST_F(DialogServiceTest, ShownFontDialogOffersFaceNamesOnlyInSlovakAndChangesOnlyTheFace) {
  // The face names are the host's families after PlainFamilyNames; two or more are needed so that
  // choosing the last face is a real change.
  const QStringList families = FamilyFontDialog::PlainFamilyNames(QFontDatabase::families());
  ASSERT_GE(families.size(), 2);
  QFont font(families.first());
  font.setPointSize(8);
  // Size and bold are set so the test can show that only the family changes.
  font.setBold(true);
  const bool chosen = RunShownFontDialog(font, [&](FamilyFontDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Písmo"));
    // Nothing to choose but the face: no size, style or effect controls.
    EXPECT_TRUE(dialog.findChildren<QComboBox*>().isEmpty());
    EXPECT_TRUE(dialog.findChildren<QAbstractSpinBox*>().isEmpty());
    EXPECT_TRUE(dialog.findChildren<QCheckBox*>().isEmpty());
    EXPECT_TRUE(dialog.findChildren<QLineEdit*>().isEmpty());
    EXPECT_EQ(Texts(dialog.findChildren<QPushButton*>()),
              (QStringList{QStringLiteral("OK"), QStringLiteral("Zrušiť"), QStringLiteral("Použiť")}));
    auto* faces = dialog.findChild<QListWidget*>(QStringLiteral("FaceList"));
    ASSERT_NE(faces, nullptr);
    // The list holds exactly the plain names, one per family.
    ASSERT_EQ(faces->count(), families.size());
    EXPECT_EQ(dialog.Family(), families.first()) << "the starting face is selected";

    faces->setCurrentRow(static_cast<int>(families.size()) - 1);
    // Choosing a row updates the Sample label's font at once, before OK.
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Sample"))->font().family(), families.last());
    dialog.findChild<QPushButton*>(QStringLiteral("ApplyButton"))->click();
    EXPECT_TRUE(dialog.isVisible()) << "Použiť does nothing";
    // Apply neither closes the dialog nor touches the caller's font.
    EXPECT_EQ(font.family(), families.first());
    dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
  });
  EXPECT_TRUE(chosen);
  EXPECT_EQ(font.family(), families.last());
  EXPECT_EQ(font.pointSize(), 8);
  EXPECT_TRUE(font.bold());
}

TEST(FamilyFontDialogNames, DropTheFoundryTagAndRepeats) {
  struct Case {
    QStringList families;
    QStringList plain;
  };
  // From these cases: a last bracket group after a space is dropped, even with a space inside as
  // in "[URW ]", and a name that repeats an earlier one after this is dropped too. Brackets that
  // make up the whole name, follow a letter directly, or are followed by more text stay.
  const Case cases[] = {
      {{"C059 [UKWN]", "C059 [urw]", "D050000L", "D050000L [URW ]", "DejaVu Sans"},
       {"C059", "D050000L", "DejaVu Sans"}},
      // Brackets that are no foundry tag stay.
      {{"[Symbols]", "Nimbus[1]", "Nimbus [1] Mono"}, {"[Symbols]", "Nimbus[1]", "Nimbus [1] Mono"}},
      // The tag is the last bracket: one in the name stays.
      {{"Nimbus [1] [URW]"}, {"Nimbus [1]"}},
      {{}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FamilyFontDialog::PlainFamilyNames(c.families), c.plain) << c.families.join('|').toStdString();
}

TEST_F(DialogServiceTest, ShownFontDialogListsAFamilyOfTwoFoundriesOnceAndChoosesItsPlainName) {
  // second must stay alive while the dialog runs; the ASSERT checks that the database lists its
  // family with a foundry tag.
  SecondFoundryFont second;
  const QString family = QString::fromLatin1(SecondFoundryFont::kFamily);
  ASSERT_TRUE(QFontDatabase::families().contains(family + QStringLiteral(" [TstA]")));
  // A tagged name an earlier choice stored starts on its family.
  QFont font(family + QStringLiteral(" [TstA]"));
  const bool chosen = RunShownFontDialog(font, [&](FamilyFontDialog& dialog) {
    auto* faces = dialog.findChild<QListWidget*>(QStringLiteral("FaceList"));
    QStringList shown;
    for (int i = 0; i < faces->count(); ++i) shown << faces->item(i)->text();
    // The family is listed only once, and no entry keeps a trailing tag.
    EXPECT_EQ(shown.count(family), 1) << shown.join('|').toStdString();
    for (const QString& name : shown) EXPECT_FALSE(name.endsWith(QLatin1Char(']'))) << name.toStdString();
    EXPECT_EQ(dialog.Family(), family);
    dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
  });
  EXPECT_TRUE(chosen);
  // The chosen font gets the plain family, not the tagged name it started with.
  EXPECT_EQ(font.family(), family);
}

TEST_F(DialogServiceTest, ShownFontDialogStartingOnAFaceTheHostLacksNeedsAChoiceAndCancelKeepsTheFont) {
  // A family the host does not have: the dialog starts with no selection, and OK stays disabled
  // and does nothing until a row is chosen.
  QFont font(QStringLiteral("FontDialog1"));
  const bool chosen = RunShownFontDialog(font, [&](FamilyFontDialog& dialog) {
    EXPECT_EQ(dialog.Family(), QString());
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OkButton"));
    EXPECT_FALSE(ok->isEnabled());
    ok->click();
    EXPECT_TRUE(dialog.isVisible());
    dialog.findChild<QListWidget*>(QStringLiteral("FaceList"))->setCurrentRow(0);
    EXPECT_TRUE(ok->isEnabled());
    dialog.findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
  });
  // Cancel returns false and leaves the starting family in place.
  EXPECT_FALSE(chosen);
  EXPECT_EQ(font.family(), QStringLiteral("FontDialog1"));
}

TEST(QtTextTest, SlovakLettersRoundTripAndForeignOnesBecomeQuestionMarks) {
  const QString slovak = QString::fromUtf8("Daňový doklad – Šťastný €");
  EXPECT_TRUE(CanEncodeCp1250(slovak));
  const std::string bytes = ToCp1250(slovak);
  // Each of these characters is one byte in cp1250, so the byte count equals the UTF-16 length.
  EXPECT_EQ(bytes.size(), static_cast<size_t>(slovak.size()));
  EXPECT_EQ(ToQString(bytes), slovak);
  EXPECT_EQ(static_cast<unsigned char>(ToCp1250(QString::fromUtf8("č"))[0]), 0xE8);
  EXPECT_FALSE(CanEncodeCp1250(QString::fromUtf8("smørrebrød")));
  EXPECT_EQ(ToCp1250(QString::fromUtf8("ø😀")), "??");
}

TEST(EditTest, TypingAcceptsCp1250CharactersOnly) {
  TEdit edit(nullptr, "Edit1");
  TypeKeys(edit, QString::fromUtf8("Žilina"));
  // A character cp1250 lacks is refused when typed, and the ô typed next is still accepted.
  TypeKeys(edit, QString::fromUtf8("ø"));
  TypeKeys(edit, QString::fromUtf8("ô"));
  EXPECT_EQ(edit.text(), QString::fromUtf8("Žilinaô"));
  edit.setCursorPosition(1);
  // Inserted at position 1, the paste keeps "–€x" and drops the two characters cp1250 lacks; the
  // cursor ends at 1 + 3 = 4.
  edit.insert(QString::fromUtf8("ø–€😀x"));  // a paste keeps what cp1250 holds
  EXPECT_EQ(edit.text(), QString::fromUtf8("Ž–€xilinaô"));
  EXPECT_EQ(edit.cursorPosition(), 4);
  edit.SetMaxLength(3);
  edit.clear();
  // After SetMaxLength(3), typing stops at three characters.
  QTest::keyClicks(&edit, "12345");
  EXPECT_EQ(edit.text(), "123");
}

TEST(FormBackgroundTest, PictureIsTiledOver800By600AndTheBrushIsReset) {
  QPixmap tile(16, 16);
  tile.fill(QColor(200, 10, 10));
  // The canvas is bigger than 800 by 600, so the test can see where the tiling stops: (799, 599)
  // is the last painted pixel, and (800, 300) and (300, 600) lie just outside.
  QImage canvas(900, 700, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  {
    QPainter painter(&canvas);
    PaintTiledBackground(painter, tile);
    // After painting, the painter's brush is back to NoBrush.
    EXPECT_EQ(painter.brush().style(), Qt::NoBrush);
  }
  EXPECT_EQ(canvas.pixelColor(0, 0), QColor(200, 10, 10));
  EXPECT_EQ(canvas.pixelColor(799, 599), QColor(200, 10, 10));
  EXPECT_EQ(canvas.pixelColor(800, 300), QColor(Qt::white));
  EXPECT_EQ(canvas.pixelColor(300, 600), QColor(Qt::white));
}

TEST(FormBackgroundTest, EmptyPictureLeavesCanvasAndGroupBoxAlone) {
  QImage canvas(50, 50, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  {
    QPainter painter(&canvas);
    // A null pixmap paints nothing at all.
    PaintTiledBackground(painter, QPixmap());
  }
  EXPECT_EQ(canvas.pixelColor(10, 10), QColor(Qt::white));
  QGroupBox box;
  ApplyBackgroundBrush(box, QPixmap());
  // With an empty picture, the group box is not set to fill its background.
  EXPECT_FALSE(box.autoFillBackground());
  QPixmap tile(8, 8);
  tile.fill(Qt::green);
  ApplyBackgroundBrush(box, tile);
  EXPECT_TRUE(box.autoFillBackground());
  // The same cache key shows that the window brush uses the given pixmap as its texture.
  EXPECT_EQ(box.palette().brush(QPalette::Window).texture().cacheKey(), tile.cacheKey());
}

}  // namespace
