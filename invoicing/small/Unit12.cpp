/*
 * Builds the calculator window: a single calculator edit placed by hand in a fixed-size client
 * area.
 */
#include "small/Unit12.h"

#include "CalcEdit.h"
#include "WindowFont.h"
#include "shared/SharedRecord.h"

TForm12* Form12 = nullptr;

TForm12::TForm12(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form12"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Kalkulačka"));
  SetClientSize(151, 26);
  RxCalcEdit1 = new TCalcEdit(this);
  RxCalcEdit1->setObjectName(QStringLiteral("RxCalcEdit1"));
  // 15 + 121 + 15 = 151, so the edit sits centred across the client width.
  RxCalcEdit1->setGeometry(15, 2, 121, 21);
  SetBorderStyle(TBorderStyle::Single);
}

void TForm12::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
