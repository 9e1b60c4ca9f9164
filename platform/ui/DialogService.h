// DialogService: the one door through which windows show message boxes,
// other windows (modal or not), save dialogs and font dialogs. Production
// code shows the real thing; a test switches on test mode and the service
// then answers from one-shot queues instead of waiting for a person:
//
//   setNextAnswer       the button a message box returns
//   setNextFileName     what a save dialog returns (a null QString = Cancel)
//   setNextFont         the font whose face a font dialog returns (none
//                       queued = Cancel)
//   setNextPreviewPdf   where the next report preview writes its pages as
//                       PDF instead of showing them (none queued: the pages
//                       are generated and dropped)
//   setNextModalDriver  runs inside the next modal showing, once the
//                       window's modal loop runs and no other modal window
//                       is over it, and is expected to close the window; a
//                       modal window with no driver is closed with mrCancel
//                       then
//
// In test mode every request is logged, so a test can check what was shown
// and how; a running program keeps no log (it would grow for the whole run).
// In test mode a closed message box re-runs the activation hook of the
// window it covered at once, as the real window system does; after a modal
// window closes, the window it covered is activated again through the event
// queue (process events before checking its hook). GUI thread only.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

class QPagedPaintDevice;
class QWidget;
class TFormBase;

// Results of modal windows and message boxes (the platform's numbering).
enum TModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
};

// An operation the window's state does not allow (showing a visible window
// modally); the default error handler shows its message.
class EInvalidOperation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TMsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class TMsgIcon { None, Information, Warning, Error, Question };

struct TSaveDialogOptions {
  QString title;
  QString filter;      // Qt filter text, e.g. "HTML (*.htm)"
  QString defaultExt;  // added when the chosen name has no extension
  QString initialDir;
  QString fileName;  // proposed name
  // Off: an existing file is chosen without a question, as the platform's
  // save dialog did unless asked to check.
  bool confirmOverwrite = true;
};

class DialogService {
 public:
  enum class Kind { Message, Error, Modal, Show, SaveDialog, FontDialog, Preview };
  struct Record {
    Kind kind;
    QString name;    // objectName of the window, or the box's caption
    QString text;    // message text, the window class or a preview's PDF
    int answer = 0;  // what the box or modal window returned
  };

  static DialogService& Instance();

  // Message boxes. ShowMessage: the application title as caption, OK only.
  void ShowMessage(const QString& text);
  int MessageBox(const QString& text, const QString& caption, TMsgButtons buttons,
                 TMsgIcon icon = TMsgIcon::None);
  // The default error handler's box (application title, error icon).
  void ShowError(const QString& text);

  // Shows a window modally and returns its modal result. A window already
  // shown (say one opened beside a modal window that has closed since) is
  // left as it is: EInvalidOperation "Cannot make a visible window modal".
  int ShowModal(TFormBase& form);
  // Shows a window without blocking, or brings it forward when shown.
  void Show(TFormBase& form);

  // Save dialog: true and the chosen path, or false on Cancel.
  bool ExecuteSaveDialog(QWidget* parent, const TSaveDialogOptions& options, QString& fileName);
  // Font dialog over font, choosing its face name only (FamilyFontDialog.h):
  // true and the font's family changed, or false on Cancel.
  bool ExecuteFontDialog(QWidget* parent, QFont& font);

  // Report preview, modal, returning when closed. paint draws one full
  // generation of the pages onto an A4 device in full-page mode; the preview
  // calls it for each display and each printing. name: the report's form.
  void ShowPrintPreview(QWidget* parent, const QString& name,
                        const std::function<void(QPagedPaintDevice&)>& paint);

  // ---- test seams ----
  void SetTestMode(bool on) { testMode_ = on; }
  bool TestMode() const { return testMode_; }
  void setNextAnswer(int answer) { answers_.push_back(answer); }
  void setNextFileName(const QString& fileName) { fileNames_.push_back(fileName); }
  void setNextFont(const QFont& font) { fonts_.push_back(font); }
  void setNextPreviewPdf(const QString& fileName) { previewPdfs_.push_back(fileName); }
  void setNextModalDriver(std::function<void(TFormBase&)> driver) { drivers_.push_back(std::move(driver)); }
  const std::vector<Record>& Log() const { return log_; }
  // The options of the save dialog shown last (proposed name, filter, ...).
  const TSaveDialogOptions& LastSaveDialog() const { return lastSaveDialog_; }
  QStringList Messages() const;  // texts of message and error boxes, in order
  void Reset();                  // empties the queues and the log

 private:
  int AnswerBox(Kind kind, const QString& caption, const QString& text, TMsgButtons buttons, TMsgIcon icon);
  void ReactivateAfterBox(QWidget* covered);
  void AddToLog(Record record) {
    if (testMode_) log_.push_back(std::move(record));
  }

  bool testMode_ = false;
  std::deque<int> answers_;
  std::deque<QString> fileNames_;
  std::deque<QFont> fonts_;
  std::deque<QString> previewPdfs_;
  std::deque<std::function<void(TFormBase&)>> drivers_;
  std::vector<Record> log_;
  TSaveDialogOptions lastSaveDialog_;
};

// A test's switch: test mode on for its lifetime, queues and log emptied at
// both ends.
class ScopedDialogTestMode {
 public:
  ScopedDialogTestMode();
  ~ScopedDialogTestMode();
  ScopedDialogTestMode(const ScopedDialogTestMode&) = delete;
  ScopedDialogTestMode& operator=(const ScopedDialogTestMode&) = delete;
};

// Short forms for the windows' code.
inline void ShowMessage(const QString& text) { DialogService::Instance().ShowMessage(text); }
