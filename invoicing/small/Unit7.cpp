#include "small/Unit7.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form7"));
  SetCaption(QStringLiteral("Chyba...!"));
  SetClientSize(300, 151);
}
