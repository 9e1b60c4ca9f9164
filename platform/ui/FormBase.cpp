#include "FormBase.h"

#include "Application.h"
#include "DialogService.h"
#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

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

// The frame margins the window system last reported for a window of the
// program: the estimate for a window shown for the first time, whose own
// frame is told only once it is on the screen.
QMargins& KnownFrameMargins() {
  static QMargins margins;
  return margins;
}

// The frame of a shown window as the window system has it (Qt's copy in the
// widget is only brought up to date when the window moves).
QRect FrameOf(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle && handle->isExposed() ? handle->frameGeometry() : window.frameGeometry();
}

// A key meant for a control that is hidden in its shown window (itself or a
// panel holding it) is dropped before it reaches the control: a button that
// hid its own panel keeps the focus where nothing else can take it, and
// Space would still press it. One filter for the whole program.
class HiddenControlKeys : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    if (!watched->isWidgetType()) return false;
    const auto* control = static_cast<QWidget*>(watched);
    const QWidget* window = control->window();
    return control != window && qobject_cast<const TFormBase*>(window) && window->isVisible() &&
           !control->isVisibleTo(window);
  }
};

void DropKeysOfHiddenControls() {
  static QPointer<HiddenControlKeys> filter;
  if (filter || !qApp) return;
  filter = new HiddenControlKeys;
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

// The windows a minimized modal window took down with it, the modal window
// first; empty while the program is not down that way.
std::vector<QPointer<QWidget>>& WindowsDownWithModal() {
  static std::vector<QPointer<QWidget>> windows;
  return windows;
}

bool WentDownWithModal(const QWidget* window) {
  const std::vector<QPointer<QWidget>>& down = WindowsDownWithModal();
  return std::find(down.begin(), down.end(), window) != down.end();
}

}  // namespace

TFormBase::TFormBase(QWidget* owner) : QDialog(owner) {
  WatchProgramReturns();
  DropKeysOfHiddenControls();
  // A top-level window whose title bar has the close box only until the
  // window sets its border (SetBorderStyle); customized, so the window
  // system shows the buttons asked for and not a set of its own.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setSizeGripEnabled(false);
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget*, QWidget* now) { KeepFocusInQuestion(now); });
}

TFormBase::~TFormBase() {
  // ~QDialog hides the window, and Qt reports the focus leaving it when this
  // part of the object is gone already: nothing of it may run then.
  disconnect(focusWatch_);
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

void TFormBase::CenterOnScreen() { placement_ = Placement::Screen; }

void TFormBase::CenterOn(QWidget* window) {
  placement_ = Placement::Window;
  anchor_ = window;
}

void TFormBase::PlaceAt(int left, int top) {
  placement_ = Placement::Corner;
  corner_ = QPoint(left, top);
}

void TFormBase::SetDefaultButton(QPushButton* button) {
  defaultButton_ = button;
  TakeEnterFromQt();
}

void TFormBase::AddQuestionPanel(QWidget* panel, QAbstractButton* escapeAnswer) {
  questionPanels_.push_back({panel, escapeAnswer});
  panel->installEventFilter(this);
}

void TFormBase::setVisible(bool visible) {
  const bool showing = visible && !isVisible();
  if (showing) {
    TakeEnterFromQt();
    Place();
  }
  if (!visible) placing_ = false;
  // The question panels report their showing with the window's own; the
  // showing's focus rule handles them then.
  showing_ = showing;
  QDialog::setVisible(visible);
  showing_ = false;
  // The native window tells its frame when it is exposed; it is made anew
  // when the frame style changes, so it is looked at each showing.
  if (visible && windowHandle() && windowHandle() != watchedWindow_) {
    watchedWindow_ = windowHandle();
    watchedWindow_->installEventFilter(this);
  }
}

void TFormBase::TakeEnterFromQt() {
  // Qt's dialog makes its first auto-default button the default, which Enter
  // in an edit then clicks, and an editable combo box adds the typed text to
  // its items on Enter; the window's own rule decides instead.
  for (QPushButton* button : findChildren<QPushButton*>()) {
    button->setAutoDefault(false);
    button->setDefault(button == defaultButton_);
  }
  for (QComboBox* combo : findChildren<QComboBox*>()) combo->setInsertPolicy(QComboBox::NoInsert);
}

void TFormBase::PressEnter() {
  auto usable = [](QPushButton* button) { return button && button->isVisible() && button->isEnabled(); };
  if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
    if (usable(focused)) focused->click();
    return;
  }
  if (usable(defaultButton_)) defaultButton_->click();
}

bool TFormBase::TakesFocus(const QWidget* control) const {
  // What Tab stops at: shown with the window, enabled, taking the focus by
  // Tab itself (a control that hands its focus to another is skipped; the
  // other has its own place in the chain).
  return control && control->window() == this && control->isEnabled() && control->isVisibleTo(this) &&
         (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !control->focusProxy();
}

QWidget* TFormBase::FirstInTabOrder(const QWidget* within) const {
  for (QWidget* control = nextInFocusChain(); control && control != this;
       control = control->nextInFocusChain())
    if (within->isAncestorOf(control) && TakesFocus(control)) return control;
  return nullptr;
}

const TFormBase::QuestionPanel* TFormBase::ShownQuestion() const {
  for (const QuestionPanel& question : questionPanels_)
    if (question.panel && question.panel->isVisibleTo(this)) return &question;
  return nullptr;
}

void TFormBase::FocusAtShowing() {
  QWidget* control = nullptr;
  if (const QuestionPanel* question = ShownQuestion()) {
    focusBeforeQuestion_ = nullptr;
    control = FirstInTabOrder(question->panel);
  }
  if (!control && TakesFocus(activeControl_)) control = activeControl_;
  if (!control) control = FirstInTabOrder(this);
  if (control) {
    control->setFocus(Qt::OtherFocusReason);
  } else if (QWidget* kept = focusWidget()) {
    kept->clearFocus();  // nothing takes it: no control of an earlier showing keeps it
  }
  // The focus frame is drawn as after a keyboard move, so the window shows
  // which control Enter and the keys go to.
  setAttribute(Qt::WA_KeyboardFocusChange, true);
}

void TFormBase::QuestionShown(QWidget* panel) {
  QWidget* focused = focusWidget();
  if (focused && !panel->isAncestorOf(focused)) focusBeforeQuestion_ = focused;
  if (QWidget* first = FirstInTabOrder(panel)) first->setFocus(Qt::OtherFocusReason);
  setAttribute(Qt::WA_KeyboardFocusChange, true);
}

void TFormBase::QuestionHidden() {
  // Once the handler that hid the question has run: it may enable the
  // controls the focus goes back to.
  QTimer::singleShot(0, this, [this] {
    if (!isVisible() || ShownQuestion()) return;
    QWidget* back = focusBeforeQuestion_;
    focusBeforeQuestion_ = nullptr;
    if (TakesFocus(back)) {
      back->setFocus(Qt::OtherFocusReason);
    } else {
      FocusAtShowing();
    }
  });
}

void TFormBase::KeepFocusInQuestion(QWidget* focused) {
  if (!focused || focused->window() != this) return;
  const QuestionPanel* question = ShownQuestion();
  if (!question || question->panel->isAncestorOf(focused)) return;
  if (QWidget* first = FirstInTabOrder(question->panel)) first->setFocus(Qt::OtherFocusReason);
}

bool TFormBase::AnswerQuestionByEscape() {
  const QuestionPanel* question = ShownQuestion();
  if (!question) return false;
  QAbstractButton* answer = question->escapeAnswer;
  if (answer && answer->isVisible() && answer->isEnabled()) answer->click();
  // Taken even without an answer: the keys do not reach the window under it.
  return true;
}

void TFormBase::Place() {
  if (placement_ == Placement::Own) return;
  // The frame margins: the window's own from its last exposure, else those
  // of the program's other windows. The native window is not asked before
  // it is on the screen: it has no frame then.
  const QMargins margins = ownMargins_.isNull() ? KnownFrameMargins() : ownMargins_;
  QWidget* anchor = nullptr;
  if (placement_ == Placement::Window) anchor = anchor_;
  if (placement_ == Placement::OwnerOrScreen && parentWidget()) anchor = parentWidget()->window();
  if (anchor && (anchor == this || !anchor->isVisible())) anchor = nullptr;
  QScreen* screen = anchor ? anchor->screen() : this->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  if (placement_ == Placement::WorkArea) {
    FillArea(area, margins);
    return;
  }
  const QSize frameSize = size().grownBy(margins);
  const QPoint frameTopLeft = placement_ == Placement::Corner
                                  ? FrameInside(QRect(corner_, frameSize), area)
                                  : CentredFrameInside(frameSize, anchor ? FrameOf(*anchor) : area, area);
  if (testAttribute(Qt::WA_WState_Created)) {
    // The client rectangle, which every window system takes as asked.
    setGeometry(QRect(frameTopLeft + QPoint(margins.left(), margins.top()), size()));
  } else {
    // Before the native window exists Qt takes the position as the frame's.
    move(frameTopLeft);
  }
  placedMargins_ = margins;
  placing_ = true;
}

void TFormBase::FillArea(const QRect& area, const QMargins& margins) {
  const QRect client = ClientFillingArea(area, margins);
  // A window of a fixed border keeps its size fixed, at the new size.
  if (minimumSize() == maximumSize()) setFixedSize(client.size());
  if (testAttribute(Qt::WA_WState_Created)) {
    setGeometry(client);
  } else {
    resize(client.size());
    move(area.topLeft());
  }
  placedMargins_ = margins;
  placing_ = true;
}

void TFormBase::FrameExposed() {
  const QMargins margins = watchedWindow_->frameMargins();
  if (margins.isNull() || margins.left() < 0 || margins.top() < 0 || margins.right() < 0 ||
      margins.bottom() < 0)
    return;
  ownMargins_ = margins;
  KnownFrameMargins() = margins;
  if (!placing_) return;
  if (margins != placedMargins_) Place();
  placing_ = false;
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
  FocusAtShowing();
}

bool TFormBase::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ && event->type() == QEvent::Expose && watchedWindow_->isExposed())
    FrameExposed();
  const bool question =
      std::any_of(questionPanels_.begin(), questionPanels_.end(),
                  [watched](const QuestionPanel& question) { return question.panel == watched; });
  if (question && !showing_ && isVisible()) {
    if (event->type() == QEvent::Show) QuestionShown(static_cast<QWidget*>(watched));
    if (event->type() == QEvent::Hide) QuestionHidden();
  }
  return QDialog::eventFilter(watched, event);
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

void TFormBase::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  FollowProgramMinimizing(static_cast<QWindowStateChangeEvent*>(event)->oldState());
  if (WentDownWithModal(this)) return;
  Qt::WindowStates refused;
  if (!(windowFlags() & Qt::WindowMinimizeButtonHint)) refused |= Qt::WindowMinimized;
  if (!(windowFlags() & Qt::WindowMaximizeButtonHint)) refused |= Qt::WindowMaximized;
  if (!(windowState() & refused)) return;
  // A window the window system takes down with its owner comes back with it.
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  if (owner && owner->isMinimized()) return;
  QTimer::singleShot(0, this, [this, refused] {
    if (windowState() & refused) setWindowState(windowState() & ~refused);
  });
}

void TFormBase::FollowProgramMinimizing(Qt::WindowStates oldState) {
  std::vector<QPointer<QWidget>>& down = WindowsDownWithModal();
  // A modal window closed while down (from code) leaves nothing to restore.
  if (!down.empty() && (!down.front() || !down.front()->isVisible())) down.clear();
  const bool minimized = windowState() & Qt::WindowMinimized;
  if (minimized == bool(oldState & Qt::WindowMinimized)) return;
  if (minimized && down.empty() && isModal() && isVisible() &&
      (windowFlags() & Qt::WindowMinimizeButtonHint)) {
    down.emplace_back(this);
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window != this && window->isVisible() && !window->isMinimized()) down.emplace_back(window);
    for (size_t i = 1; i < down.size(); ++i)
      down[i]->setWindowState(down[i]->windowState() | Qt::WindowMinimized);
    return;
  }
  if (minimized || !WentDownWithModal(this)) return;
  // Any of them restored brings the program back in the stacking it had: the
  // windows under the modal one, the modal one, which takes the keys, and
  // the windows shown beside it (the calculator, the calendar) above it.
  const std::vector<QPointer<QWidget>> windows = std::exchange(down, {});
  QWidget* modal = windows.front();
  auto beside = [modal](const QWidget* window) {
    return modal && window->windowHandle() &&
           window->windowHandle()->transientParent() == modal->windowHandle();
  };
  auto bringBack = [](QWidget* window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  };
  for (const QPointer<QWidget>& window : windows)
    if (window && window != modal && !beside(window)) bringBack(window);
  if (modal) bringBack(modal);
  std::vector<QPointer<QWidget>> above;
  for (const QPointer<QWidget>& window : windows)
    if (window && window != modal && beside(window)) above.push_back(window);
  for (const QPointer<QWidget>& window : above) bringBack(window);
  if (!modal || !modal->isVisible()) return;
  if (!above.empty()) {
    // The window manager raises the window it activates: the windows beside
    // it go above it again once it is active.
    auto* once = new QObject(modal);
    connect(qApp, &QGuiApplication::focusWindowChanged, once,
            [once, modal = QPointer<QWidget>(modal), above](QWindow* focused) {
              if (!modal || focused != modal->windowHandle()) return;
              for (const QPointer<QWidget>& window : above)
                if (window) window->raise();
              once->deleteLater();
            });
  }
  modal->activateWindow();
}

void TFormBase::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (AnswerQuestionByEscape()) {
      event->accept();
      return;
    }
    if (cancelButton_ && cancelButton_->isVisible() && cancelButton_->isEnabled()) {
      cancelButton_->click();
      event->accept();
    } else {
      event->ignore();
    }
    return;
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (enter && modifiers == Qt::NoModifier) {
    event->accept();
    PressEnter();
    return;
  }
  QDialog::keyPressEvent(event);
}
