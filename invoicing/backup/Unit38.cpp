#include "backup/Unit38.h"

TForm38* Form38 = nullptr;

TForm38::TForm38(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form38"));
  SetCaption(QStringLiteral("Zálohovanie dát"));
  SetClientSize(420, 330);
}
