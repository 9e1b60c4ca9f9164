/*
 * Builds the VAT check window: an untitled group box holding an information icon and a label, and
 * an Ok button that closes the window.
 */
#include "small/Unit15.h"

#include "Application.h"
#include "Controls.h"
#include "WindowFont.h"
#include "shared/SharedRecord.h"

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

  GroupBox1 = MakeGroupBox(this, "GroupBox1", QString(), QRect(8, 8, 356, 241));
  // The 64-pixel icon is drawn inside a 105 by 105 area at the group box's left.
  Image1 = MakeImage(GroupBox1, "Image1", QRect(16, 24, 105, 105), QStyle::SP_MessageBoxInformation, 64);
  Label1 = MakeLabel(GroupBox1, "Label1", QStringLiteral("Label1"), 136, 64);
  // (372 - 75) / 2 = 148.5, so x = 149 centres the button.
  Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), QRect(149, 262, 75, 25));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));

  // Unlike the other small windows it can be minimised.
  SetBorderStyle(TBorderStyle::Single, /*minimizeButton=*/true);
}

void TKontrolaDPH::Button1Click() { Close(); }

// The form background is painted first; the group box then gets its background brush on every
// paint, not only once.
void TKontrolaDPH::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
