/*
 * Asks before emptying the received- and issued-invoice files. The constructor builds a warning
 * icon, the red question and two buttons, with the focus placed on "Zrušiť". Button1Click passes
 * the home data folder, not the current data folder, to ClearInvoiceFiles, confirms, and leaves
 * the window open.
 */
#include "backup/Unit41.h"

#include "Application.h"
#include "BackupFiles.h"
#include "ControlFactory.h"
#include "DialogService.h"
#include "WindowFont.h"
#include "shared/SharedRecord.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TForm41* Form41 = nullptr;

TForm41::TForm41(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form41"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Vymazanie databáz"));
  SetClientSize(360, 170);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 4, 344, 118);
  Image1 = new QLabel(GroupBox1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(12, 16, 48, 48);
  // The style's standard warning icon, drawn at 48 by 48 to fill Image1.
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
  Label1 = new QLabel(QStringLiteral("         Naozaj chcete vymazať databázy ?\n"
                                     "(pred touto operáciou si urobte zálohu súborov)"),
                      GroupBox1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(12, 72, 324, 36);
  MakeRedBold(Label1);

  Button1 = NewButton("Button1", QStringLiteral("Vymazať"), this, QRect(8, 132, 100, 27));
  Button2 = NewButton("Button2", QStringLiteral("Zrušiť"), this, QRect(252, 132, 100, 27));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));

  // SingleNoButtons gives a frame without title-bar buttons.
  SetBorderStyle(TBorderStyle::SingleNoButtons);
  CenterOnScreen();
  SetActiveControl(Button2);  // one Enter right after opening empties nothing
}

void TForm41::Button1Click() {
  // HomeDataFolder is used rather than DataFolder, so an open backup does not change which files
  // are emptied. There is no Close here, so the window stays up after the message.
  backupfiles::ClearInvoiceFiles(QFile::encodeName(Shared().HomeDataFolder).toStdString());
  ShowMessage(QStringLiteral("Databázy pre prijaté a vydané faktúry boli vymazané"));
}

void TForm41::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
