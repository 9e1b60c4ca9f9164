#include "small/Unit19.h"

#include "Application.h"
#include "Controls.h"
#include "WindowFont.h"
#include "shared/SharedRecord.h"
#include "small/SmallTexts.h"

#include <QPlainTextEdit>
#include <QPushButton>

TForm19* Form19 = nullptr;

TForm19::TForm19(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form19"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Manuál"));
  SetClientSize(536, 349);

  Memo1 = MakeMemo(this, "Memo1", QRect(8, 8, 521, 305), QString::fromUtf8(ManualText()));
  Memo1->setReadOnly(true);
  // Read-only, with the caret of a focused memo: the keys scroll and select.
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Lines are wrapped in the text itself; the memo scrolls both ways.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), QRect(231, 318, 75, 25));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));

  // Unlike the other small windows it can be minimised.
  SetBorderStyle(TBorderStyle::Single, /*minimizeButton=*/true);
}

void TForm19::Button1Click() { Close(); }

void TForm19::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
