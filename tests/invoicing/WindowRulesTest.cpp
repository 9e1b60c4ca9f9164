// Every window of Tarvisk under the platform's keyboard and placement rules
// (TFormBase): Enter in each edit closes nothing and writes nothing, Enter on
// a focused button presses that button, and the whole frame of each window
// lies inside the screen's available area once it is shown. The table is
// every window the start-up creates (found, not listed, so a new window is
// in it) plus the windows created on demand, each opened the way the
// program opens it. Runs offscreen; with QT_QPA_PLATFORM=xcb under a window
// manager the frame test waits for the real frame.
#include "AppWindowsFixture.h"
#include "DialogService.h"
#include "EveryWindow.h"
#include "FormBase.h"
#include "backup/Unit41.h"
#include "main/Unit1.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace everywindow;

// The controls of a window one types into: edits (an edit inside a combo or
// spin box counts with its box), combo and spin boxes, multi-line edits;
// those shown and enabled.
std::vector<QWidget*> EditsOf(TFormBase& window) {
  std::vector<QWidget*> edits;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->window() != &window || !control->isVisible() || !control->isEnabled()) continue;
    if (control->focusPolicy() == Qt::NoFocus) continue;
    QWidget* parent = control->parentWidget();
    const bool edit = qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(parent) &&
                      !qobject_cast<QAbstractSpinBox*>(parent);
    if (edit || qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractSpinBox*>(control) ||
        qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QTextEdit*>(control))
      edits.push_back(control);
  }
  return edits;
}

std::vector<QPushButton*> ButtonsOf(TFormBase& window) {
  std::vector<QPushButton*> buttons;
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->window() == &window && button->isVisible() && button->isEnabled() &&
        button->focusPolicy() != Qt::NoFocus)
      buttons.push_back(button);
  return buttons;
}

bool OpensAWindow(DialogService::Kind kind) {
  using Kind = DialogService::Kind;
  return kind == Kind::Modal || kind == Kind::Show || kind == Kind::Preview || kind == Kind::SaveDialog ||
         kind == Kind::FontDialog;
}

// The frame as the window system has it (the widget's copy is brought up
// to date only when the window moves).
QRect FrameOf(TFormBase& window) { return window.windowHandle()->frameGeometry(); }

// Under a window manager the frame is known only once the window is on the
// screen, and the window is placed again then.
void WaitForTheFrame(TFormBase& window) {
  const bool known = QTest::qWaitFor(
      [&] {
        return window.windowHandle() && window.windowHandle()->isExposed() &&
               FrameOf(window) != window.geometry();
      },
      3000);
  EXPECT_TRUE(known) << NameOf(window);
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) QTest::qWait(300);
  Settle();
}

class WindowRulesTest : public AppWindowsFixture {
 protected:
  void SetUp() override {
    AppWindowsFixture::SetUp();
    Form1->Show();
    Settle();
  }

  std::map<std::string, std::string> DataFolderBytes() const {
    std::map<std::string, std::string> bytes;
    const QDir folder(dataFolder_.path());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
      bytes[name.toStdString()] = ReadBytes(folder.filePath(name).toStdString());
    return bytes;
  }
};

TEST_F(WindowRulesTest, EnterInEveryEditClosesNothingOpensNothingAndWritesNothing) {
  std::set<std::string> withEdits;
  const auto visited = ForEachWindow([&](TFormBase& shown) {
    for (QWidget* edit : EditsOf(shown)) {
      withEdits.insert(NameOf(shown));
      const auto files = DataFolderBytes();
      const size_t logged = DialogService::Instance().Log().size();
      edit->setFocus();
      QTest::keyClick(edit, Qt::Key_Return);
      QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
      Settle();
      const std::string where =
          NameOf(shown) + " / " + NameOf(*edit) + " (" + edit->metaObject()->className() + ")";
      EXPECT_TRUE(shown.isVisible()) << where;
      EXPECT_EQ(DataFolderBytes(), files) << where;
      const auto& log = DialogService::Instance().Log();
      for (size_t i = logged; i < log.size(); ++i)
        EXPECT_FALSE(OpensAWindow(log[i].kind)) << where << " opened " << log[i].name.toStdString();
      if (!shown.isVisible()) return;
    }
  });
  EXPECT_EQ(visited.size(), kLongLived + kOnDemand.size());
  // The windows where Qt's default button used to take the Enter, and the
  // editor and the two searches.
  for (const char* window : {"Form4", "NastavFakt", "FaktUcty", "Form5", "VyhlPrij", "VyhladajFakturu",
                             "Form3", "PrijNovejFakt", "Form38", "HladajFirmu", "FormVPD"})
    EXPECT_TRUE(withEdits.count(window)) << window;
}

TEST_F(WindowRulesTest, EnterOnAFocusedButtonPressesThatButtonInEveryWindow) {
  int pressed = 0;
  ForEachWindow([&](TFormBase& shown) {
    // The buttons' own handlers are cut off, so a press changes nothing and
    // every button of the window can be pressed in turn.
    std::map<QPushButton*, int> clicks;
    const auto buttons = ButtonsOf(shown);
    for (QPushButton* button : buttons) {
      QObject::disconnect(button, SIGNAL(clicked(bool)), nullptr, nullptr);
      QObject::connect(button, &QPushButton::clicked, [&clicks, button] { ++clicks[button]; });
    }
    for (QPushButton* button : buttons) {
      const std::string where = NameOf(shown) + " / " + NameOf(*button);
      button->setFocus();
      QTest::keyClick(button, Qt::Key_Return);
      ++pressed;
      int all = 0;
      for (const auto& [any, count] : clicks) all += count;
      EXPECT_EQ(clicks[button], 1) << where;
      EXPECT_EQ(all, clicks[button]) << where << ": another button was pressed";
      clicks.clear();
      EXPECT_TRUE(shown.isVisible()) << where;
    }
  });
  EXPECT_GE(pressed, 50);
}

// Enter on the focused close button closes the window through the button's
// own handler: that is how the keyboard closes the editor opened from the
// issued-document list, whose grid then gets the release of that Enter and
// must open nothing (TForm17::StringGrid1KeyUp).
TEST_F(WindowRulesTest, EnterOnTheFocusedCloseButtonClosesTheWindow) {
  std::map<std::string, std::string> closeButtons;
  ForEachWindow([&](TFormBase& shown) {
    for (QPushButton* button : ButtonsOf(shown)) {
      const QString text = button->text();
      if (text == QStringLiteral("Zatvoriť") || text == QStringLiteral("Zrušiť") ||
          text == QStringLiteral("Ok"))
        closeButtons[NameOf(shown)] = NameOf(*button);
    }
  });
  ASSERT_GE(closeButtons.size(), 20u);
  for (const char* window : {"Form3", "Form4", "NastavFakt", "Form5", "Form41", "Form42", "VyhlPrij"})
    EXPECT_TRUE(closeButtons.count(window)) << window;
  ForEachWindow([&](TFormBase& shown) {
    const auto close = closeButtons.find(NameOf(shown));
    if (close == closeButtons.end()) return;
    auto* button = shown.findChild<QPushButton*>(QString::fromStdString(close->second));
    ASSERT_NE(button, nullptr);
    const auto files = DataFolderBytes();
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    Settle();
    EXPECT_FALSE(shown.isVisible()) << close->first << " / " << close->second;
    EXPECT_EQ(DataFolderBytes(), files) << close->first;
  });
}

TEST_F(WindowRulesTest, EveryWindowsWholeFrameIsInsideTheScreensAvailableArea) {
  const auto visited = ForEachWindow([&](TFormBase& shown) {
    WaitForTheFrame(shown);
    const QRect frame = FrameOf(shown);
    const QRect area = shown.screen()->availableGeometry();
    EXPECT_GT(frame.height(), shown.height()) << NameOf(shown) << ": the frame is counted";
    EXPECT_TRUE(area.contains(frame)) << NameOf(shown) << " frame at " << frame.x() << ", " << frame.y()
                                      << " size " << frame.width() << " x " << frame.height();
  });
  EXPECT_EQ(visited.size(), kLongLived + kOnDemand.size());
}

// "Banky" and the new-document editor are centred on the main window, which
// sits near the top: their title bars stay on the screen, as low as needed.
TEST_F(WindowRulesTest, WindowsCentredOnTheMainWindowKeepTheirTitleBarOnTheScreen) {
  WaitForTheFrame(*Form1);
  const QRect main = FrameOf(*Form1);
  for (const auto& [name, open] : std::vector<std::pair<std::string, std::function<void()>>>{
           {"Form42", [] { Form1->Banky1Click(); }}, {"Form3", [] { Form1->Vystavi1Click(); }}}) {
    Inside(name, open, [&](TFormBase& shown) {
      WaitForTheFrame(shown);
      const QRect frame = FrameOf(shown);
      const QRect area = shown.screen()->availableGeometry();
      EXPECT_EQ(frame.top(), area.top()) << name;
      EXPECT_EQ(frame.left(), main.left() + (main.width() - frame.width()) / 2) << name;
    });
  }
}

// Mend: the emptying window opens with the focus on "Zrušiť", so one Enter
// right after it opens closes it and both invoice files keep their records.
TEST_F(WindowRulesTest, OneEnterRightAfterTheEmptyingWindowOpensEmptiesNothing) {
  WriteBytes(DataFile("prijate_fakt.cbi"), "[1]\r\nPoradCislo=1\r\n\r\n");
  WriteBytes(DataFile("vydane_fakt.cbi"), "[2005001]\r\nSpoluZaFakt=1190\r\n\r\n");
  const auto files = DataFolderBytes();
  for (int showing = 0; showing < 2; ++showing) {
    Inside(
        "Form41", [] { Form1->Vymazadatabzy1Click(); },
        [&](TFormBase& shown) {
          QWidget* focused = shown.focusWidget();
          ASSERT_EQ(focused, Form41->Button2) << "showing " << showing;
          QTest::keyClick(focused, Qt::Key_Return);
          EXPECT_FALSE(shown.isVisible());
          // The next showing starts on "Zrušiť" again, wherever the focus was.
          Form41->Button1->setFocus();
        });
    EXPECT_EQ(DataFolderBytes(), files);
    EXPECT_TRUE(DialogService::Instance().Messages().isEmpty());
  }
}

}  // namespace
