/*
 * Builds the print-font window and keeps its face-name label in step with the shared record's
 * print font. The constructor lays out the controls and connects the two buttons. FormShow fills
 * the label from Shared().PrintFont, or from the dialog's own font while that pointer is null.
 * PickPrintFont runs the dialog, points the shared record at the dialog's font object, recentres
 * the label and stores the face name. CentreLabel2 has to run after every text change because the
 * label's size follows its text.
 */
#include "settings/Unit37.h"

#include "Application.h"
#include "ControlFactory.h"
#include "DataFiles.h"
#include "IniFile.h"
#include "QtText.h"
#include "ValueLabel.h"
#include "WindowFont.h"
#include "shared/SharedRecord.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

TForm37* Form37 = nullptr;

TForm37::TForm37(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form37"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Nastavenie fontu pre tlač"));
  SetClientSize(304, 220);
  FontDialog1 = new TFontDialog(this, QStringLiteral("FontDialog1"));
  // This is the starting font of the dialog, and the face FormShow shows while no print font has
  // been loaded.
  FontDialog1->Font = QFont(QStringLiteral("MS Sans Serif"), 8);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 4, 288, 170);

  Image1 = new QLabel(GroupBox1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(8, 14, 32, 32);
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));

  Label3 = new QLabel(GroupBox1);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setGeometry(44, 12, 242, 34);  // two lines of the information text fit
  Label1 = new QLabel(QStringLiteral("Aktuálne nastavený font pre tlač:"), GroupBox1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(10, 58, 268, 16);

  // Only placed here; CentreLabel2 gives it a size once it has a text.
  Label2 = new TValueLabel(GroupBox1, "Label2");
  QFont labelFont = font();
  labelFont.setPixelSize(15);
  Label2->setFont(labelFont);
  QPalette blueOnSilver = Label2->palette();
  blueOnSilver.setColor(QPalette::WindowText, Qt::blue);
  blueOnSilver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  Label2->setPalette(blueOnSilver);
  // Without this the silver Window colour set above is not painted behind the text.
  Label2->setAutoFillBackground(true);
  Label2->move(10, 84);

  Button1 = NewButton("Button1", QStringLiteral("Zmeniť font"), GroupBox1, QRect(94, 126, 100, 27));
  Button2 = NewButton("Button2", QStringLiteral("Zatvor"), this, QRect(114, 184, 75, 27));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));

  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

// Example with width() 304: a caption 120 wide gives left 152 - 60 - 10 = 82. A caption 300 wide
// is cut to Label1's 268, which gives left 152 - 134 - 10 = 8.
void TForm37::CentreLabel2() {
  // A face name wider than the line above it shows what fits of it.
  const int captionWidth =
      std::min(QFontMetrics(Label2->font()).horizontalAdvance(Label2->text()), Label1->width());
  Label2->resize(captionWidth, QFontMetrics(Label2->font()).height());
  // Integer division truncates, and the label keeps its vertical position.
  Label2->move(width() / 2 - captionWidth / 2 - 10, Label2->y());
}

void TForm37::FormShow() {
  // Hidden while its text and size change, and shown again once both are set.
  Label2->hide();
  Label3->setText(
      QStringLiteral("Pokiaľ sú problémy s tlačou (netlačí sa slovenská\n"
                     "abeceda), tu môžete zmeniť font písma pre tlač."));
  const QString face = Shared().PrintFont ? Shared().PrintFont->family() : FontDialog1->Font.family();
  // A face equal to the dialog's object name, "FontDialog1", is shown as the default text instead.
  Label2->setText(face == FontDialog1->objectName() ? QStringLiteral("Default nastavnie") : face);
  CentreLabel2();
  Label2->show();
}

void TForm37::PickPrintFont() {
  // A cancelled dialog leaves the print font, the label and the file unchanged.
  if (!FontDialog1->Execute(this)) return;
  // The record points at the dialog's own font object, so each later pick changes the print font
  // through that same object.
  Shared().PrintFont = &FontDialog1->Font;
  const QString face = FontDialog1->Font.family();
  Label2->hide();
  Label2->setText(face);
  // Set to 1 on every accepted pick.
  Shared().PrintFontChosen = 1;
  CentreLabel2();
  Label2->show();
  TIniFile(Shared().DataFilePath(datafiles::kNastav))
      .WriteString(datafiles::nastav::kTlac, datafiles::nastav::kFont, ToCp1250(face));
}
