// Focus and title bar of every Tarvisk window under the platform's rules
// (TFormBase): each showing puts the focus on the window's active control,
// else on the first control in tab order, and shows it; a question shown
// over a window (an in-window question panel or a message box) takes the
// keys while it shows; Tab leaves a grid except the editor's item grid; the
// title bar has the buttons the window's description gives.
#include "AppWindowsFixture.h"
#include "DialogService.h"
#include "DirectoryListBox.h"
#include "Edit.h"
#include "EveryWindow.h"
#include "FormBase.h"
#include "StringGrid.h"
#include "backup/Unit40.h"
#include "bank/Unit42.h"
#include "editor/ItemGrid.h"
#include "editor/Unit3.h"
#include "lists/Unit17.h"
#include "main/Unit1.h"
#include "received/Unit29.h"
#include "settings/NastavFakt.h"
#include "small/Unit8.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace everywindow;

// One received invoice, as the list reads it.
const char kReceived[] =
    "[Poradie]\r\nIDFakt=1\r\n\r\n[1]\r\nPoradCislo=1\r\nCisloFakt=F-100\r\n"
    "DodavatelNF=Alfa\r\nCenaBezDPH=100\r\nDPH=19\r\nSpolu=119\r\n\r\n";

class WindowFocusTest : public AppWindowsFixture {
 protected:
  void SetUp() override {
    AppWindowsFixture::SetUp();
    Form1->Show();
    Settle();
  }
};

// The control each showing puts the focus on ("" where no control takes
// it): the first in tab order, or the window's active control (Form41:
// "Zrušiť", so one Enter right after it opens empties nothing).
const std::map<std::string, std::string> kFocusAtShowing = {
    {"Form1", "ToolButton1"},
    {"Form3", "ComboBox1"},
    {"Form4", "Edit1"},
    {"Form5", "Edit1"},
    {"Form6", ""},
    {"Form7", "Button1"},
    {"Form8", "qt_calendar_calendarview"},
    {"Form9", "StringGrid1"},
    {"Form10", "Memo1"},
    {"Form11", "Button1"},
    {"Form12", "CalcEditText"},
    {"Form13", "Button1"},  // "Zaevidovať"
    {"Form14", ""},
    {"Form16", "StringGrid1"},
    {"Form17", "StringGrid1"},
    {"Form19", "Memo1"},
    {"Form34", ""},
    {"Form35", ""},
    {"Form36", ""},
    {"Form37", "Button1"},
    {"Form38", "DirectoryListBox1"},
    {"Form39", "DirectoryListBox1"},
    {"Form40", "DirectoryListBox1"},
    {"Form41", "Button2"},
    {"Form42", "StringGrid1"},
    {"ExportRTF", "StringGrid1"},
    {"FaktUcty", "Edit1"},
    {"FormVPD", "Edit1"},
    {"HladajAdresu", "StringGrid1"},
    {"HladajFirmu", "Edit1"},
    {"KontrolaDPH", "Button1"},
    {"NastavFakt", "Edit1"},
    {"PrijNovejFakt", "ComboBox1"},
    {"SadzbyDPH", "Edit1"},
    {"UctyPrehlad", "StringGrid1"},
    {"VsetkyPrijate", "StringGrid1"},
    {"VyberOdberatel", "StringGrid1"},
    {"VyhFakt", "StringGrid1"},
    {"VyhPrijFakt", "StringGrid1"},
    {"VyhladajFakturu", "Edit1"},
    {"VyhlPrij", "Edit1"},
};

bool StopsTab(const QWidget* control, const TFormBase& window) {
  return control->window() == &window && control->isVisible() && control->isEnabled() &&
         (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !control->focusProxy();
}

std::vector<QWidget*> TabOrder(TFormBase& window) {
  std::vector<QWidget*> order;
  for (QWidget* control = window.nextInFocusChain(); control && control != &window;
       control = control->nextInFocusChain())
    if (StopsTab(control, window)) order.push_back(control);
  return order;
}

// Whether the control draws itself otherwise while it has the focus: the
// focus frame (or the highlight the style gives a focused control).
bool DrawsItsFocus(QWidget& control) {
  const QImage focused = control.grab().toImage();
  control.clearFocus();
  const QImage plain = control.grab().toImage();
  control.setFocus(Qt::OtherFocusReason);
  return focused != plain;
}

// Closes a shown window the way a user does: a click on its closing button
// (which takes the focus with the click), else from another control.
void CloseByClick(TFormBase& shown) {
  static const std::set<QString> closing = {QStringLiteral("Zatvoriť"), QStringLiteral("Zrušiť"),
                                            QStringLiteral("Ok"), QStringLiteral("Zatvor"),
                                            QStringLiteral("Zrušiť evidenciu")};
  for (QPushButton* button : shown.findChildren<QPushButton*>()) {
    if (!StopsTab(button, shown) || !closing.count(button->text())) continue;
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
    if (!shown.isVisible()) return;
  }
  const auto order = TabOrder(shown);
  if (!order.empty()) order.back()->setFocus(Qt::MouseFocusReason);
  shown.Close();
}

TEST_F(WindowFocusTest, EachShowingPutsTheFocusOnTheActiveOrFirstControlAndShowsIt) {
  // First showing: the user clicks around and closes with a button.
  ForEachWindow([](TFormBase& shown) {
    if (&shown != Form1) CloseByClick(shown);
  });
  std::set<std::string> checked;
  const auto visited = ForEachWindow([&](TFormBase& shown) {
    const std::string name = NameOf(shown);
    checked.insert(name);
    const auto expected = kFocusAtShowing.find(name);
    ASSERT_NE(expected, kFocusAtShowing.end()) << name << " is not in the table";
    QWidget* focused = shown.focusWidget();
    ASSERT_EQ(focused ? NameOf(*focused) : std::string(), expected->second) << "in " << name;
    if (!focused || &shown == Form1) return;  // the main window is not the active one here
    const std::string where = name + " / " + expected->second;
    // Under a window manager the activation comes through the event queue.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&shown, 2000)) << where;
    EXPECT_TRUE(focused->isVisible() && focused->isEnabled()) << where;
    EXPECT_TRUE(focused->hasFocus()) << where;
    EXPECT_TRUE(DrawsItsFocus(*focused)) << where << ": no focus frame";
  });
  EXPECT_EQ(visited.size(), kLongLived + kOnDemand.size());
  EXPECT_EQ(checked.size(), kFocusAtShowing.size());
}

// The title bar's buttons as each window's description gives them; every
// other window has the close box only.
enum class TitleButtons { CloseOnly, MinimizeAndClose, None, Default };
const std::map<std::string, TitleButtons> kTitleButtons = {
    {"Form1", TitleButtons::MinimizeAndClose},   {"Form3", TitleButtons::MinimizeAndClose},
    {"FormVPD", TitleButtons::MinimizeAndClose}, {"VyhPrijFakt", TitleButtons::MinimizeAndClose},
    {"Form19", TitleButtons::MinimizeAndClose},  {"KontrolaDPH", TitleButtons::MinimizeAndClose},
    {"NastavFakt", TitleButtons::None},          {"Form41", TitleButtons::None},
};

TEST_F(WindowFocusTest, EachTitleBarHasItsButtonsAndAWindowWithoutMinimizeBoxStaysUp) {
  const auto visited = ForEachWindow([&](TFormBase& shown) {
    const std::string name = NameOf(shown);
    const auto given = kTitleButtons.find(name);
    const TitleButtons buttons = given == kTitleButtons.end() ? TitleButtons::CloseOnly : given->second;
    const Qt::WindowFlags flags = shown.windowFlags();
    // Customized: the window system shows the buttons asked for, not its own set.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << name;
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), buttons != TitleButtons::None) << name;
    EXPECT_EQ(bool(flags & Qt::WindowSystemMenuHint), buttons != TitleButtons::None) << name;
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), buttons == TitleButtons::MinimizeAndClose) << name;
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << name;
    // A window manager that draws a minimize button on every window (openbox)
    // cannot minimize one that has none.
    shown.setWindowState(shown.windowState() | Qt::WindowMinimized);
    Settle();
    EXPECT_EQ(shown.isMinimized(), buttons == TitleButtons::MinimizeAndClose) << name;
    shown.setWindowState(shown.windowState() & ~Qt::WindowMinimized);
    Settle();
  });
  EXPECT_EQ(visited.size(), kLongLived + kOnDemand.size());
}

// The editor is modal and has a minimize box: minimized, it takes the whole
// program down (the main window under it takes no click), and bringing back
// the main window or the editor brings all back, the editor on top and
// active. The calendar opened beside the editor has no minimize box and
// goes down and comes back with them.
TEST_F(WindowFocusTest, AMinimizedEditorTakesTheProgramDownAndComesBackWithIt) {
  for (const bool byMainWindow : {true, false}) {
    SCOPED_TRACE(byMainWindow ? "the main window restored" : "the editor restored");
    Inside(
        "Form3", [] { Form1->Vystavi1Click(); },
        [&](TFormBase& editor) {
          EXPECT_TRUE(QTest::qWaitForWindowActive(&editor, 2000));
          Form3->SpeedButton2->click();  // "Kalendár"
          Settle();
          ASSERT_TRUE(Form8->isVisible());
          editor.setWindowState(editor.windowState() | Qt::WindowMinimized);
          Settle();
          for (QWidget* window :
               {static_cast<QWidget*>(Form1), static_cast<QWidget*>(&editor), static_cast<QWidget*>(Form8)})
            EXPECT_TRUE(window->isMinimized()) << NameOf(*window);
          QWidget& restored = byMainWindow ? static_cast<QWidget&>(*Form1) : editor;
          restored.setWindowState(restored.windowState() & ~Qt::WindowMinimized);
          Settle();
          for (QWidget* window :
               {static_cast<QWidget*>(Form1), static_cast<QWidget*>(&editor), static_cast<QWidget*>(Form8)})
            EXPECT_FALSE(window->isMinimized()) << NameOf(*window);
          EXPECT_TRUE(QTest::qWaitForWindowActive(&editor, 2000));
          Form8->Close();
        });
  }
}

// Tab in a grid goes to the next control; in the editor's item grid it goes
// to the next cell.
TEST_F(WindowFocusTest, TabLeavesEveryGridButTheEditorsItemGrid) {
  int grids = 0;
  ForEachWindow([&](TFormBase& shown) {
    if (&shown != Form1) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&shown, 2000)) << NameOf(shown);
    }
    for (TStringGrid* grid : shown.findChildren<TStringGrid*>()) {
      if (!StopsTab(grid, shown)) continue;
      ++grids;
      const std::string where = NameOf(shown) + " / " + NameOf(*grid);
      grid->setFocus(Qt::OtherFocusReason);
      if (auto* items = qobject_cast<ItemGrid*>(grid)) {
        items->SetCurrentCell(0, 1);
        Settle();
        QWidget* cell = QApplication::focusWidget();
        ASSERT_NE(cell, nullptr) << where;
        QTest::keyClick(cell, Qt::Key_Tab);
        Settle();
        EXPECT_EQ(items->Col(), 1) << where;
        EXPECT_TRUE(grid->isAncestorOf(QApplication::focusWidget()) || grid->hasFocus()) << where;
        continue;
      }
      // The next stop after the grid (the grid itself when it is the only one).
      const auto order = TabOrder(shown);
      const auto at = std::find(order.begin(), order.end(), grid);
      ASSERT_NE(at, order.end()) << where;
      QWidget* next = std::next(at) == order.end() ? order.front() : *std::next(at);
      QTest::keyClick(grid, Qt::Key_Tab);
      Settle();
      EXPECT_EQ(QApplication::focusWidget(), next) << where;
    }
  });
  EXPECT_GE(grids, 12);
}

// "Banky": Tab from the grid reaches "Zatvoriť", and Enter there closes.
TEST_F(WindowFocusTest, TabFromTheBankGridReachesTheCloseButton) {
  Inside(
      "Form42", [] { Form1->Banky1Click(); },
      [](TFormBase& shown) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown, 2000));
        Form42->StringGrid1->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(Form42->StringGrid1, Qt::Key_Tab);
        Settle();
        ASSERT_EQ(QApplication::focusWidget(), Form42->Button1);
        QTest::keyClick(Form42->Button1, Qt::Key_Return);
        Settle();
        EXPECT_FALSE(shown.isVisible());
      });
}

// A question panel shown over a window: how the window is opened, how the
// question is asked, the panel and the button that takes the focus, a
// control under the panel that a click reaches, and the panel's "no" (its
// only button where it just tells).
struct Question {
  std::string window;
  std::function<void()> open;
  std::function<void(TFormBase&)> ask;
  std::function<QWidget*()> panel;
  std::function<QPushButton*()> answer;
  std::function<QWidget*()> under;
  std::function<QPushButton*()> no;
};

std::vector<Question> Questions() {
  return {
      {"Form17", [] { Form1->Vetkyvydan2Click(); },
       [](TFormBase&) {
         Form17->StringGrid1->setFocus(Qt::OtherFocusReason);
         Form17->StringGrid1->SetRow(1);
         Form17->SpeedButton3->click();  // "Zmazať faktúru", a bar button that takes no focus
       },
       [] { return Form17->Panel1; }, [] { return Form17->Button3; },  // "Nie"
       [] { return Form17->StringGrid1->viewport(); }, [] { return Form17->Button3; }},
      {"VsetkyPrijate", [] { Form1->Vetkyprijat1Click(); },
       [](TFormBase&) {
         VsetkyPrijate->StringGrid1->setFocus(Qt::OtherFocusReason);
         VsetkyPrijate->StringGrid1->SetRow(1);
         VsetkyPrijate->SpeedButton1->click();
       },
       [] { return VsetkyPrijate->Panel1; }, [] { return VsetkyPrijate->Button2; },  // "Nie"
       [] { return VsetkyPrijate->StringGrid1->viewport(); }, [] { return VsetkyPrijate->Button2; }},
      {"NastavFakt", [] { Form1->Faktry2Click(); },
       [](TFormBase&) {
         NastavFakt->Button2->setFocus(Qt::OtherFocusReason);
         QTest::keyClick(NastavFakt->Button2, Qt::Key_Return);  // "Nastav " from the keyboard
       },
       [] { return NastavFakt->Panel1; }, [] { return NastavFakt->Button3; },  // "Zatvoriť"
       [] { return NastavFakt->Edit1; }, [] { return NastavFakt->Button3; }},
      {"Form40", [] { Form1->Otvorirok1Click(); },
       [](TFormBase&) {
         Form40->Button1->setFocus(Qt::OtherFocusReason);
         QTest::keyClick(Form40->Button1, Qt::Key_Return);
       },
       [] { return Form40->Panel1; }, [] { return Form40->Button3; },              // "Obnoviť"
       [] { return Form40->DirectoryListBox1; }, [] { return Form40->Button4; }},  // "Zrušiť"
  };
}

TEST_F(WindowFocusTest, AQuestionPanelTakesTheKeysWhileItShows) {
  WriteBytes(DataFile("vydane_fakt.cbi"), "[A1]\r\nOdberatelMeno=A\r\n\r\n[B2]\r\nOdberatelMeno=B\r\n\r\n");
  WriteBytes(DataFile("prijate_fakt.cbi"), kReceived);
  const std::string issued = ReadBytes(DataFile("vydane_fakt.cbi"));
  const std::string received = ReadBytes(DataFile("prijate_fakt.cbi"));
  for (const Question& question : Questions()) {
    Inside(question.window, question.open, [&](TFormBase& shown) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&shown, 2000)) << question.window;
      question.ask(shown);
      Settle();
      QWidget* panel = question.panel();
      QPushButton* answer = question.answer();
      ASSERT_TRUE(panel->isVisible()) << question.window;
      ASSERT_EQ(QApplication::focusWidget(), answer) << question.window;
      EXPECT_TRUE(DrawsItsFocus(*answer)) << question.window;
      // A click on the window under the question leaves the keys with it.
      QWidget* under = question.under();
      QTest::mouseClick(under, Qt::LeftButton, {}, QPoint(under->width() / 2, 8));
      Settle();
      EXPECT_TRUE(panel->isAncestorOf(QApplication::focusWidget())) << question.window;
      // Enter, pressed and released, answers the question and nothing else.
      int answered = 0;
      QObject::connect(answer, &QPushButton::clicked, [&answered] { ++answered; });
      const size_t logged = DialogService::Instance().Log().size();
      QWidget* keys = QApplication::focusWidget();
      ASSERT_NE(keys, nullptr) << question.window;
      QTest::keyPress(keys, Qt::Key_Return);
      if (QWidget* after = QApplication::focusWidget()) QTest::keyRelease(after, Qt::Key_Return);
      Settle();
      EXPECT_EQ(answered, 1) << question.window;
      const auto& log = DialogService::Instance().Log();
      for (size_t i = logged; i < log.size(); ++i)
        EXPECT_EQ(log[i].kind, DialogService::Kind::Message)
            << question.window << " opened " << log[i].name.toStdString();
      if (panel->isVisible() || !shown.isVisible()) return;  // "Obnoviť" restores and closes
      // The focus goes back to a control of the window that takes it.
      QWidget* back = QApplication::focusWidget();
      ASSERT_NE(back, nullptr) << question.window;
      EXPECT_TRUE(StopsTab(back, shown)) << question.window << " / " << NameOf(*back);
    });
  }
  EXPECT_EQ(ReadBytes(DataFile("vydane_fakt.cbi")), issued) << "nothing was erased";
  EXPECT_EQ(ReadBytes(DataFile("prijate_fakt.cbi")), received) << "nothing was erased";
}

// Escape answers each question panel as its "no" does (and nothing else):
// the window stays open, the panel goes, no box or window opens, nothing is
// erased or restored.
TEST_F(WindowFocusTest, EscapeAnswersEveryQuestionPanelAsItsNo) {
  WriteBytes(DataFile("vydane_fakt.cbi"), "[A1]\r\nOdberatelMeno=A\r\n\r\n[B2]\r\nOdberatelMeno=B\r\n\r\n");
  WriteBytes(DataFile("prijate_fakt.cbi"), kReceived);
  const std::string issued = ReadBytes(DataFile("vydane_fakt.cbi"));
  const std::string received = ReadBytes(DataFile("prijate_fakt.cbi"));
  for (const Question& question : Questions()) {
    Inside(question.window, question.open, [&](TFormBase& shown) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&shown, 2000)) << question.window;
      question.ask(shown);
      Settle();
      ASSERT_TRUE(question.panel()->isVisible()) << question.window;
      int noes = 0, answers = 0;
      QObject::connect(question.no(), &QPushButton::clicked, [&noes] { ++noes; });
      if (question.answer() != question.no())
        QObject::connect(question.answer(), &QPushButton::clicked, [&answers] { ++answers; });
      const size_t logged = DialogService::Instance().Log().size();
      QWidget* keys = QApplication::focusWidget();
      ASSERT_NE(keys, nullptr) << question.window;
      QTest::keyClick(keys, Qt::Key_Escape);
      Settle();
      EXPECT_EQ(noes, 1) << question.window;
      EXPECT_EQ(answers, 0) << question.window;
      EXPECT_FALSE(question.panel()->isVisible()) << question.window;
      EXPECT_TRUE(shown.isVisible()) << question.window;
      EXPECT_EQ(DialogService::Instance().Log().size(), logged) << question.window;
    });
  }
  EXPECT_EQ(ReadBytes(DataFile("vydane_fakt.cbi")), issued) << "nothing was erased";
  EXPECT_EQ(ReadBytes(DataFile("prijate_fakt.cbi")), received) << "nothing was erased";
}

// "Obnoviť" by Enter, then the question's "Zrušiť" (by Tab and Enter, or by
// Escape): the focus goes back to "Obnoviť", which the question had locked.
TEST_F(WindowFocusTest, TheFocusGoesBackToTheButtonThatAskedTheQuestion) {
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Tab and Enter");
    Inside(
        "Form40", [] { Form1->Otvorirok1Click(); },
        [&](TFormBase& shown) {
          EXPECT_TRUE(QTest::qWaitForWindowActive(&shown, 2000));
          Form40->Button1->setFocus(Qt::TabFocusReason);
          QTest::keyClick(Form40->Button1, Qt::Key_Return);
          Settle();
          ASSERT_EQ(QApplication::focusWidget(), Form40->Button3);
          if (escape) {
            QTest::keyClick(Form40->Button3, Qt::Key_Escape);
          } else {
            QTest::keyClick(Form40->Button3, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), Form40->Button4);
            QTest::keyClick(Form40->Button4, Qt::Key_Return);
          }
          Settle();
          EXPECT_FALSE(Form40->Panel1->isVisible());
          EXPECT_EQ(QApplication::focusWidget(), Form40->Button1);
        });
  }
}

// A message box over a list: Enter answers it, and the release of that Enter,
// which reaches the list once the box has closed, opens nothing there.
TEST_F(WindowFocusTest, EnterAnswersAMessageBoxAndItsReleaseOpensNothingUnderIt) {
  WriteBytes(DataFile("vydane_fakt.cbi"), "[A1]\r\nOdberatelMeno=A\r\n\r\n");
  WriteBytes(DataFile("prijate_fakt.cbi"), kReceived);
  const std::vector<std::pair<std::string, std::function<void()>>> lists = {
      {"Form17", [] { Form1->Vetkyvydan2Click(); }}, {"VsetkyPrijate", [] { Form1->Vetkyprijat1Click(); }}};
  for (const auto& [name, open] : lists) {
    Inside(name, open, [&](TFormBase& shown) {
      auto* grid = shown.findChild<TStringGrid*>(QStringLiteral("StringGrid1"));
      grid->setFocus(Qt::OtherFocusReason);
      grid->SetRow(1);
      Settle();
      // A real box: the test answers it with the keyboard.
      DialogService::Instance().SetTestMode(false);
      bool boxShown = false;
      QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        boxShown = box && box != &shown;
        if (boxShown) QTest::keyPress(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
      });
      const int answer = DialogService::Instance().MessageBox(QStringLiteral("?"), QStringLiteral("Tarvisk"),
                                                              TMsgButtons::YesNo);
      DialogService::Instance().SetTestMode(true);
      EXPECT_TRUE(boxShown) << name;
      EXPECT_EQ(answer, mrYes) << name;
      Settle();
      QWidget* keys = QApplication::focusWidget();
      ASSERT_EQ(keys, grid) << name;
      QTest::keyRelease(keys, Qt::Key_Return);
      Settle();
      for (const DialogService::Record& record : DialogService::Instance().Log())
        EXPECT_NE(record.kind, DialogService::Kind::Modal) << name << " opened " << record.name.toStdString();
    });
  }
}

}  // namespace
