#include "bank/Unit22.h"

TUctyPrehlad* UctyPrehlad = nullptr;

TUctyPrehlad::TUctyPrehlad(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("UctyPrehlad"));
  SetCaption(QStringLiteral("Prehľad účtov"));
  SetClientSize(289, 134);
}
