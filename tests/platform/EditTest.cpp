// TEdit: the typing limit holds for typing and pasting; a text the program
// sets is kept whole beyond it.
#include "Edit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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
// its beginning; typing inside keeps it, replacing it all replaces it.
TEST(EditTest, AHugeProgramTextIsKeptWholeButOnlyItsBeginningIsHeld) {
  const QString huge = QString(3'000'000, QLatin1Char('a')) + QStringLiteral("koniec");
  TEdit edit(nullptr, "Edit2");
  edit.SetMaxLength(30);
  edit.SetProgramText(huge);
  EXPECT_TRUE(edit.text() == huge);
  EXPECT_EQ(edit.QLineEdit::text().size(), kMostCharactersHeld);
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

namespace {

// A text of the given length whose characters differ from their neighbours.
QString Varied(qsizetype length) {
  QString text;
  while (text.size() < length) text += QStringLiteral("Dlhá poznámka č. 7; ");
  return text.left(length);
}

// The line edit holds every text up to the platform edit's own limit, shows
// it from its start, and typing at the end of what it holds appends there;
// the rest of a longer text stays after it.
TEST(EditTest, AProgramTextIsHeldWholeUpToTheLimitAndTypingAtTheEndKeepsTheRest) {
  for (qsizetype length :
       {qsizetype{600}, qsizetype{700}, kMostCharactersHeld, kMostCharactersHeld + 7'233}) {
    SCOPED_TRACE(length);
    const QString text = Varied(length);
    TEdit edit(nullptr, "Edit10");
    edit.SetProgramText(text);
    const qsizetype held = std::min(length, kMostCharactersHeld);
    EXPECT_EQ(edit.QLineEdit::text().size(), held);
    EXPECT_EQ(edit.cursorPosition(), 0);
    edit.show();
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, " OK");
    EXPECT_TRUE(edit.text() == text.left(held) + QStringLiteral(" OK") + text.mid(held));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_TRUE(edit.text() == text.left(held) + QStringLiteral(" O") + text.mid(held));
  }
}

// Of a text longer than the line edit holds, the rest goes only with a
// selection the user replaces or deletes that reaches the end of the part
// held; undoing that brings the rest back.
TEST(EditTest, TheRestOfALongTextGoesOnlyWithASelectionReachingTheEndOfTheHeldPart) {
  const QString text = Varied(kMostCharactersHeld + 1'000);
  const QString held = text.left(kMostCharactersHeld);
  const QString rest = text.mid(kMostCharactersHeld);
  const int middle = static_cast<int>(kMostCharactersHeld / 2);
  struct Case {
    const char* name;
    std::function<void(TEdit&)> steps;
    QString expected;
  };
  const Case cases[] = {
      {"select all and type",
       [](TEdit& e) {
         e.selectAll();
         QTest::keyClicks(&e, "Novy");
       },
       QStringLiteral("Novy")},
      {"shift end and delete from the middle",
       [&](TEdit& e) {
         e.setCursorPosition(middle);
         QTest::keyClick(&e, Qt::Key_End, Qt::ShiftModifier);
         QTest::keyClick(&e, Qt::Key_Delete);
       },
       text.left(middle)},
      {"a selection in the middle replaced",
       [&](TEdit& e) {
         e.setSelection(middle, 10);
         QTest::keyClicks(&e, "x");
       },
       text.left(middle) + QStringLiteral("x") + text.mid(middle + 10)},
      {"backspace at the end",
       [](TEdit& e) {
         QTest::keyClick(&e, Qt::Key_End);
         QTest::keyClick(&e, Qt::Key_Backspace);
       },
       held.chopped(1) + rest},
      {"select all, type, undo",
       [](TEdit& e) {
         e.selectAll();
         QTest::keyClicks(&e, "Novy");
         QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier);
       },
       text},
      {"the user deletes every held character",
       [](TEdit& e) {
         e.setSelection(0, static_cast<int>(kMostCharactersHeld) - 1);
         QTest::keyClick(&e, Qt::Key_Delete);
         QTest::keyClick(&e, Qt::Key_End);
         QTest::keyClick(&e, Qt::Key_Backspace);
       },
       rest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TEdit edit(nullptr, "Edit1");
    edit.SetProgramText(text);
    edit.show();
    edit.setFocus();
    c.steps(edit);
    EXPECT_TRUE(edit.text() == c.expected) << edit.text().size() << " characters for " << c.expected.size();
  }
}

}  // namespace
