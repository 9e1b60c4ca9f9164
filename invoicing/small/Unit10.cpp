#include "small/Unit10.h"

TForm10* Form10 = nullptr;

TForm10::TForm10(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form10"));
  SetCaption(QStringLiteral("Licencia"));
  SetClientSize(536, 294);
}
