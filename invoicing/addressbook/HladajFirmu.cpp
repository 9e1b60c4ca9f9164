#include "addressbook/HladajFirmu.h"

THladajFirmu* HladajFirmu = nullptr;

THladajFirmu::THladajFirmu(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("HladajFirmu"));
  SetCaption(QStringLiteral("Vyhladanie firmy"));
  SetClientSize(420, 118);
}
