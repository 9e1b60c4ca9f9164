// The install engine's routines on TForm1. The work itself is InstallEngine
// (installer/core); here it gets setup's host (the drive map) and the window:
// the work panel, its labels and bar, the disk gauges and the boxes. Each
// routine runs under one handler: success ends with MsgDone, any failure with
// the failure text of the language, and both delete the temporary files and
// close the window.
#include "Controls.h"
#include "Gauge.h"
#include "InstallEngine.h"
#include "LicenceText.h"
#include "QtText.h"
#include "ShellFolders.h"
#include "WindowsFiles.h"
#include "WindowsInstallHost.h"
#include "install_unpaker.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <chrono>

namespace {

// The installer's loops ask for pending window messages far more often than a
// screen can show a change; letting them through at most once per frame of
// 20 ms keeps the window as lively as the eye can tell at a fraction of the cost.
class FrameClock {
 public:
  // True when a frame has passed since the last time it said so.
  bool Due() {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < kFrame) return false;
    last_ = now;
    return true;
  }

 private:
  static constexpr std::chrono::milliseconds kFrame{20};
  std::chrono::steady_clock::time_point last_{};
};

// The window as the engine sees it. The engine asks for the pending window
// messages several times for every chunk of 32 KB, and the file bar repaints
// itself at once whenever it moves; both would cost more than the copy. So
// messages are processed at most once per frame of 20 ms, and the bar's
// position reaches the screen then (and always before a box, at the end and
// when the install stops): the window stays as lively as the eye can tell.
class FormInstallView : public InstallView {
 public:
  explicit FormInstallView(TForm1& form) : form_(form) {}

  void ProcessMessages() override {
    if (!frame_.Due()) return;
    Flush();
    form_.ProcessMessages();
  }
  // Puts the pending bar position on the screen.
  void Flush() {
    if (pendingProgress_ >= 0) form_.ProgressBar1->setValue(pendingProgress_);
    pendingProgress_ = -1;
  }
  void ShowWorkPanel() override { form_.Panel1->show(); }
  void SetCaption(const std::string& text) override { form_.setWindowTitle(ToQString(text)); }
  // Both labels size themselves to their text.
  void SetFileLabel(const std::string& text) override { SetLabel(form_.Label2, text); }
  void ShowEntryCounter() override { form_.Label20->show(); }
  void SetEntryCounter(const std::string& text) override { SetLabel(form_.Label20, text); }
  void SetFileProgress(int value) override { pendingProgress_ = value; }
  void SetDiskGauge(int value) override { form_.Gauge1->SetProgress(value); }
  void SetTotalGauge(int value) override { form_.Gauge2->SetProgress(value); }
  void ShowMessage(const std::string& text) override {
    Flush();
    form_.ShowText(text);
  }

 private:
  static void SetLabel(QLabel* label, const std::string& text) { SetLabelText(*label, ToQString(text)); }

  TForm1& form_;
  int pendingProgress_ = -1;
  FrameClock frame_;
};

// setup's platform, with the Windows directory the window gives.
class FormInstallHost : public WindowsInstallHost {
 public:
  explicit FormInstallHost(TForm1& form) : form_(form) {}
  std::string WindowsDirectory() override { return form_.GetWindowsDir(); }

 private:
  TForm1& form_;
};

// The first steps of both routines: the gauge panel reset to its wide form
// (shown only with Task4 "1"), then placed with its disk bar blue, and the
// work panel centred.
void PrepareWindow(TForm1& form) {
  form.ShowDiskGauges();
  form.ProcessMessages();
  if (form.Task4) {
    form.Gauge1->SetForeColor(Qt::blue);
    form.Panel6->move(30, form.height() - 270);
    form.Panel6->show();
  }
  form.PlacePage(form.Panel1, 180, 57);
  form.ProcessMessages();
}

void RunInstall(TForm1& form, InstallTarget target, const std::string& installDir) {
  FormInstallHost host(form);
  try {
    PrepareWindow(form);
    EnsureShellFolders();
    FormInstallView view(form);
    try {
      InstallEngine(host, view).Run(form, target, installDir);
    } catch (...) {
      view.Flush();
      throw;
    }
    view.Flush();
    form.DeleteTempFiles();
    form.Panel1->hide();
    form.ShowText(form.MsgDone);
    form.EndInstaller();
  } catch (const std::exception&) {
    // Files are closed by now; no log is written, and the engine has taken
    // back the folders this run made and left empty.
    form.FailAndEnd();
  }
}

}  // namespace

void TForm1::LoadLicenceText() {
  try {
    FrameClock frame;
    const std::string text = CopyLicenceText(*this, [&] {
      if (frame.Due()) ProcessMessages();
    });
    Memo1->setPlainText(ToQString(LicenceMemoText(text)));
  } catch (const std::exception&) {
    // Files are closed by now.
    FailAndEnd();
  }
}

std::string TForm1::GetWindowsDir() { return win::GetWindowsDirectory() + "\\"; }

// The directory list keeps its directory current (setup's rule), so the
// picked directory is the current one when the install starts.
void TForm1::InstallToPickedDir() {
  RunInstall(*this, InstallTarget::PickedDirectory, win::GetCurrentDirectory());
}

void TForm1::InstallToDefaultDir() { RunInstall(*this, InstallTarget::DefaultDirectory, EntryDir); }
