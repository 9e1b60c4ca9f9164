#include "bank/Unit21.h"

TFaktUcty* FaktUcty = nullptr;

TFaktUcty::TFaktUcty(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("FaktUcty"));
  SetCaption(QStringLiteral("Nastavenie banových účtov"));
  SetClientSize(361, 347);
}
