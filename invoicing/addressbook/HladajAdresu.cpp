#include "addressbook/HladajAdresu.h"

THladajAdresu* HladajAdresu = nullptr;

THladajAdresu::THladajAdresu(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("HladajAdresu"));
  SetCaption(QStringLiteral("Vyhľadanie všetkých firiem"));
  SetClientSize(450, 300);
}
