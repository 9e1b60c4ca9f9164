#include "lists/Unit16.h"

TForm16* Form16 = nullptr;

TForm16::TForm16(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form16"));
  SetCaption(QStringLiteral("Vystavené faktúry"));
  SetClientSize(313, 244);
}
