#include "recording/Unit13.h"

TForm13* Form13 = nullptr;

TForm13::TForm13(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form13"));
  SetCaption(QStringLiteral("Zaevidovanie faktúry"));
  SetClientSize(259, 189);
}
