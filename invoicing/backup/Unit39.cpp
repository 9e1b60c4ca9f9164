/*
 * Opens a chosen backup directory for viewing. The constructor builds a group with the folder
 * choice and two buttons. OpenBackup, run from "Otvoriť zálohu", first checks that the directory
 * holds a complete backup. It then points the shared record's data folder at it, reloads the
 * profile and print font, reads the comment from zaldat.dat and shows the open-backup state in the
 * main window. Both outcomes of the completeness check end in Close.
 */
#include "backup/Unit39.h"

#include "Application.h"
#include "BackupFiles.h"
#include "ControlFactory.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "DirectoryListBox.h"
#include "IniFile.h"
#include "QtText.h"
#include "WindowFont.h"
#include "backup/BackupFolderChoice.h"
#include "shared/SharedRecord.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TForm39* Form39 = nullptr;

TForm39::TForm39(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form39"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Načítavanie zálohy"));
  SetClientSize(420, 280);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 4, 404, 230);
  auto* label = new QLabel(QStringLiteral("Vyberte cestu (adresár) odkiaľ sa májú načítať dáta:"), GroupBox1);
  label->setGeometry(12, 14, 380, 16);
  CreateFolderChoice(GroupBox1, QRect(12, 32, 380, 156), QRect(12, 194, 380, 22), DirectoryListBox1,
                     DriveComboBox1);

  Button1 = NewButton("Button1", QStringLiteral("Zatvoriť"), this, QRect(8, 244, 110, 27));
  Button2 = NewButton("Button2", QStringLiteral("Otvoriť zálohu"), this, QRect(302, 244, 110, 27));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));

  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

void TForm39::OpenBackup() {
  const std::string directory = ChosenDirectory(*DirectoryListBox1);
  // An incomplete backup changes nothing: the data folder stays as it was, a message says so and
  // the window closes.
  if (!backupfiles::IsCompleteBackup(directory)) {
    ShowMessage(QStringLiteral("Zálohované súbory nie sú kompletné! Záloha sa nedá otvoriť!"));
    Close();
    return;
  }
  // DataFolder is taken from the list box's own directory, and it is set before LoadProfile and
  // LoadPrintFont run.
  Shared().DataFolder = FolderText(DirectoryListBox1->Directory());
  Shared().LoadProfile();
  Shared().LoadPrintFont();
  // The comment comes from zaldat.dat inside the backup directory. A missing key gives
  // kDefaultInf.
  const std::string comment =
      TIniFile(backupfiles::FileInDirectory(directory, datafiles::kZaldat))
          .ReadString(datafiles::zaldat::kData, datafiles::zaldat::kInf, datafiles::zaldat::kDefaultInf);
  // The text joins "Otvorené: ", the backup's comment converted from the std::string, and the hint
  // on how to leave backup viewing.
  Shared().ShowBackupOpen(QStringLiteral("Otvorené: ") + ToQString(comment) +
                          QStringLiteral("\r\nKliknutím na tlačítko vyskočíte z módu\r\n"
                                         "na prezeranie záloh do aktuálnej verzie..."));
  ShowMessage(QStringLiteral("Záloha je otvorená"));
  Close();
}

void TForm39::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
