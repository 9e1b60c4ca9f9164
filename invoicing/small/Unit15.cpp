#include "small/Unit15.h"

#include "Application.h"
#include "WindowFont.h"
#include "main/Unit1.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TKontrolaDPH* KontrolaDPH = nullptr;

TKontrolaDPH::TKontrolaDPH(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("KontrolaDPH"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Kontrola DPH"));
  SetClientSize(372, 297);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 8, 356, 241);

  Image1 = new QLabel(GroupBox1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(16, 24, 105, 105);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(64, 64));

  Label1 = new QLabel(QStringLiteral("Label1"), GroupBox1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(136, 64);
  Label1->adjustSize();

  Button1 = new QPushButton(QStringLiteral("Ok"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(149, 262, 75, 25);
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));

  // Unlike the other small windows it can be minimised.
  SetBorderStyle(TBorderStyle::Single, /*minimizeButton=*/true);
}

void TKontrolaDPH::Button1Click() { Close(); }

void TKontrolaDPH::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
