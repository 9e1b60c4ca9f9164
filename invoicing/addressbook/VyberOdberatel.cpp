#include "addressbook/VyberOdberatel.h"

TVyberOdberatel* VyberOdberatel = nullptr;

TVyberOdberatel::TVyberOdberatel(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("VyberOdberatel"));
  SetCaption(QStringLiteral("Výber odberateľa"));
  SetClientSize(450, 300);
}
