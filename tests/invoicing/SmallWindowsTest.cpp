// The small windows: the error box, the calendar, the calculator, the terms
// of use and the manual.
#include "AppWindowsFixture.h"
#include "CalcEdit.h"
#include "DialogService.h"
#include "MonthCalendar.h"
#include "editor/Unit3.h"
#include "main/Unit1.h"
#include "small/Unit10.h"
#include "small/Unit12.h"
#include "small/Unit15.h"
#include "small/Unit19.h"
#include "small/Unit7.h"
#include "small/Unit8.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using SmallWindowsTest = AppWindowsFixture;

struct ErrorCase {
  int code;
  int left;
  const char* message;
};

const ErrorCase kErrorCases[] = {
    {0, 70, "Faktúra musí mať číslo...!"},
    {1, 67, "Faktúrovaná suma je 0,- Sk...!"},
    {2, 67, "Meno firmy musí byť zadané...!"},
    {3, 67, "Emailová adresa nie je úplná...!"},
    {4, 6, "Poradové číslo faktúry, číslo faktúry, meno \ndodávateľa, alebo suma je prázdna...!"},
};

TEST_F(SmallWindowsTest, ErrorBoxShowsTheMessageOfItsCodeAndResetsTheCode) {
  for (const ErrorCase& c : kErrorCases) {
    SCOPED_TRACE(c.code);
    ErrorBoxCode = c.code;
    QString shown;
    int left = -1, codeWhileShown = -1;
    DialogService::Instance().setNextModalDriver([&](TFormBase&) {
      shown = Form7->Label1->text();
      left = Form7->Label1->x();
      codeWhileShown = ErrorBoxCode;
      Form7->Button1->click();
    });
    Form7->ShowModal();
    EXPECT_EQ(shown, QString::fromUtf8(c.message));
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(Form7->Label1->y(), 80);
    EXPECT_EQ(codeWhileShown, 0);
    EXPECT_EQ(ErrorBoxCode, 0);
    EXPECT_FALSE(Form7->isVisible());
  }
}

// Each message, at its left edge, ends inside the 300 pixels of the box.
TEST_F(SmallWindowsTest, ErrorMessagesFitTheBox) {
  for (const ErrorCase& c : kErrorCases) {
    const QFontMetrics metrics(Form7->Label1->font());
    for (const QString& line : QString::fromUtf8(c.message).split(QLatin1Char('\n'))) {
      SCOPED_TRACE(line.toStdString());
      EXPECT_LE(c.left + metrics.horizontalAdvance(line), Form7->ClientWidth());
    }
  }
}

TEST_F(SmallWindowsTest, AnOpenErrorBoxKeepsItsMessageWhenActivatedAgain) {
  ErrorBoxCode = 2;
  Form7->Show();
  ASSERT_TRUE(Form7->isVisible());
  EXPECT_EQ(Form7->Label1->text(), QString::fromUtf8(kErrorCases[2].message));
  // The user clicks the window behind it and then the box again: the code is
  // 0 by now, yet the box keeps the message it was shown with.
  Form1->Show();
  Form7->RunActivation();
  EXPECT_EQ(Form7->Label1->text(), QString::fromUtf8(kErrorCases[2].message));
  EXPECT_EQ(Form7->Label1->x(), 67);

  // A caller showing the open box again chooses anew.
  ErrorBoxCode = 4;
  Form7->Show();
  EXPECT_EQ(Form7->Label1->text(), QString::fromUtf8(kErrorCases[4].message));
  EXPECT_EQ(Form7->Label1->x(), 6);
  Form7->Button1->click();
  EXPECT_FALSE(Form7->isVisible());
}

TEST_F(SmallWindowsTest, ErrorBoxWithAnUnknownCodeShowsNothingAndKeepsTheCode) {
  ErrorBoxCode = 9;
  Form7->Show();
  EXPECT_TRUE(Form7->Label1->text().isEmpty());
  EXPECT_EQ(ErrorBoxCode, 9);
  Form7->Close();
  ErrorBoxCode = 0;
}

TEST_F(SmallWindowsTest, CalendarOpensOnTwelfthJanuary2005) {
  auto* calendar = Form8->findChild<TMonthCalendar*>(QStringLiteral("MonthCalendar1"));
  ASSERT_NE(calendar, nullptr);
  Form8->Show();
  EXPECT_EQ(calendar->date(), QDate(2005, 1, 12));
  EXPECT_EQ(calendar->monthShown(), 1);
  EXPECT_EQ(calendar->yearShown(), 2005);
  EXPECT_EQ(Form8->Caption(), QStringLiteral("Kalendár"));
  Form8->Close();
}

// All six week rows of a month fit the window, and the month is named in
// Slovak.
TEST_F(SmallWindowsTest, CalendarShowsAWholeMonthInSlovak) {
  TMonthCalendar* calendar = Form8->MonthCalendar1;
  EXPECT_EQ(calendar->geometry(), QRect(0, 0, Form8->ClientWidth(), Form8->ClientHeight()));
  const QSize needed = calendar->minimumSizeHint();
  EXPECT_LE(needed.width(), calendar->width());
  EXPECT_LE(needed.height(), calendar->height());
  auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  ASSERT_NE(month, nullptr);
  EXPECT_EQ(month->text(), QStringLiteral("január"));
}

TEST_F(SmallWindowsTest, CalculatorWindowComputesAndKeepsItsValueBetweenShowings) {
  auto* calc = Form12->findChild<TCalcEdit*>(QStringLiteral("RxCalcEdit1"));
  ASSERT_NE(calc, nullptr);
  Form12->Show();
  calc->setText(QStringLiteral("12,5"));
  calc->dropDownButton()->click();
  for (const char* key : {"CalcKeyMultiply", "CalcKey4", "CalcKeyEquals"})
    calc->calculatorPopup()->findChild<QPushButton*>(QString::fromLatin1(key))->click();
  EXPECT_EQ(calc->text(), QStringLiteral("50"));
  Form12->Close();
  Form12->Show();
  EXPECT_EQ(calc->text(), QStringLiteral("50"));
  Form12->Close();
}

TEST_F(SmallWindowsTest, TermsAreEditableAndKeptTheManualIsReadOnly) {
  auto* terms = Form10->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
  auto* manual = Form19->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
  ASSERT_NE(terms, nullptr);
  ASSERT_NE(manual, nullptr);
  EXPECT_FALSE(terms->isReadOnly());
  EXPECT_TRUE(manual->isReadOnly());

  DialogService::Instance().setNextModalDriver([&](TFormBase&) {
    terms->appendPlainText(QStringLiteral("poznámka"));
    Form10->Button1->click();
  });
  Form1->Licencia2Click();
  EXPECT_FALSE(Form10->isVisible());
  EXPECT_TRUE(terms->toPlainText().endsWith(QStringLiteral("poznámka")));

  DialogService::Instance().setNextModalDriver([&](TFormBase&) { Form19->Button1->click(); });
  Form1->Manul1Click();
  EXPECT_FALSE(Form19->isVisible());
  const auto& log = DialogService::Instance().Log();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2].name, QStringLiteral("Form10"));
  EXPECT_EQ(log.back().name, QStringLiteral("Form19"));
}

TEST_F(SmallWindowsTest, TheManualCoversEveryMenuCommand) {
  const QString manual = Form19->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
  int commands = 0;
  for (QAction* action : Form1->findChildren<QAction*>()) {
    if (action->isSeparator() || action->menu() || action->text().isEmpty()) continue;
    const QString caption = action->text().remove(QLatin1Char('&')).trimmed();
    EXPECT_TRUE(manual.contains(caption)) << caption.toStdString();
    ++commands;
  }
  EXPECT_GE(commands, 20);
}

// Captions, client areas and title-bar buttons: the manual and the VAT check
// window can be minimised, the others offer the system menu only.
TEST_F(SmallWindowsTest, FramesCaptionsAndTitleBarButtons) {
  struct Frame {
    TFormBase* form;
    const char* caption;
    int width, height;
    bool minimize;
  } frames[] = {
      {Form7, "Chyba...!", 300, 151, false},  {Form10, "Licencia", 536, 294, false},
      {Form12, "Kalkulačka", 151, 26, false}, {Form19, "Manuál", 536, 349, true},
      {Form8, "Kalendár", 189, 153, false},   {KontrolaDPH, "Kontrola DPH", 372, 297, true},
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.caption);
    EXPECT_EQ(f.form->Caption(), QString::fromUtf8(f.caption));
    EXPECT_EQ(f.form->ClientWidth(), f.width);
    EXPECT_EQ(f.form->ClientHeight(), f.height);
    const Qt::WindowFlags flags = f.form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), f.minimize);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  }
}

TEST_F(SmallWindowsTest, ErrorBoxHasTheColourOfMenus) {
  // A menu colour of its own, so it cannot pass for the default window colour.
  const QPalette original = QApplication::palette("QMenu");
  QPalette menus = original;
  menus.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
  QApplication::setPalette(menus, "QMenu");
  TForm7 box;
  QApplication::setPalette(original, "QMenu");
  EXPECT_EQ(box.palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
}

// Nothing in the program opens the VAT check window; shown, it holds only its
// placeholder text and "Ok" closes it. (Its caption is checked with the
// other windows' frames.)
TEST_F(SmallWindowsTest, VatCheckWindowShowsItsPlaceholderAndOkClosesIt) {
  EXPECT_EQ(KontrolaDPH->Label1->text(), QStringLiteral("Label1"));
  EXPECT_FALSE(KontrolaDPH->isVisible());
  KontrolaDPH->Show();
  KontrolaDPH->Button1->click();
  EXPECT_FALSE(KontrolaDPH->isVisible());
}

}  // namespace
