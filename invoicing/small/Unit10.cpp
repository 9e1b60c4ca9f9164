#include "small/Unit10.h"

#include "Application.h"
#include "WindowFont.h"
#include "main/Unit1.h"
#include "small/SmallTexts.h"

#include <QPlainTextEdit>
#include <QPushButton>

TForm10* Form10 = nullptr;

TForm10::TForm10(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form10"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Licencia"));
  SetClientSize(536, 294);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(8, 8, 521, 241);
  QFont memoFont = Memo1->font();
  memoFont.setPointSize(10);
  Memo1->setFont(memoFont);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setPlainText(QString::fromUtf8(TermsOfUseText()));

  Button1 = new QPushButton(QStringLiteral("Ok"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(231, 260, 75, 25);
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));

  SetBorderStyle(TBorderStyle::Single);
}

void TForm10::Button1Click() { Close(); }

void TForm10::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
