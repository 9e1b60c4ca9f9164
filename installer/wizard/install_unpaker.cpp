// TForm1: construction, ending the installer, start-up and the temporary files.
#include "install_unpaker.h"

#include "Application.h"
#include "CachedIni.h"
#include "Controls.h"
#include "DialogService.h"
#include "InstallEngine.h"
#include "InstallScript.h"
#include "Package.h"
#include "QtText.h"
#include "Stream.h"
#include "TempFiles.h"
#include "Unpack.h"
#include "WindowFont.h"
#include "WindowsFiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QProgressBar>
#include <QScreen>

TForm1* Form1 = nullptr;

namespace {

// How often the reading panel follows the script reader: some 25 times a second.
constexpr qint64 kReadingPanelIntervalMs = 40;

}  // namespace

TForm1::TForm1(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form1"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Durnell Setup"));
  SetClientSize(562, 520);
  // Filling the work area, title bar and border included, with a border that
  // does not size.
  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
  FillWorkArea();
  SetBorderStyle(TBorderStyle::Single);
  BuildControls();
  ConnectHandlers();
  Form1 = this;
  RunGuarded([this] { FormCreate(); });
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::EndInstaller() {
  ended_ = true;
  // Closed from the event loop, so the handler that asked returns first.
  QMetaObject::invokeMethod(
      this, [this] { Close(); }, Qt::QueuedConnection);
}

void TForm1::ProcessMessages() { QApplication::processEvents(); }

void TForm1::ShowText(const std::string& cp1250Text) {
  DialogService::Instance().ShowMessage(ToQString(cp1250Text));
}

bool TForm1::FormCloseQuery() {
  if (ended_) return true;
  if (busy_ > 0) {
    closeAsked_ = true;
    return false;
  }
  ended_ = true;
  try {
    DeleteTempFiles();
  } catch (const std::exception&) {
    // The window closes whatever the deletion met.
  }
  return true;
}

void TForm1::RunBusy(const std::function<void()>& handler) {
  if (busy_ > 0) return;
  ++busy_;
  RunGuarded(handler);
  --busy_;
  if (busy_ == 0 && closeAsked_ && !ended_) {
    closeAsked_ = false;
    QMetaObject::invokeMethod(
        this, [this] { Close(); }, Qt::QueuedConnection);
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
    const auto* press = static_cast<QKeyEvent*>(event);
    const bool enter = press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter;
    const QString text = press->text();
    if (enter || !text.isEmpty()) {
      const int key = enter ? '\r' : text.at(0).unicode();
      RunBusy([this, key] { ListBox1KeyPress(key); });
    }
    // Enter is the list's own: it does not go on to the window, where it
    // would press the button of the page it has just shown.
    return enter;
  }
  if (watched == Panel12 && event->type() == QEvent::MouseButtonPress) RunBusy([this] { Panel12Click(); });
  if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->parentWidget() == this && isVisible()) {
      if (event->type() == QEvent::Show) {
        PageShown(widget);
      } else {
        PageHidden(widget);
      }
    }
  }
  return TFormBase::eventFilter(watched, event);
}

void TForm1::FormCreate() {
  const std::string besideSetup = ScriptBesideSetup();
  if (win::FileExists(besideSetup)) {
    int64_t size = -1;
    try {
      size = win::OpenFile(besideSetup, FileSystem::StreamMode::ReadShared)->Size();
    } catch (const std::exception&) {
    }
    if (size < kTrailerSize) EndInstaller();
    return;
  }
  CheckTrailer();
}

void TForm1::CheckTrailer() {
  bool valid = false;
  try {
    auto executable = win::OpenFile(win::ExecutablePath(), FileSystem::StreamMode::ReadShared);
    valid = ReadTrailerMarks(*executable, Mode);
  } catch (const std::exception&) {
    valid = false;
  }
  TrailerValid = valid;
  if (!valid) EndInstaller();
}

std::string TForm1::GetTempDir() { return win::GetTempPath(); }

void TForm1::DeleteTempFiles() { ::DeleteTempFiles(*this); }

// ---- the package on the window ----

namespace {

// A page shown or hidden together with the labels it swaps.
void SetShown(std::initializer_list<QWidget*> widgets, bool shown) {
  for (QWidget* widget : widgets) widget->setVisible(shown);
}

void SetLabel(QLabel* label, const std::string& cp1250Text) { SetLabelText(*label, ToQString(cp1250Text)); }

}  // namespace

void TForm1::FailAndEnd() {
  try {
    DeleteTempFiles();
  } catch (const std::exception&) {
    // The failure text is shown whatever the deletion met.
  }
  ShowText(FailureText(LangCode));
  EndInstaller();
}

bool TForm1::ChooseTempDirOrEnd() {
  if (ChooseTempDir(*this, GetTempDir())) return true;
  ShowText(kNoTempDirectoryText);
  EndInstaller();
  return false;
}

void TForm1::FormShow() {
  if (Ended() || shown_) return;
  shown_ = true;
  RunBusy([this] {
    try {
      if (win::FileExists(ScriptBesideSetup())) {
        if (!ChooseTempDirOrEnd()) return;
        SecondLayout = true;
        ReadLanguages();
      } else {
        ExtractInstallScript();
      }
    } catch (const std::exception&) {
      FailAndEnd();
    }
  });
}

void TForm1::ExtractInstallScript() {
  try {
    if (!ChooseTempDirOrEnd()) return;
    ::ExtractInstallScript(*this);
    ReadLanguages();
  } catch (const std::exception&) {
    FailAndEnd();
  }
}

void TForm1::CopyPackedBlock() {
  PlacePage(Panel1, 180, 57);
  Panel1->show();
  Label29->hide();
  Label31->show();
  ProgressBar1->setValue(0);
  ProcessMessages();
  ::CopyPackedBlock(*this, [this](int percent) {
    ProgressBar1->setValue(percent);
    ProcessMessages();
  });
  SetShown({Label31, Panel1}, false);
  Label29->show();
  ProgressBar1->setValue(0);
}

void TForm1::RunUnpack(void (*unpack)(SetupState&, const UnpackEvents&)) {
  SetShown({Panel1, Label29}, true);
  Panel3->hide();
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  const UnpackEvents events{[this] { ProcessMessages(); },
                            [this](int percent) { DecompressProgress(percent); }};
  try {
    unpack(*this, events);
  } catch (const std::exception&) {
    // No half payload stays behind.
    FailAndEnd();
    return;
  }
  SetShown({Panel1, Label29}, false);
  Label1->show();
}

void TForm1::UnpackFromExecutable() { RunUnpack(&::UnpackFromExecutable); }

// A damaged stored package fails here, as the unpack fails the other modes,
// before the directory page can make the install directory.
void TForm1::PrepareStoredData() {
  try {
    if (!SecondLayout) CopyPackedBlock();
    ::CheckStoredData(*this);
  } catch (const std::exception&) {
    FailAndEnd();
  }
}

void TForm1::UnpackFromDataFile() { RunUnpack(&::UnpackFromDataFile); }

void TForm1::DecompressProgress(int percent) {
  ProcessMessages();
  ProgressBar1->setValue(percent);
}

void TForm1::ReadInstallScript() {
  Panel9->show();
  if (!win::FileExists(InstallScriptPath(*this))) {
    Panel3->hide();
    ShowText(MsgFailed);
    EndInstaller();
    return;
  }
  Panel3->hide();
  ScriptReadEvents events;
  events.titleRead = [this](const std::string& wholeTitle) {
    int left = LangCode == "3" ? 105 : 130;
    if (Label13->width() > 130) left = Label13->width() + 10;
    Label28->move(left, Label28->y());
    SetLabel(Label28, wholeTitle);
  };
  events.titleCut = [this] {
    SetLabel(Label3, MenoTitul);
    Label7->move(122, Label7->y());
    SetLabel(Label7, MenoTitul + " ...?");
  };
  events.descriptionRead = [this] { SetLabel(Label19, NText.substr(0, 60)); };
  // The labels name the entry read last. A script of thousands of entries
  // reads faster than anyone can follow, and a label's layout and the
  // window's repaint cost far more than reading an entry, so the labels and
  // the pump catch up at most every kReadingPanelIntervalMs and once more at
  // the end, which shows the last entry as every entry's pump did.
  QElapsedTimer sincePump;
  sincePump.start();
  int32_t entryNumber = 0;
  std::string entryName;
  bool entryPending = false;
  bool pumpOwed = false;
  const auto showEntry = [&] {
    if (!entryPending) return;
    SetLabel(Label18, std::to_string(entryNumber));
    SetLabel(Label16, entryName + "...");
    entryPending = false;
  };
  events.entryRead = [&](int32_t n, const std::string& name) {
    entryNumber = n;
    entryName = name;
    entryPending = true;
  };
  events.pump = [&] {
    pumpOwed = true;
    if (sincePump.elapsed() < kReadingPanelIntervalMs) return;
    showEntry();
    ProcessMessages();
    pumpOwed = false;
    sincePump.restart();
  };
  try {
    TCachedIniFile script(win::HostPath(InstallScriptPath(*this)));
    ::ReadInstallScript(*this, script, events);
    // A hostile or damaged script fails here, before the directory page can
    // make the install directory.
    CheckInstallScript(*this);
  } catch (const EInstallScriptError&) {
    showEntry();
    FailAndEnd();
    return;
  } catch (const EDamagedScript&) {
    showEntry();
    FailAndEnd();
    return;
  } catch (...) {
    showEntry();
    throw;
  }
  showEntry();
  if (pumpOwed) ProcessMessages();
  Panel9->hide();
}
