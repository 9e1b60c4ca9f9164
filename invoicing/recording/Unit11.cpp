#include "recording/Unit11.h"

#include "Application.h"
#include "WindowFont.h"
#include "main/Unit1.h"
#include "recording/Unit13.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TForm11* Form11 = nullptr;

TForm11::TForm11(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form11"));
  setFont(ClassicWindowFont());
  SetCaption(QString());
  SetClientSize(264, 173);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 4, 248, 125);

  Image1 = new QLabel(GroupBox1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(92, 12, 64, 64);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(48, 48));

  Label1 = new QLabel(QStringLiteral("Faktúra (predfaktúra) bola zaevidovaná..."), GroupBox1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(4, 88, 240, 20);
  Label1->setAlignment(Qt::AlignCenter);
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);

  Button1 = new QPushButton(QStringLiteral("Ok"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(94, 139, 75, 25);
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));

  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

void TForm11::Button1Click() {
  Form13->Label5->clear();
  Close();
}

void TForm11::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
