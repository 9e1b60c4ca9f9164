#include "addressbook/Unit5.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form5"));
  SetCaption(QStringLiteral("Adresár firiem"));
  SetClientSize(400, 420);
}
