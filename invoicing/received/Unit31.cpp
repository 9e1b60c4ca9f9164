#include "received/Unit31.h"

TVyhPrijFakt* VyhPrijFakt = nullptr;

TVyhPrijFakt::TVyhPrijFakt(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("VyhPrijFakt"));
  SetCaption(QStringLiteral(
      "Vyhľadávanie faktúr - len informačný výpis bez možnosti tlače a mazania prijatých faktúr"));
  SetClientSize(638, 252);
}
