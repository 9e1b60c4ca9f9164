/*
 * Tests of the edit that has a drop-down calculator, and of the month calendar. The popup's keys
 * are found by their object names and pressed either by clicks or by key events sent to the popup
 * itself; the display is a label that is also found by name. The tests fix that only "=" (or
 * Return) writes the result into the edit and closes the popup, that Escape closes it and leaves
 * the edit as it was, and that an error keeps the popup open. They also cover the edit's number
 * validator, focus by Tab, and the calendar's date setting.
 */
#include "CalcEdit.h"
#include "MonthCalendar.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QValidator>

#include <gtest/gtest.h>

namespace {

void Click(TCalcEdit& edit, const char* key) {
  auto* button = edit.calculatorPopup()->findChild<QPushButton*>(QString::fromLatin1(key));
  // An ASSERT in this helper returns only from Click; the failure is recorded, but the calling
  // test carries on.
  ASSERT_NE(button, nullptr) << key;
  button->click();
}

QString Display(TCalcEdit& edit) { return edit.calculatorPopup()->findChild<QLabel*>("CalcDisplay")->text(); }

TEST(CalcEdit, ResultOfTheDropDownLandsInTheEdit) {
  TCalcEdit edit;
  edit.show();
  edit.setText(QStringLiteral("12,5"));
  edit.dropDownButton()->click();
  ASSERT_TRUE(edit.calculatorPopup()->isVisible());
  // The calculator starts from the edit's text, decimal comma included.
  EXPECT_EQ(Display(edit), QStringLiteral("12,5"));
  Click(edit, "CalcKeyMultiply");
  Click(edit, "CalcKey4");
  // After an operator, the display shows the second number being typed, not the first one.
  EXPECT_EQ(Display(edit), QStringLiteral("4"));
  EXPECT_EQ(edit.text(), QStringLiteral("12,5"));  // nothing lands before "="
  Click(edit, "CalcKeyEquals");
  // 12,5 * 4 gives 50, written back with no decimal part.
  EXPECT_EQ(edit.text(), QStringLiteral("50"));
  EXPECT_FALSE(edit.calculatorPopup()->isVisible());
}

TEST(CalcEdit, KeyboardDrivesTheCalculatorAndEscapeKeepsTheEdit) {
  TCalcEdit edit;
  edit.show();
  edit.setText(QStringLiteral("7"));
  edit.showCalculator();
  // The keys go to the popup, not to the line edit; Key_Comma acts as the decimal separator.
  for (int key : {Qt::Key_Plus, Qt::Key_1, Qt::Key_Comma, Qt::Key_5}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(edit.calculatorPopup(), &press);
  }
  EXPECT_EQ(Display(edit), QStringLiteral("1,5"));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(edit.calculatorPopup(), &escape);
  EXPECT_FALSE(edit.calculatorPopup()->isVisible());
  EXPECT_EQ(edit.text(), QStringLiteral("7"));

  edit.showCalculator();  // starts afresh from the edit's value
  // Return acts as "=". Because the popup restarted from 7, the 1,5 typed earlier is gone: 7 / 2
  // gives 3,5.
  for (int key : {Qt::Key_Slash, Qt::Key_2, Qt::Key_Return}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(edit.calculatorPopup(), &press);
  }
  EXPECT_EQ(edit.text(), QStringLiteral("3,5"));
}

TEST(CalcEdit, ErrorStaysOnTheDisplayAndTheEditKeepsItsValue) {
  TCalcEdit edit;
  edit.show();
  edit.setText(QStringLiteral("9"));
  edit.showCalculator();
  Click(edit, "CalcKeyDivide");
  Click(edit, "CalcKey0");
  Click(edit, "CalcKeyEquals");
  // Dividing by zero puts the error text on the display instead of a number.
  EXPECT_EQ(Display(edit), QString::fromLatin1(Calculator::ErrorText()));
  EXPECT_TRUE(edit.calculatorPopup()->isVisible());
  EXPECT_EQ(edit.text(), QStringLiteral("9"));
  // Clear leaves the error state and resets the display to "0".
  Click(edit, "CalcKeyClear");
  EXPECT_EQ(Display(edit), QStringLiteral("0"));
}

TEST(CalcEdit, EditAcceptsOnlyNumbers) {
  TCalcEdit edit;
  const QValidator* validator = edit.lineEdit()->validator();
  ASSERT_NE(validator, nullptr);
  // The check only rules out Invalid, so a text the validator calls Intermediate, such as the
  // empty one, also passes.
  for (const char* text : {"12,5", "-3", "1.5", ""}) {
    QString s = QString::fromLatin1(text);
    int pos = 0;
    EXPECT_NE(validator->validate(s, pos), QValidator::Invalid) << text;
  }
  for (const char* text : {"12a", "1,2,3", "--1"}) {
    QString s = QString::fromLatin1(text);
    int pos = 0;
    EXPECT_EQ(validator->validate(s, pos), QValidator::Invalid) << text;
  }
}

TEST(CalcEdit, TabbingIntoTheEditDoesNotSelectTheValue) {
  TCalcEdit edit;
  edit.show();
  edit.setText(QStringLiteral("125"));
  // QLineEdit normally selects all of its text when it gets focus by Tab; sending the event
  // straight to the inner line edit checks that this edit does not.
  QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(edit.lineEdit(), &focusIn);
  EXPECT_FALSE(edit.lineEdit()->hasSelectedText());
}

TEST(MonthCalendar, ShowsTheInitialDateItWasGiven) {
  TMonthCalendar calendar;
  calendar.setDate(QDate(2005, 1, 12));
  EXPECT_EQ(calendar.date(), QDate(2005, 1, 12));
  EXPECT_EQ(calendar.yearShown(), 2005);
  EXPECT_EQ(calendar.monthShown(), 1);
  calendar.setDate(QDate());  // an invalid date changes nothing
  EXPECT_EQ(calendar.date(), QDate(2005, 1, 12));
}

}  // namespace
