/*
 * Restores a backup over the current data folder in two steps. The bottom "Obnoviť" (Button1Click)
 * shows the confirmation panel and locks the directory choice and bottom buttons through
 * SetChoiceEnabled. The panel's "Obnoviť" runs RestoreBackup, and its "Zrušiť" hides the panel and
 * unlocks. RestoreBackup checks that the backup is complete, copies the data files and reloads the
 * profile and print font. On each way out it hides the panel and unlocks the choice again, before
 * either the rethrow or Close.
 */
#include "backup/Unit40.h"

#include "Application.h"
#include "BackupFiles.h"
#include "ControlFactory.h"
#include "DialogService.h"
#include "DirectoryListBox.h"
#include "DriveComboBox.h"
#include "WindowFont.h"
#include "backup/BackupFolderChoice.h"
#include "shared/SharedRecord.h"

#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TForm40* Form40 = nullptr;

TForm40::TForm40(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form40"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Obnova dát zo zálohy"));
  SetClientSize(420, 320);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 4, 404, 270);
  Label1 = new QLabel(GroupBox1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(12, 12, 380, 32);
  MakeRedBold(Label1);
  auto* choose = new QLabel(QStringLiteral("Vyberte cestu:"), GroupBox1);
  choose->setGeometry(12, 52, 380, 16);
  CreateFolderChoice(GroupBox1, QRect(12, 70, 380, 158), QRect(12, 234, 380, 22), DirectoryListBox1,
                     DriveComboBox1);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setAutoFillBackground(true);
  Panel1->setGeometry(90, 100, 240, 100);
  // The two lines of the question, centred and red-bold, at tops 10 and 28 inside the panel.
  for (const auto& [text, top] : {std::pair{QStringLiteral("Naozaj chcete obnoviť dáta "), 10},
                                  std::pair{QStringLiteral("zo zálohy ?"), 28}}) {
    auto* line = new QLabel(text, Panel1);
    line->setGeometry(8, top, 224, 16);
    line->setAlignment(Qt::AlignCenter);
    MakeRedBold(line);
  }
  Button3 = NewButton("Button3", QStringLiteral("Obnoviť"), Panel1, QRect(24, 60, 86, 27));
  Button4 = NewButton("Button4", QStringLiteral("Zrušiť"), Panel1, QRect(130, 60, 86, 27));
  // The panel starts hidden; of the shown code only Button1Click shows it.
  Panel1->hide();
  AddQuestionPanel(Panel1, Button4);

  Button1 = NewButton("Button1", QStringLiteral("Obnoviť"), this, QRect(302, 284, 110, 27));
  Button2 = NewButton("Button2", QStringLiteral("Zrušiť"), this, QRect(8, 284, 110, 27));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
  connect(Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));

  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

// The warning text is set again at each showing rather than once in the constructor.
void TForm40::FormShow() {
  Label1->setText(
      QStringLiteral("Upozornenie: po obnove dát zo zálohy budú pôvodné\r\ndáta nenávratne stratené!"));
}

// Locks or unlocks the directory list, drive box and both bottom buttons together. The panel's own
// buttons are never touched here, so they stay usable while the rest is locked.
void TForm40::SetChoiceEnabled(bool enabled) {
  DirectoryListBox1->setEnabled(enabled);
  DriveComboBox1->setEnabled(enabled);
  Button1->setEnabled(enabled);
  Button2->setEnabled(enabled);
}

void TForm40::Button1Click() {
  Panel1->show();
  // Raised because the panel (at 90,100, 240 by 100) lies over GroupBox1 (at 8,4, 404 by 270),
  // which was created earlier.
  Panel1->raise();
  SetChoiceEnabled(false);
}

void TForm40::Button4Click() {
  Panel1->hide();
  SetChoiceEnabled(true);
}

void TForm40::RestoreBackup() {
  const std::string directory = ChosenDirectory(*DirectoryListBox1);
  // Incomplete backup: only a message and no file touched, then the common tail below hides the
  // panel, unlocks and closes.
  if (!backupfiles::IsCompleteBackup(directory)) {
    ShowMessage(QStringLiteral("Záloha nie je kompletná"));
  } else {
    // A failure throws to the error box: every data file is as it was and
    // the window stays open, its question answered, to choose again.
    try {
      // QFile::encodeName turns the QString data folder into the local 8-bit file-name bytes that
      // the std::string interface takes.
      backupfiles::RestoreDataFiles(directory, QFile::encodeName(Shared().DataFolder).toStdString());
    } catch (...) {
      Panel1->hide();
      SetChoiceEnabled(true);
      // The rethrow skips the reloads, the message and the Close below.
      throw;
    }
    // The reloads run only after the copy returned without throwing.
    Shared().LoadProfile();
    Shared().LoadPrintFont();
    ShowMessage(QStringLiteral("Záloha bola obnovená!"));
  }
  Panel1->hide();
  SetChoiceEnabled(true);
  Close();
}

void TForm40::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
