/*
 * Builds the licence window: a wrapping memo filled with the terms of use and an Ok button that
 * closes the window.
 */
#include "small/Unit10.h"

#include "Application.h"
#include "Controls.h"
#include "WindowFont.h"
#include "shared/SharedRecord.h"
#include "small/SmallTexts.h"

#include <QPlainTextEdit>
#include <QPushButton>

// Stays null until the window is constructed and assigned; any use must come after that.
TForm10* Form10 = nullptr;

TForm10::TForm10(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form10"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Licencia"));
  SetClientSize(536, 294);

  // The memo is not made read-only here, so the user can change its text.
  Memo1 = MakeMemo(this, "Memo1", QRect(8, 8, 521, 241), QString::fromUtf8(TermsOfUseText()));
  SetPointSize(*Memo1, 10);
  // Wrapping at the widget's width means no line is wider than the memo, so the horizontal bar is
  // never needed.
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);

  // (536 - 75) / 2 = 230.5, so x = 231 centres the button.
  Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), QRect(231, 260, 75, 25));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));

  SetBorderStyle(TBorderStyle::Single);
}

void TForm10::Button1Click() { Close(); }

void TForm10::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
