#include "small/Unit15.h"

TKontrolaDPH* KontrolaDPH = nullptr;

TKontrolaDPH::TKontrolaDPH(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("KontrolaDPH"));
  SetCaption(QStringLiteral("Kontrola DPH"));
  SetClientSize(372, 297);
}
