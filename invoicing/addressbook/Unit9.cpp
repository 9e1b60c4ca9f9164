#include "addressbook/Unit9.h"

TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form9"));
  SetCaption(QStringLiteral("Adresár firiem"));
  SetClientSize(600, 300);
}
