/*
 * Builds the notice shown after a recording: an icon, a bold message and an "Ok" button. "Ok"
 * first runs OkPressed, if it is set, and then closes the notice.
 */
#include "recording/Unit11.h"

#include "Application.h"
#include "Controls.h"
#include "WindowFont.h"
#include "shared/SharedRecord.h"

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

  GroupBox1 = MakeGroupBox(this, "GroupBox1", QString(), QRect(8, 4, 248, 125));
  // The icon uses the style's standard apply picture at 48 pixels.
  Image1 = MakeImage(GroupBox1, "Image1", QRect(92, 12, 64, 64), QStyle::SP_DialogApplyButton, 48);
  Label1 = MakeLabel(GroupBox1, "Label1", QStringLiteral("Faktúra (predfaktúra) bola zaevidovaná..."),
                     QRect(4, 88, 240, 20), Qt::AlignCenter);
  SetBold(*Label1);
  Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), QRect(94, 139, 75, 25));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));

  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

void TForm11::Button1Click() {
  // An unset callback is skipped. The callback runs before Close, while the notice is still open.
  if (OkPressed) OkPressed();
  Close();
}

void TForm11::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
