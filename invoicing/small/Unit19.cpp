#include "small/Unit19.h"

TForm19* Form19 = nullptr;

TForm19::TForm19(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form19"));
  SetCaption(QStringLiteral("Manuál"));
  SetClientSize(536, 349);
}
