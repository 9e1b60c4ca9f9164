#include "received/Unit30.h"

TVyhlPrij* VyhlPrij = nullptr;

TVyhlPrij::TVyhlPrij(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("VyhlPrij"));
  SetCaption(QStringLiteral("Vyhľadávanie prijatých faktúr"));
  SetClientSize(420, 126);
}
