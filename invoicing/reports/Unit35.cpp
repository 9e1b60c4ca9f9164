#include "reports/Unit35.h"

TForm35* Form35 = nullptr;

TForm35::TForm35(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form35"));
  SetCaption(QStringLiteral(""));
  SetClientSize(600, 400);
}
