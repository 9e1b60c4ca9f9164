#include "DialogService.h"

#include "Application.h"
#include "FamilyFontDialog.h"
#include "FormBase.h"
#include "ReportPages.h"
#include "ShownText.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <memory>

DialogService& DialogService::Instance() {
  static DialogService service;
  return service;
}

void DialogService::ShowMessage(const QString& text) {
  AnswerBox(Kind::Message, TApplication::Title(), text, TMsgButtons::Ok, TMsgIcon::None);
}

int DialogService::MessageBox(const QString& text, const QString& caption, TMsgButtons buttons,
                              TMsgIcon icon) {
  return AnswerBox(Kind::Message, caption, text, buttons, icon);
}

void DialogService::ShowError(const QString& text) {
  AnswerBox(Kind::Error, TApplication::Title(), text, TMsgButtons::Ok, TMsgIcon::Error);
}

namespace {

// The size a preview has when the user un-maximizes it: nine tenths of the
// screen, centred, where a page shows whole. Qt's own would be its tool bar's
// and no page.
void GiveRoomForAPage(QWidget& preview) {
  const QScreen* screen = preview.screen() ? preview.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = (area.size() * 9 / 10).expandedTo(preview.minimumSizeHint()).boundedTo(area.size());
  preview.resize(size);
  preview.move(CentredFrameInside(size, area, area));
}

int FirstButton(TMsgButtons buttons) {
  return buttons == TMsgButtons::YesNo || buttons == TMsgButtons::YesNoCancel ? mrYes : mrOk;
}

QMessageBox::StandardButtons ToStandard(TMsgButtons buttons) {
  switch (buttons) {
    case TMsgButtons::Ok:
      return QMessageBox::Ok;
    case TMsgButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case TMsgButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case TMsgButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

int FromStandard(int button) {
  switch (button) {
    case QMessageBox::Ok:
      return mrOk;
    case QMessageBox::Yes:
      return mrYes;
    case QMessageBox::No:
      return mrNo;
    default:
      return mrCancel;
  }
}

QMessageBox::Icon ToIcon(TMsgIcon icon) {
  switch (icon) {
    case TMsgIcon::Information:
      return QMessageBox::Information;
    case TMsgIcon::Warning:
      return QMessageBox::Warning;
    case TMsgIcon::Error:
      return QMessageBox::Critical;
    case TMsgIcon::Question:
      return QMessageBox::Question;
    case TMsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// Runs the driver of a modal showing, then closes the window if it is still
// open, once the window's modal loop runs. A show hook that processes events
// (a long list repainting as it fills) reaches the queued call before
// QDialog::exec has entered its loop; a window closed then would leave exec
// waiting for ever. So the call waits, queued again, until the window is the
// modal window on top, which it becomes only when its showing is complete,
// and it is dropped once the showing is over (the window closed itself).
void DriveInModalLoop(QPointer<TFormBase> form, std::function<void(TFormBase&)> driver,
                      std::shared_ptr<const bool> showing) {
  QTimer::singleShot(0, form, [form, driver, showing] {
    if (!form || !*showing) return;
    if (QApplication::activeModalWidget() != form) {
      DriveInModalLoop(form, driver, showing);
      return;
    }
    if (driver) RunGuarded([&] { driver(*form); });
    // A driver that left the window open, or no driver: close it so the
    // test never hangs.
    if (form && form->isVisible()) form->SetModalResult(mrCancel);
  });
}

}  // namespace

int DialogService::AnswerBox(Kind kind, const QString& caption, const QString& text, TMsgButtons buttons,
                             TMsgIcon icon) {
  QWidget* covered = QApplication::activeWindow();
  int answer;
  if (testMode_) {
    answer = FirstButton(buttons);
    if (!answers_.empty()) {
      answer = answers_.front();
      answers_.pop_front();
    }
    AddToLog({kind, caption, text, answer});
    ReactivateAfterBox(covered);
    return answer;
  }
  QPointer<QWidget> coveredWindow = covered;
  {
    // A message may name a stored value, and a damaged file may hold one of
    // megabytes: the box shows the beginning of each over-long line.
    QMessageBox box(ToIcon(icon), caption, ShownLines(text), ToStandard(buttons), covered);
    answer = FromStandard(box.exec());
  }
  AddToLog({kind, caption, text, answer});
  if (coveredWindow && coveredWindow->isVisible()) coveredWindow->activateWindow();
  return answer;
}

void DialogService::ReactivateAfterBox(QWidget* covered) {
  // A real box takes the activation and gives it back when it closes; the
  // covered window's activation hook runs again. Mirror that here.
  if (auto* form = qobject_cast<TFormBase*>(covered); form && form->isVisible()) form->RunActivation();
}

int DialogService::ShowModal(TFormBase& form) {
  if (form.isVisible()) throw EInvalidOperation("Cannot make a visible window modal");
  const auto showing = std::make_shared<bool>(true);
  if (testMode_) {
    std::function<void(TFormBase&)> driver;
    if (!drivers_.empty()) {
      driver = std::move(drivers_.front());
      drivers_.pop_front();
    }
    DriveInModalLoop(&form, std::move(driver), showing);
  }
  QPointer<QWidget> covered = QApplication::activeWindow();
  form.setModal(true);
  const int result = form.exec();
  *showing = false;
  AddToLog({Kind::Modal, form.objectName(), QString::fromLatin1(form.metaObject()->className()), result});
  // The window the modal one covered becomes active again (its activation
  // hook runs). Window managers do this on their own; a headless platform
  // does not, so ask for it explicitly: it is a no-op when already active.
  if (covered && covered != &form && covered->isVisible()) covered->activateWindow();
  return result;
}

void DialogService::Show(TFormBase& form) {
  AddToLog({Kind::Show, form.objectName(), QString::fromLatin1(form.metaObject()->className()), 0});
  form.setModal(false);
  // A window shown from inside a modal window must stay usable beside it, as
  // the calculator and the calendar over the invoice editor are. Qt blocks
  // every window outside the modal one unless it is its transient child.
  form.winId();
  QWidget* modal = QApplication::activeModalWidget();
  QWindow* owner = nullptr;
  if (modal && modal != &form) {
    owner = modal->windowHandle();
  } else if (form.parentWidget()) {
    owner = form.parentWidget()->window()->windowHandle();  // Qt's own choice for a dialog
  }
  form.windowHandle()->setTransientParent(owner);
  form.show();
  if (!testMode_) form.raise();  // the headless platform cannot raise
  form.activateWindow();
}

bool DialogService::ExecuteSaveDialog(QWidget* parent, const TSaveDialogOptions& options, QString& fileName) {
  QString chosen;
  lastSaveDialog_ = options;
  if (testMode_) {
    if (!fileNames_.empty()) {
      chosen = fileNames_.front();
      fileNames_.pop_front();
    }
  } else {
    QString start = options.initialDir;
    if (!options.fileName.isEmpty())
      start = start.isEmpty() ? options.fileName : start + "/" + options.fileName;
    const QFileDialog::Options dialogOptions =
        options.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    chosen =
        QFileDialog::getSaveFileName(parent, options.title, start, options.filter, nullptr, dialogOptions);
  }
  AddToLog({Kind::SaveDialog, options.title, chosen, chosen.isEmpty() ? mrCancel : mrOk});
  if (chosen.isEmpty()) return false;
  if (!options.defaultExt.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
    chosen += "." + options.defaultExt;
  fileName = chosen;
  return true;
}

bool DialogService::ExecuteFontDialog(QWidget* parent, QFont& font) {
  QString family;
  if (testMode_) {
    if (!fonts_.empty()) {
      family = fonts_.front().family();
      fonts_.pop_front();
    }
  } else {
    FamilyFontDialog dialog(font.family(), parent);
    if (dialog.exec() == QDialog::Accepted) family = dialog.Family();
  }
  const bool ok = !family.isEmpty();
  AddToLog({Kind::FontDialog, QString(), family, ok ? mrOk : mrCancel});
  if (!ok) return false;
  font.setFamily(family);
  return true;
}

void DialogService::ShowPrintPreview(QWidget* parent, const QString& name,
                                     const std::function<void(QPagedPaintDevice&)>& paint) {
  if (testMode_) {
    QString pdf;
    if (!previewPdfs_.empty()) {
      pdf = previewPdfs_.front();
      previewPdfs_.pop_front();
    }
    QBuffer dropped;  // no PDF asked for: the pages are still generated
    if (pdf.isEmpty()) dropped.open(QIODevice::WriteOnly);
    {
      auto writer =
          pdf.isEmpty() ? std::make_unique<QPdfWriter>(&dropped) : std::make_unique<QPdfWriter>(pdf);
      SetUpA4FullPage(*writer);
      paint(*writer);
    }
    log_.push_back({Kind::Preview, name, pdf, mrOk});
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  SetUpA4FullPage(printer);
  QPrintPreviewDialog preview(&printer, parent);
  GiveRoomForAPage(preview);
  preview.setWindowState(Qt::WindowMaximized);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* device) {
    SetUpA4FullPage(*device);
    paint(*device);
  });
  preview.exec();
  log_.push_back({Kind::Preview, name, QString(), mrOk});
}

QStringList DialogService::Messages() const {
  QStringList texts;
  for (const Record& r : log_) {
    if (r.kind == Kind::Message || r.kind == Kind::Error) texts << r.text;
  }
  return texts;
}

void DialogService::Reset() {
  answers_.clear();
  fileNames_.clear();
  fonts_.clear();
  previewPdfs_.clear();
  drivers_.clear();
  log_.clear();
  lastSaveDialog_ = {};
}

ScopedDialogTestMode::ScopedDialogTestMode() {
  DialogService::Instance().Reset();
  DialogService::Instance().SetTestMode(true);
}

ScopedDialogTestMode::~ScopedDialogTestMode() {
  DialogService::Instance().SetTestMode(false);
  DialogService::Instance().Reset();
}
