#include "lists/Unit26.h"

TVyhladajFakturu* VyhladajFakturu = nullptr;

TVyhladajFakturu::TVyhladajFakturu(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("VyhladajFakturu"));
  SetCaption(QStringLiteral("Vyhľadanie faktúry podľa mena odberateľa"));
  SetClientSize(420, 118);
}
