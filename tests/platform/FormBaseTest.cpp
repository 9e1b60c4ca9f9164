#include "Application.h"
#include "DialogService.h"
#include "FormBase.h"
#include "WindowDriving.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A window that counts its hooks and can refuse to close.
class ProbeForm : public TFormBase {
 public:
  using TFormBase::TFormBase;
  int shows = 0;
  int activations = 0;
  int paints = 0;
  int closes = 0;
  bool allowClose = true;
  bool throwOnShow = false;
  bool boxOnActivate = false;

 protected:
  void FormShow() override {
    ++shows;
    if (throwOnShow) throw std::runtime_error("Unable to write to nastav.cbi");
  }
  void FormActivate() override {
    ++activations;
    if (boxOnActivate) ShowMessage("Z aktivácie");
  }
  void FormPaint(QPainter&) override { ++paints; }
  bool FormCloseQuery() override { return allowClose; }
  void FormClose() override { ++closes; }
};

class FormBaseTest : public ::testing::Test {
 protected:
  ScopedDialogTestMode testMode_;
};

TEST_F(FormBaseTest, ModalShowingReturnsTheResultTheDriverSets) {
  ProbeForm form;
  form.SetCaption("Okno");
  form.SetClientSize(300, 150);
  DialogService::Instance().setNextModalDriver([](TFormBase& shown) {
    EXPECT_TRUE(shown.isVisible());
    EXPECT_TRUE(shown.isModal());
    shown.SetModalResult(mrYes);
  });
  EXPECT_EQ(form.ShowModal(), mrYes);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.shows, 1);
  EXPECT_EQ(form.closes, 1);
  EXPECT_EQ(form.ClientWidth(), 300);
  EXPECT_EQ(form.ClientHeight(), 150);
}

// Records whether Qt last told the window it is blocked by a modal window.
class BlockedStateProbe : public QObject {
 public:
  bool blocked = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) blocked = true;
    if (event->type() == QEvent::WindowUnblocked) blocked = false;
    return false;
  }
};

TEST_F(FormBaseTest, WindowShownNonModallyFromAModalWindowTakesInput) {
  ProbeForm modal;
  ProbeForm tool;  // exists before the modal window opens, as the program's windows do
  BlockedStateProbe probe;
  tool.installEventFilter(&probe);
  bool blockedWhileShown = true;
  DialogService::Instance().setNextModalDriver([&](TFormBase&) {
    DialogService::Instance().Show(tool);
    Settle();
    blockedWhileShown = probe.blocked;
    tool.close();
  });
  modal.ShowModal();
  EXPECT_FALSE(blockedWhileShown);
}

TEST_F(FormBaseTest, ModalWindowWithoutDriverIsClosedWithCancel) {
  ProbeForm form;
  EXPECT_EQ(form.ShowModal(), mrCancel);
  ASSERT_EQ(DialogService::Instance().Log().size(), 1u);
  EXPECT_EQ(DialogService::Instance().Log()[0].kind, DialogService::Kind::Modal);
}

// A window whose show hook processes events, as a long list does to repaint
// while it fills: the modal driver, and the closing of a window without one,
// wait for the window's modal loop. Run from the show hook, they would close
// the window before QDialog::exec entered its loop, which then waited for
// ever; the window here opens and closes itself once more from that loop, so
// the fault fails the test instead of hanging it.
class ProcessingShowForm : public TFormBase {
 public:
  bool inShow = false;
  bool closedWhileShowing = false;

 protected:
  void FormShow() override {
    if (inShow || closedWhileShowing) return;
    inShow = true;
    QCoreApplication::processEvents();
    inShow = false;
    if (isVisible()) return;
    closedWhileShowing = true;
    QTimer::singleShot(0, this, [this] {
      show();
      done(mrAbort);
    });
  }
};

TEST_F(FormBaseTest, ModalShowingIsDrivenOnlyOnceItsShowHookHasEnded) {
  for (const bool withDriver : {true, false}) {
    SCOPED_TRACE(withDriver ? "driver" : "no driver");
    ProcessingShowForm form;
    bool drivenInShow = false;
    if (withDriver)
      DialogService::Instance().setNextModalDriver([&](TFormBase&) {
        drivenInShow = form.inShow;
        form.SetModalResult(mrOk);
      });
    EXPECT_EQ(form.ShowModal(), withDriver ? mrOk : mrCancel);
    EXPECT_FALSE(drivenInShow);
    EXPECT_FALSE(form.closedWhileShowing);
    EXPECT_FALSE(form.isVisible());
  }
}

TEST_F(FormBaseTest, CloseQueryCanKeepTheWindowOpen) {
  ProbeForm form;
  form.Show();
  Settle();
  form.allowClose = false;
  form.close();  // the title bar's close button
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.closes, 0);
  form.allowClose = true;
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.closes, 1);
}

TEST_F(FormBaseTest, EscapeClosesNothingButClicksTheCancelButton) {
  ProbeForm form;
  form.Show();
  Settle();
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_TRUE(form.isVisible());
  auto* cancel = new QPushButton(QString::fromUtf8("Zrušiť"), &form);
  QObject::connect(cancel, &QPushButton::clicked, &form, [&form] { form.Close(); });
  cancel->show();
  form.SetCancelButton(cancel);
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
}

// A window as the programs build them: an edit, an editable combo box and
// two buttons, the first of which Qt would make the dialog's default.
struct EnterProbe {
  ProbeForm form;
  QLineEdit* edit = new QLineEdit(&form);
  QComboBox* combo = new QComboBox(&form);
  QPushButton* cancel = new QPushButton(QString::fromUtf8("Zrušiť"), &form);
  QPushButton* save = new QPushButton(QString::fromUtf8("Zapísať"), &form);
  int cancels = 0;
  int saves = 0;

  EnterProbe() {
    combo->setEditable(true);
    combo->addItem("0008");
    edit->setGeometry(8, 8, 100, 21);
    combo->setGeometry(8, 36, 100, 21);
    cancel->setGeometry(8, 64, 80, 25);
    save->setGeometry(96, 64, 80, 25);
    QObject::connect(cancel, &QPushButton::clicked, &form, [this] {
      ++cancels;
      form.Close();
    });
    QObject::connect(save, &QPushButton::clicked, &form, [this] { ++saves; });
    form.Show();
    form.activateWindow();
    Settle();
  }
  // Enter as the window system delivers it: to the focused control first.
  void PressEnterIn(QWidget* control) {
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Return);
    QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);
  }
};

TEST_F(FormBaseTest, EnterInAnEditClicksNoButtonWhenTheWindowNamesNoDefault) {
  EnterProbe probe;
  probe.edit->setText("napísané");
  probe.PressEnterIn(probe.edit);
  probe.combo->setEditText("0308");
  probe.PressEnterIn(probe.combo);
  EXPECT_TRUE(probe.form.isVisible());
  EXPECT_EQ(probe.cancels, 0);
  EXPECT_EQ(probe.saves, 0);
  EXPECT_EQ(probe.edit->text(), "napísané");
  // The combo box keeps its items (Qt would add the typed text).
  EXPECT_EQ(probe.combo->count(), 1);
  EXPECT_FALSE(probe.cancel->isDefault());
  EXPECT_FALSE(probe.save->isDefault());
}

TEST_F(FormBaseTest, EnterOnAFocusedButtonClicksThatButton) {
  EnterProbe probe;
  probe.PressEnterIn(probe.save);  // Return and keypad Enter
  EXPECT_EQ(probe.saves, 2);
  EXPECT_EQ(probe.cancels, 0);
  EXPECT_TRUE(probe.form.isVisible());
  probe.cancel->setFocus();
  QTest::keyClick(probe.cancel, Qt::Key_Return);
  EXPECT_EQ(probe.cancels, 1);
  EXPECT_FALSE(probe.form.isVisible());
}

TEST_F(FormBaseTest, EnterElsewhereClicksTheDefaultButtonTheWindowNames) {
  EnterProbe probe;
  probe.form.SetDefaultButton(probe.save);
  EXPECT_TRUE(probe.save->isDefault());
  probe.edit->setFocus();
  QTest::keyClick(probe.edit, Qt::Key_Return);
  EXPECT_EQ(probe.saves, 1);
  // A focused button is still the one Enter presses.
  probe.cancel->setFocus();
  QTest::keyClick(probe.cancel, Qt::Key_Return);
  EXPECT_EQ(probe.saves, 1);
  EXPECT_EQ(probe.cancels, 1);
}

TEST_F(FormBaseTest, EnterOnADisabledDefaultButtonDoesNothing) {
  EnterProbe probe;
  probe.form.SetDefaultButton(probe.save);
  probe.save->setEnabled(false);
  probe.edit->setFocus();
  QTest::keyClick(probe.edit, Qt::Key_Return);
  EXPECT_EQ(probe.saves, 0);
  EXPECT_TRUE(probe.form.isVisible());
}

TEST_F(FormBaseTest, EscapeStillClicksOnlyTheCancelButtonWithEnterHandledByTheWindow) {
  EnterProbe probe;
  probe.edit->setFocus();
  QTest::keyClick(probe.edit, Qt::Key_Escape);
  EXPECT_TRUE(probe.form.isVisible());
  probe.form.SetCancelButton(probe.cancel);
  QTest::keyClick(probe.edit, Qt::Key_Escape);
  EXPECT_EQ(probe.cancels, 1);
  EXPECT_FALSE(probe.form.isVisible());
}

// A real message box (not the test mode's answer) takes the activation and
// gives it back when it closes: the covered window's hook runs again.
TEST_F(FormBaseTest, ActivationRunsAgainAfterAMessageBoxOverTheWindow) {
  ProbeForm form;
  form.Show();
  form.activateWindow();
  Settle();
  ASSERT_EQ(QApplication::activeWindow(), &form);
  const int before = form.activations;
  EXPECT_GE(before, 1);
  DialogService::Instance().SetTestMode(false);
  bool boxShown = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      boxShown = true;
      Settle();
      box->close();
    }
  });
  ShowMessage("Hotovo");
  DialogService::Instance().SetTestMode(true);
  Settle();
  EXPECT_TRUE(boxShown);
  EXPECT_EQ(form.activations, before + 1);
  form.Close();
}

TEST_F(FormBaseTest, ABoxFromTheActivationHookDoesNotRunItAgainAndAgain) {
  ProbeForm form;
  form.Show();
  form.activateWindow();
  Settle();
  const int before = form.activations;
  form.boxOnActivate = true;
  form.RunActivation();
  EXPECT_EQ(form.activations, before + 1);
  form.Close();
}

TEST_F(FormBaseTest, ActivationRunsAgainAfterAModalWindowOverTheWindowCloses) {
  ProbeForm owner;
  owner.Show();
  owner.activateWindow();
  Settle();
  const int before = owner.activations;
  ProbeForm modal(&owner);
  DialogService::Instance().setNextModalDriver([](TFormBase& shown) { shown.SetModalResult(mrOk); });
  EXPECT_EQ(modal.ShowModal(), mrOk);
  Settle();
  EXPECT_GT(owner.activations, before);
  owner.Close();
}

TEST_F(FormBaseTest, ExceptionInAHookIsShownAndTheWindowGoesOn) {
  ProbeForm form;
  form.throwOnShow = true;
  form.Show();
  Settle();
  EXPECT_TRUE(form.isVisible());
  // The default handler adds a full stop after a text ending in a letter.
  EXPECT_EQ(DialogService::Instance().Messages(), QStringList{"Unable to write to nastav.cbi."});
  EXPECT_EQ(DialogService::Instance().Log().back().kind, DialogService::Kind::Error);
  form.Close();
}

TEST_F(FormBaseTest, ExceptionInAGuardedButtonHandlerIsShown) {
  ProbeForm form;
  auto* button = new QPushButton("Ok", &form);
  int runs = 0;
  QObject::connect(button, &QPushButton::clicked, &form, Guarded([&runs] {
                     ++runs;
                     throw std::runtime_error("Chyba.");
                   }));
  button->click();
  button->click();
  EXPECT_EQ(runs, 2);
  // A text already ending in a full stop gets none added.
  EXPECT_EQ(DialogService::Instance().Messages(), (QStringList{"Chyba.", "Chyba."}));
}

TEST_F(FormBaseTest, PaintHookRunsWithThePaintEvent) {
  ProbeForm form;
  form.SetClientSize(120, 80);
  form.Show();
  Settle();
  form.repaint();
  EXPECT_GE(form.paints, 1);
  form.Close();
}

TEST_F(FormBaseTest, ShowingAVisibleWindowModallyIsRefusedAndLeavesItAsItIs) {
  ProbeForm opener;
  ProbeForm beside;  // shown non-modally from a modal window that closed since
  DialogService::Instance().setNextModalDriver([&](TFormBase& shown) {
    DialogService::Instance().Show(beside);
    shown.SetModalResult(mrOk);
  });
  opener.ShowModal();
  Settle();
  ASSERT_TRUE(beside.isVisible());
  const int shows = beside.shows;
  // As a menu handler would call it: the default error handler reports it.
  RunGuarded([&] { beside.ShowModal(); });
  EXPECT_EQ(DialogService::Instance().Messages(), QStringList{"Cannot make a visible window modal."});
  EXPECT_TRUE(beside.isVisible());
  EXPECT_FALSE(beside.isModal());
  EXPECT_EQ(beside.shows, shows);
  EXPECT_EQ(DialogService::Instance().Log().back().kind, DialogService::Kind::Error);
  beside.Close();
}

// A window without a minimize box is put back when the window manager
// minimizes it alone, and stays down when its owner went down with it (the
// window manager takes a window's owned windows along).
TEST_F(FormBaseTest, AWindowWithoutMinimizeBoxStaysDownOnlyWithItsOwner) {
  ProbeForm owner;
  owner.SetBorderStyle(TFormBase::TBorderStyle::Single, true);
  ProbeForm owned(&owner);
  owner.Show();
  owned.Show();
  Settle();
  for (const bool ownerDown : {false, true}) {
    SCOPED_TRACE(ownerDown ? "with its owner" : "alone");
    if (ownerDown) owner.setWindowState(owner.windowState() | Qt::WindowMinimized);
    owned.setWindowState(owned.windowState() | Qt::WindowMinimized);
    Settle();
    EXPECT_EQ(owned.isMinimized(), ownerDown);
    EXPECT_EQ(owner.isMinimized(), ownerDown);
  }
  owned.Close();
  owner.Close();
}

// The window system's report that the program went to another program and
// came back (Qt turns the application inactive, then active before it
// activates the window, and names the focus window after that).
void LeaveProgram() { emit qApp->applicationStateChanged(Qt::ApplicationInactive); }
void ReturnToProgram(QWidget& window) {
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&window, &activate);
  emit qApp->focusWindowChanged(window.windowHandle());
}

TEST_F(FormBaseTest, ReturningFromAnotherProgramDoesNotRunTheActivation) {
  ProbeForm form;
  form.Show();
  form.activateWindow();
  Settle();
  const int before = form.activations;
  ASSERT_GE(before, 1);
  LeaveProgram();
  ReturnToProgram(form);
  EXPECT_EQ(form.activations, before);
  // From another window of the program it runs again.
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&form, &activate);
  EXPECT_EQ(form.activations, before + 1);
  form.Close();
}

TEST_F(FormBaseTest, TheActivationAfterAShowingRunsAlsoOnAReturnFromAnotherProgram) {
  ProbeForm form;
  form.winId();
  LeaveProgram();
  form.Show();  // shown while the program is in the background
  ReturnToProgram(form);
  EXPECT_EQ(form.activations, 1);
  form.Close();
}

}  // namespace
