// TForm1: construction, ending the installer, start-up and the temporary files.
#include "install_unpaker.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>

#include "Application.h"
#include "DialogService.h"
#include "Package.h"
#include "QtText.h"
#include "Stream.h"
#include "TempFiles.h"
#include "WindowFont.h"
#include "WindowsFiles.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form1"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Durnell Setup"));
  SetClientSize(562, 520);
  // Filling the work area, with a border that does not size.
  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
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

bool TForm1::FormCloseQuery() { return true; }

void TForm1::FormCreate() {
  const std::string besideSetup = win::ExtractFilePath(win::ExecutablePath()) + "install.dat";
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
  TrailerValid = valid ? 1 : 0;
  if (!valid) EndInstaller();
}

std::string TForm1::GetTempDir() { return win::GetTempPath(); }

void TForm1::DeleteTempFiles() { ::DeleteTempFiles(*this); }

// ---- to be built: the window side of the package ----
void TForm1::FormShow() {}
void TForm1::ExtractInstallScript() {}
void TForm1::CopyPackedBlock() {}
void TForm1::UnpackFromExecutable() {}
void TForm1::UnpackFromDataFile() {}
void TForm1::DecompressProgress(int) {}
void TForm1::ReadInstallScript() {}
