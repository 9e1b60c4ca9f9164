#include "print/Unit6.h"

TForm6* Form6 = nullptr;

TForm6::TForm6(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form6"));
  SetCaption(QStringLiteral(""));
  SetClientSize(600, 400);
}
