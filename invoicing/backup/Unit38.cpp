/*
 * The backup window. A folder chooser sets the target directory, and Button3 creates a named
 * subfolder there and opens it in the list. CreateBackup copies each data file from the shared
 * data folder into the chosen directory, showing the current file name on Panel1. It then writes
 * the comment into the zaldat file there and reports the result. FormShow hides the panel and
 * resets the comment to a dated default each time the window opens.
 */
#include "backup/Unit38.h"

#include "Application.h"
#include "BackupFiles.h"
#include "ControlFactory.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "DirectoryListBox.h"
#include "Edit.h"
#include "FileSystem.h"
#include "FormatSettings.h"
#include "IniFile.h"
#include "QtText.h"
#include "WindowFont.h"
#include "backup/BackupFolderChoice.h"
#include "shared/SharedRecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TForm38* Form38 = nullptr;

TForm38::TForm38(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form38"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Zálohovanie dát"));
  SetClientSize(420, 370);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 4, 404, 320);
  NewLabel(QStringLiteral("Nastavenie aktuálneho adresára pre vytvorenie zálohy:"), GroupBox1,
           QRect(12, 14, 380, 16));
  CreateFolderChoice(GroupBox1, QRect(12, 32, 380, 150), QRect(12, 188, 380, 22), DirectoryListBox1,
                     DriveComboBox1);
  NewLabel(QStringLiteral("Meno podadresára:"), GroupBox1, QRect(12, 220, 380, 16));
  Edit2 = new TEdit(GroupBox1, QStringLiteral("Edit2"));
  Edit2->setGeometry(12, 236, 196, 23);
  Button3 = NewButton("Button3", QStringLiteral("Vytvoriť podadresár  a nastaviť"), GroupBox1,
                      QRect(214, 235, 178, 25));
  NewLabel(QStringLiteral("Komentár:"), GroupBox1, QRect(12, 268, 380, 16));
  Edit1 = new TEdit(GroupBox1, QStringLiteral("Edit1"));
  Edit1->setGeometry(12, 284, 380, 23);
  // Caps the backup comment at 200 characters.
  Edit1->SetMaxLength(200);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setAutoFillBackground(true);
  Panel1->setGeometry(100, 130, 220, 60);
  NewLabel(QStringLiteral("Zálohuje sa:"), Panel1, QRect(12, 12, 196, 16));
  Label3 = new QLabel(Panel1);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setGeometry(12, 32, 196, 16);
  // Stays hidden until a backup runs; it sits over the middle of GroupBox1.
  Panel1->hide();

  Button1 = NewButton("Button1", QStringLiteral("Zatvoriť"), this, QRect(8, 334, 110, 27));
  Button2 = NewButton("Button2", QStringLiteral("Vytvoriť zálohu"), this, QRect(302, 334, 110, 27));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));

  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

void TForm38::FormShow() {
  Panel1->hide();
  // Replaced on every showing, so the comment from an earlier backup is never reused by default.
  Edit1->SetText(QStringLiteral("Záloha zo dňa ") + ToQString(DateToStr(Date())));
}

void TForm38::Button3Click() {
  const QString name = Edit2->Text();
  // An empty subfolder name is ignored without a message.
  if (name.isEmpty()) return;
  const std::string path = backupfiles::FileInDirectory(ChosenDirectory(*DirectoryListBox1),
                                                        QFile::encodeName(name).toStdString());
  FileSystem& fs = FileSystem::Default();
  // An existing folder only gives a message; the list stays where it was.
  if (fs.DirectoryExists(path)) {
    ShowMessage(QStringLiteral("Adresár už existuje!"));
    return;
  }
  // A failure shows nothing.
  if (fs.MakeDirectory(path)) DirectoryListBox1->SetDirectory(QFile::decodeName(path.c_str()));
}

// A file whose copy throws a std::exception hides the panel, gets a message and marks the run as
// failed. The loop then goes on with the next file, so one failure does not stop the others.
void TForm38::CreateBackup() {
  const std::string dataFolder = QFile::encodeName(Shared().DataFolder).toStdString();
  const std::string target = ChosenDirectory(*DirectoryListBox1);
  Label3->clear();
  Panel1->show();
  bool ok = true;
  for (const char* name : datafiles::kDataFiles) {
    Label3->setText(QString::fromLatin1(name));
    // Forces the new file name to draw at once, since the loop keeps the GUI thread busy until it
    // ends.
    Panel1->repaint();
    try {
      backupfiles::BackUpFile(dataFolder, target, name);
    } catch (const std::exception&) {
      Panel1->hide();
      ShowMessage(QStringLiteral("Nepodarilo sa odzálohovať súbor: ") + QString::fromLatin1(name));
      ok = false;
    }
  }
  // Not guarded: a failure here ends the action with the error box.
  TIniFile(backupfiles::FileInDirectory(target, datafiles::kZaldat))
      .WriteString(datafiles::zaldat::kData, datafiles::zaldat::kInf, ToCp1250(Edit1->Text()));
  // The panel is hidden before the final message, which tells whether every file was copied.
  Panel1->hide();
  ShowMessage(ok ? QStringLiteral("Záloha bola vytvorená!")
                 : QStringLiteral("Pri vytvorení zálohy nastali problémy!"));
}

void TForm38::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
