#include "lists/Unit27.h"

TVyhFakt* VyhFakt = nullptr;

TVyhFakt::TVyhFakt(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("VyhFakt"));
  SetCaption(QStringLiteral("Vyhľadané faktúry"));
  SetClientSize(417, 348);
}
