#include "FormBase.h"

#include "Application.h"
#include "DialogService.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {

// Whether the window activation being delivered brings the program back
// from another program. Qt turns the application active before it sends
// the activation events and reports the new focus window after them, so the
// flag is raised by the first and lowered by the second.
bool programReturning = false;

void WatchProgramReturns() {
  static bool watching = false;
  if (watching || !qApp) return;
  watching = true;
  static bool programLeft = false;
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, [](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) {
      programReturning = programLeft;
      programLeft = false;
    } else {
      programLeft = true;
    }
  });
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* window) {
    if (window) programReturning = false;
  });
}

}  // namespace

TFormBase::TFormBase(QWidget* owner) : QDialog(owner) {
  WatchProgramReturns();
  setWindowFlag(Qt::Window, true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setSizeGripEnabled(false);
}

void TFormBase::SetClientSize(int width, int height) { resize(width, height + MenuHeight()); }

void TFormBase::SetBorderStyle(TBorderStyle style, bool minimizeButton) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (style != TBorderStyle::SingleNoButtons) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
  if (style == TBorderStyle::Sizeable) {
    flags |= Qt::WindowMaximizeButtonHint;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setFixedSize(size());
  }
  setWindowFlags(flags);
}

int TFormBase::ShowModal() { return DialogService::Instance().ShowModal(*this); }

void TFormBase::Show() { DialogService::Instance().Show(*this); }

void TFormBase::Close() {
  if (isVisible()) done(mrCancel);
}

void TFormBase::SetModalResult(int result) {
  if (isVisible()) {
    done(result);
  } else {
    setResult(result);
  }
}

void TFormBase::CenterOnScreen() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

void TFormBase::RunActivation() {
  // A box shown by the activation hook itself reactivates the window while
  // the hook still runs; that nested run is dropped, as the window system
  // only reports it once the hook has returned and the window is active.
  if (activating_) return;
  activating_ = true;
  RunGuarded([this] { FormActivate(); });
  activating_ = false;
}

void TFormBase::done(int result) {
  // Re-entry: a FormClose hook that closes again, or hide() during done().
  if (closing_) return;
  bool mayClose = true;
  RunGuarded([&] { mayClose = FormCloseQuery(); });
  if (!mayClose) return;
  closing_ = true;
  RunGuarded([this] { FormClose(); });
  QDialog::done(result);
  closing_ = false;
}

void TFormBase::reject() { done(mrCancel); }
void TFormBase::accept() { done(mrOk); }

bool TFormBase::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    const bool afterShowing = activationAfterShowing_;
    activationAfterShowing_ = false;
    if (afterShowing || !programReturning) RunActivation();
  }
  return QDialog::event(event);
}

void TFormBase::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  activationAfterShowing_ = true;
  RunGuarded([this] { FormShow(); });
}

void TFormBase::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  RunGuarded([&] { FormPaint(painter); });
}

void TFormBase::closeEvent(QCloseEvent* event) {
  // The title bar's close button: the same path as Close().
  event->ignore();
  if (!isVisible()) {
    event->accept();
    return;
  }
  done(mrCancel);
  if (!isVisible()) event->accept();
}

void TFormBase::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (cancelButton_ && cancelButton_->isVisible() && cancelButton_->isEnabled()) {
      cancelButton_->click();
      event->accept();
    } else {
      event->ignore();
    }
    return;
  }
  QDialog::keyPressEvent(event);
}
