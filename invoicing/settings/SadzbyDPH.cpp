#include "settings/SadzbyDPH.h"

TSadzbyDPH* SadzbyDPH = nullptr;

TSadzbyDPH::TSadzbyDPH(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("SadzbyDPH"));
  SetCaption(QStringLiteral("Sadzby DPH"));
  SetClientSize(266, 226);
}
