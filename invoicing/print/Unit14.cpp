#include "print/Unit14.h"

TForm14* Form14 = nullptr;

TForm14::TForm14(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form14"));
  SetCaption(QStringLiteral(""));
  SetClientSize(600, 400);
}
