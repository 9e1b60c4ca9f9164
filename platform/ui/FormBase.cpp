#include "FormBase.h"

#include "Application.h"
#include "DialogService.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

TFormBase::TFormBase(QWidget* owner) : QDialog(owner) {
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
  if (event->type() == QEvent::WindowActivate) RunActivation();
  return QDialog::event(event);
}

void TFormBase::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) RunGuarded([this] { FormShow(); });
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
