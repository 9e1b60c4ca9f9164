// TForm1: the directory page, the directory picker, the two disk-space
// checks and the disk gauges.
//
// The drive box and the directory list speak Windows paths through the drive
// map; the list keeps its directory current (see ConnectHandlers), so "the
// drive of the current directory" the checks measure is the drive the files
// go to.
#include "Controls.h"
#include "DirectoryListBox.h"
#include "DiskSpaceCheck.h"
#include "DriveComboBox.h"
#include "Edit.h"
#include "Gauge.h"
#include "InstallPaths.h"
#include "MadeFolders.h"
#include "QtText.h"
#include "WindowsDrives.h"
#include "WindowsFiles.h"
#include "WindowsInstallHost.h"
#include "install_unpaker.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

const QString kDriveC = QStringLiteral("C:\\");

void SetLabel(QLabel* label, const std::string& cp1250Text) { SetLabelText(*label, ToQString(cp1250Text)); }

std::string ListedDirectory(const TForm1& form) { return ToCp1250(form.DirectoryListBox1->Directory()); }

// The chosen drive's letter with its colon ("C:"), or empty.
std::string DriveBoxLetter(const TForm1& form) { return ToCp1250(form.DriveComboBox1->Drive()).substr(0, 2); }

// Gives the list a drive: a list already on that drive keeps its directory
// (the drive's current one), another drive opens at its root. Throws
// EInOutError for a drive that is not ready; the list then stays as it was.
void SetListDrive(TDirectoryListBox& list, const QString& root) {
  if (DriveRootOf(ToCp1250(list.Directory())) != ToCp1250(root)) list.SetDrive(root);
}

// The drive box's drive into the list, with the list's first entry chosen.
void MoveListToDriveBox(TForm1& form) {
  SetListDrive(*form.DirectoryListBox1, form.DriveComboBox1->Drive());
  form.DirectoryListBox1->setCurrentRow(0);
  form.DirectoryListBox1->Update();
}

// The directory the page proposes: on drive C when there is one, else on the
// drive box's drive.
std::string ProposedDirectory(const TForm1& form) {
  if (win::DirectoryExists("C:\\")) return "C:\\" + form.DefDir;
  return DriveBoxLetter(form) + "\\" + form.DefDir;
}

// Free and total bytes of the current directory's drive; 0 and 0 when the
// drive cannot tell.
void CurrentDriveSpace(uint64_t& freeBytes, uint64_t& totalBytes) {
  const std::string current = win::GetCurrentDirectory();
  const std::string root = DriveRootOf(current);
  if (!win::GetDiskFreeSpace(root.empty() ? current : root, freeBytes, totalBytes))
    freeBytes = totalBytes = 0;
}

// The notice over the current page: the narrow gauge panel with the drive's
// used share in red, and the demand in bytes.
void ShowSpaceNotice(TForm1& form, int64_t demand, uint64_t freeBytes, uint64_t totalBytes) {
  form.Panel6->resize(58, form.Panel6->height());
  form.GroupBox6->resize(48, form.GroupBox6->height());
  form.Panel6->move(30, form.height() - 270);
  form.Gauge1->show();
  form.Image2->show();
  form.Gauge2->hide();
  form.Image3->hide();
  form.Gauge1->SetForeColor(Qt::red);
  form.Gauge1->SetProgress(UsedSharePercent(freeBytes, totalBytes));
  form.Panel6->show();
  form.Panel6->raise();
  form.PlacePage(form.Panel8, 153, 60);
  SetLabel(form.Label15, std::to_string(demand) + " B");
  form.Panel8->show();
  form.Panel8->raise();
}

// Both checks: the install goes on when the drive holds the demand.
template <class Install>
void CheckSpace(TForm1& form, bool addPayload, Install install) {
  form.ProgressBar1->setValue(0);
  const int64_t demand = SpaceDemand(form.Task18, form.TotalSize, addPayload);
  uint64_t freeBytes = 0;
  uint64_t totalBytes = 0;
  CurrentDriveSpace(freeBytes, totalBytes);
  if (SpaceSuffices(freeBytes, demand)) {
    install();
    return;
  }
  ShowSpaceNotice(form, demand, freeBytes, totalBytes);
}

}  // namespace

void TForm1::ShowDirectoryPage() {
  PlacePage(Panel4, 216, 60);
  Panel3->hide();
  Panel4->show();
  if (win::DirectoryExists("C:\\")) {
    SetLabel(Label9, ProposedDirectory(*this));
    DriveComboBox1->SetDrive(kDriveC);
    SetListDrive(*DirectoryListBox1, kDriveC);
    DirectoryListBox1->Update();
  } else if (!DefDir.empty()) {
    SetLabel(Label9, ProposedDirectory(*this));
    SetListDrive(*DirectoryListBox1, DriveComboBox1->Drive());
    DirectoryListBox1->Update();
  } else {
    DirectoryListBox1->Update();
    SetLabel(Label9, win::GetCurrentDirectory());
  }
}

void TForm1::ShowDirectoryPicker() {
  PlacePage(Panel5, 200, 90);
  Panel4->hide();
  Panel5->show();
}

// A drive that is not ready sends the box to C once; a C that is not ready
// either leaves the list where it was.
void TForm1::DriveComboBox1Change() {
  try {
    MoveListToDriveBox(*this);
  } catch (const EInOutError&) {
    DirectoryListBox1->setCurrentRow(0);
    DriveComboBox1->SetDrive(kDriveC);
    try {
      MoveListToDriveBox(*this);
    } catch (const EInOutError&) {
    }
  }
}

// Any failure ends the routine without a message: the edit box stays open
// and "Pokračovať" disabled, so the user may try another name.
void TForm1::CreatePickedDirectory() {
  const std::string listed = ListedDirectory(*this);
  if (!win::SetCurrentDirectory(listed)) return;
  const std::string name = ToCp1250(Edit1->Text());
  if (!name.empty()) {
    // Relative, so inside the listed directory.
    if (!win::CreateDirectory(name)) return;
    MadeFolders.push_back(JoinPath(listed, name));
    try {
      DirectoryListBox1->SetDirectory(ToQString(listed + "\\" + name));
    } catch (const EInOutError&) {
      return;
    }
    PickedNewDir = ListedDirectory(*this);
  }
  try {
    DirectoryListBox1->Update();
  } catch (const EInOutError&) {
    return;
  }
  Edit1->SetText({});
  Edit1->hide();
  Button10->hide();
  Button7->setEnabled(true);
}

// Without a drive C the default install goes where the page proposed.
void TForm1::StartDefaultInstall() {
  Panel4->hide();
  if (!DefDir.empty()) {
    const std::string directory = ProposedDirectory(*this);
    WindowsInstallHost host;
    ForceDirectoriesNoted(*this, host, directory);
    EntryDir = directory;
  } else {
    EntryDir = ListedDirectory(*this);
  }
  InstallToDefaultDir();
}

void TForm1::CheckSpaceForPickedDir() {
  CheckSpace(*this, false, [this] {
    Panel5->hide();
    InstallToPickedDir();
  });
}

void TForm1::CheckSpaceForDefaultDir() {
  CheckSpace(*this, true, [this] { StartDefaultInstall(); });
}

// The gauge panel in its wide form, shown only when the script asks for it.
void TForm1::ShowDiskGauges() {
  Panel6->hide();
  Panel6->resize(100, Panel6->height());
  GroupBox6->resize(89, GroupBox6->height());
  Image2->show();
  Image3->show();
  Gauge2->show();
  if (Task4) Panel6->show();
}

void TForm1::Button5Click() { CheckSpaceForDefaultDir(); }
void TForm1::Button6Click() { ShowDirectoryPicker(); }
void TForm1::Button7Click() { CheckSpaceForPickedDir(); }

void TForm1::Button8Click() {
  Button7->setEnabled(false);
  Edit1->show();
  Button10->show();
}

void TForm1::Button9Click() { DeleteTempFilesAndEnd(); }

void TForm1::Button10Click() { CreatePickedDirectory(); }

void TForm1::Button11Click() { DeleteTempFilesAndEnd(); }

// The notice closes; the page beneath stays.
void TForm1::Button14Click() {
  Panel8->hide();
  Panel6->hide();
  Gauge1->SetForeColor(Qt::blue);
  Gauge1->SetProgress(0);
}

void TForm1::Button15Click() {
  Panel5->hide();
  ShowDirectoryPage();
}
