// TFormBase: the base of every window of the programs, a QDialog carrying the
// form behaviour the windows are written against:
//   - client size and caption; border styles;
//   - hooks FormShow (each showing), FormActivate (each time the window
//     becomes the active one from another window of the program, also when
//     a modal window or a message box over it closes; not when the program
//     itself is brought back from another program, else copying a text from
//     a browser would rebuild the window; the activation that follows a
//     showing always runs), FormPaint (each paint, with a painter on the window),
//     FormCloseQuery / FormClose (closing by any means: Close, a modal
//     result, the title bar);
//   - modal and non-modal showing through the DialogService, so tests can
//     drive them; ShowModal returns the modal result.
// Exceptions escaping a hook are reported by the default error handler.
// Keys, one rule for every window (Qt's auto-default buttons play no part):
//   - Enter on a focused push button clicks that button;
//   - Enter anywhere else clicks the default button when the window names
//     one (SetDefaultButton; none by default) and otherwise does nothing:
//     it closes nothing and writes nothing. Controls that take Enter
//     themselves (grids, lists, multi-line edits) keep it;
//   - Escape does not close a window; it clicks the cancel button when one
//     is set (SetCancelButton), as a button marked Cancel did. While a
//     question panel shows, Escape answers it as its "no" button does.
//   - a control hidden in its window (itself or a panel holding it) takes no
//     key, even when it kept the focus.
// Focus, at each showing (after FormShow): on the window's active control
// (SetActiveControl) when it can take the focus, else on the first control in
// tab order; the window shows that control's focus frame. A question panel of
// the window (AddQuestionPanel: a panel whose buttons answer a question, shown
// over the window's other controls) takes the focus, on its first control,
// each time it shows, and keeps it while it shows: keys never reach the
// controls under it, and a click there leaves the focus in the question.
// When it hides, the focus goes back to the control that had it (after the
// handler that hid it has run), else to the showing's choice.
// Title bar: the buttons SetBorderStyle gives. A window manager that draws
// its own set (openbox draws minimize and maximize on every window) cannot
// minimize or maximize a window whose title bar has no such button: the
// window is put back at once (unless its owner went down with it).
// Minimizing a modal window minimizes the program with it: every other shown
// window goes down too (the windows under a modal one take no click, so one
// left on the screen would be of no use), and restoring any of them brings
// all back with the modal window on top and active.
// Placement, at each showing: centred on the owner while the owner is shown,
// else on the screen, unless the window asks for the screen (CenterOnScreen),
// another window (CenterOn) or a corner (PlaceAt). Whichever, the whole frame,
// title bar included, is kept inside the screen's available area
// (WindowPlacement.h). A window may instead fill that area (FillWorkArea):
// its size follows, so that its frame covers the area exactly. A window that
// sets its geometry itself says so (KeepOwnGeometry) and is not placed. The
// window system tells a window's frame only once the window is on the
// screen: until then the frame of the program's other windows stands in, and
// the window is placed again when its own frame differs.
// The owner passed to the constructor owns the window (Qt parent) but the
// window is always a top-level window. GUI thread only.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <vector>

class QPainter;
class QPushButton;
class QWindow;

class TFormBase : public QDialog {
  Q_OBJECT

 public:
  explicit TFormBase(QWidget* owner = nullptr);
  ~TFormBase() override;

  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  QString Caption() const { return windowTitle(); }

  // Size of the area inside the frame (below a menu bar, when there is one).
  void SetClientSize(int width, int height);
  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height() - MenuHeight(); }

  enum class TBorderStyle { Sizeable, Single, Dialog, SingleNoButtons };
  // Fixed styles keep the current size. Minimize adds the minimize button.
  void SetBorderStyle(TBorderStyle style, bool minimizeButton = false);

  int ShowModal();
  void Show();
  // Ends a modal showing with mrCancel, hides a non-modal window.
  void Close();
  // Ends a modal showing with this result (a non-modal window just hides).
  void SetModalResult(int result);

  // Placement at each showing (see above). CenterOn: on that window while it
  // is shown, else on the screen. PlaceAt: the frame's top-left corner.
  void CenterOnScreen();
  void CenterOn(QWidget* window);
  void PlaceAt(int left, int top);
  void FillWorkArea() { placement_ = Placement::WorkArea; }
  void KeepOwnGeometry() { placement_ = Placement::Own; }

  // The control that takes the focus at each showing (the first control in
  // tab order when none is set or it cannot take the focus).
  void SetActiveControl(QWidget* control) { activeControl_ = control; }
  // A child panel that asks a question while it shows (see above);
  // Escape clicks escapeAnswer while it shows.
  void AddQuestionPanel(QWidget* panel, QAbstractButton* escapeAnswer);

  // The button Escape clicks (none by default).
  void SetCancelButton(QAbstractButton* button) { cancelButton_ = button; }
  // The button Enter clicks when the focus is on no push button (none by
  // default).
  void SetDefaultButton(QPushButton* button);

  // Runs the activation hook now (used by the dialog service where the
  // window system cannot report the activation itself).
  void RunActivation();

  void setVisible(bool visible) override;
  void done(int result) override;
  void reject() override;
  void accept() override;

 protected:
  virtual void FormShow() {}
  virtual void FormActivate() {}
  virtual void FormPaint(QPainter&) {}
  virtual bool FormCloseQuery() { return true; }
  virtual void FormClose() {}

  // Height taken by a menu bar laid out above the client area.
  virtual int MenuHeight() const { return 0; }

  // The first control within that Tab stops at (shown with the window,
  // enabled, taking the focus by Tab itself), in tab order; none: nullptr.
  QWidget* FirstInTabOrder(const QWidget* within) const;

  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum class Placement { OwnerOrScreen, Screen, Window, Corner, WorkArea, Own };
  void TakeEnterFromQt();
  void PressEnter();
  void Place();
  void FillArea(const QRect& area, const QMargins& margins);
  void FrameExposed();
  void FocusAtShowing();
  bool TakesFocus(const QWidget* control) const;
  struct QuestionPanel;
  const QuestionPanel* ShownQuestion() const;
  void QuestionShown(QWidget* panel);
  void QuestionHidden();
  void KeepFocusInQuestion(QWidget* focused);
  bool AnswerQuestionByEscape();
  void FollowProgramMinimizing(Qt::WindowStates oldState);

  QMetaObject::Connection focusWatch_;
  bool closing_ = false;
  bool activating_ = false;
  bool activationAfterShowing_ = false;
  QPointer<QAbstractButton> cancelButton_;
  QPointer<QPushButton> defaultButton_;
  QPointer<QWidget> activeControl_;
  struct QuestionPanel {
    QPointer<QWidget> panel;
    QPointer<QAbstractButton> escapeAnswer;  // clicked by Escape while the panel shows
  };
  std::vector<QuestionPanel> questionPanels_;
  // The control that had the focus before the question shown now.
  QPointer<QWidget> focusBeforeQuestion_;
  bool showing_ = false;
  Placement placement_ = Placement::OwnerOrScreen;
  QPointer<QWidget> anchor_;
  QPoint corner_;
  // The native window watched for its exposure, the frame margins it last
  // reported, those the last placement used, and whether the showing waits
  // for its frame.
  QPointer<QWindow> watchedWindow_;
  QMargins ownMargins_;
  QMargins placedMargins_;
  bool placing_ = false;
};
