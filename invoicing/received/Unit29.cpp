#include "received/Unit29.h"

TVsetkyPrijate* VsetkyPrijate = nullptr;

TVsetkyPrijate::TVsetkyPrijate(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("VsetkyPrijate"));
  SetCaption(QStringLiteral("Všetky prijaté"));
  SetClientSize(736, 255);
}
