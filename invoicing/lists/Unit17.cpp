#include "lists/Unit17.h"

TForm17* Form17 = nullptr;

TForm17::TForm17(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form17"));
  SetCaption(QStringLiteral("Všetky vystavé faktúry"));
  SetClientSize(771, 249);
}
