// TEdit: the typing limit holds for typing and pasting; a text the program
// sets is kept whole beyond it.
#include "Edit.h"
#include "ShownText.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(EditTest, AProgramTextLongerThanTheLimitIsKeptWholeAndCanOnlyShrink) {
  TEdit edit(nullptr, "Edit20");
  edit.SetMaxLength(18);
  const QString iban = "SK3112000000198742637541";  // 24 characters
  edit.SetProgramText(iban);
  EXPECT_EQ(edit.Text(), iban);
  edit.show();
  edit.setFocus();
  edit.setCursorPosition(4);
  QTest::keyClick(&edit, Qt::Key_X);  // no room: refused
  EXPECT_EQ(edit.Text(), iban);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.Text(), "SK312000000198742637541");
  EXPECT_EQ(edit.cursorPosition(), 3);
  QTest::keyClick(&edit, Qt::Key_1);  // still past the limit: no room either
  EXPECT_EQ(edit.Text(), "SK312000000198742637541");
}

TEST(EditTest, TypingAndPastingStopAtTheLimit) {
  TEdit edit(nullptr, "Edit4");
  edit.SetMaxLength(6);
  edit.show();
  edit.setFocus();
  QTest::keyClicks(&edit, "0100123");
  EXPECT_EQ(edit.Text(), "010012");
  edit.clear();
  QTest::keyClicks(&edit, "01");
  QApplication::clipboard()->setText("9876543");
  edit.paste();  // what fits of the paste stays
  EXPECT_EQ(edit.Text(), "019876");
  EXPECT_EQ(edit.cursorPosition(), 6);
}

TEST(EditTest, AnEditWithoutLimitTakesLongTexts) {
  TEdit edit;
  edit.show();
  const QString longText(300, QChar('a'));
  QTest::keyClicks(&edit, longText);
  EXPECT_EQ(edit.Text(), longText);
}

}  // namespace

// A text of megabytes stays whole in the edit while the line edit holds only
// what it can show; typing inside keeps it, replacing the end replaces it.
TEST(EditTest, AHugeProgramTextIsKeptWholeButOnlyItsBeginningIsHeld) {
  const QString huge = QString(3'000'000, QLatin1Char('a')) + QStringLiteral("koniec");
  TEdit edit(nullptr, "Edit2");
  edit.SetMaxLength(30);
  edit.SetProgramText(huge);
  EXPECT_TRUE(edit.text() == huge);
  EXPECT_LE(edit.QLineEdit::text().size(), kMostCharactersShown);
  edit.show();
  edit.setFocus();

  edit.setCursorPosition(0);
  QTest::keyClick(&edit, Qt::Key_Delete);
  EXPECT_TRUE(edit.text() == huge.mid(1));

  edit.selectAll();
  QTest::keyClicks(&edit, "Novy");
  EXPECT_EQ(edit.text(), QStringLiteral("Novy"));

  edit.SetProgramText(huge);
  edit.clear();
  EXPECT_EQ(edit.text(), QString());
  edit.SetProgramText(huge);
  edit.setText(QStringLiteral("iný"));
  EXPECT_EQ(edit.text(), QStringLiteral("iný"));
}
