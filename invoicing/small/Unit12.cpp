#include "small/Unit12.h"

TForm12* Form12 = nullptr;

TForm12::TForm12(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form12"));
  SetCaption(QStringLiteral("Kalkulačka"));
  SetClientSize(151, 26);
}
