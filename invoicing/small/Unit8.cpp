#include "small/Unit8.h"

TForm8* Form8 = nullptr;

TForm8::TForm8(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form8"));
  SetCaption(QStringLiteral("Kalendár"));
  SetClientSize(189, 153);
}
