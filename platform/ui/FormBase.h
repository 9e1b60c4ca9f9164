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
// Escape does not close a window; it clicks the cancel button when one is
// set (SetCancelButton), as a button marked Cancel did.
// The owner passed to the constructor owns the window (Qt parent) but the
// window is always a top-level window. GUI thread only.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <QString>

class QPainter;

class TFormBase : public QDialog {
  Q_OBJECT

 public:
  explicit TFormBase(QWidget* owner = nullptr);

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
  int ModalResult() const { return result(); }

  void CenterOnScreen();

  // The button Escape clicks (none by default).
  void SetCancelButton(QAbstractButton* button) { cancelButton_ = button; }

  // Runs the activation hook now (used by the dialog service where the
  // window system cannot report the activation itself).
  void RunActivation();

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

  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool closing_ = false;
  bool activating_ = false;
  bool activationAfterShowing_ = false;
  QPointer<QAbstractButton> cancelButton_;
};
