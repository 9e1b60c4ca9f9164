#include "recording/Unit11.h"

TForm11* Form11 = nullptr;

TForm11::TForm11(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form11"));
  SetCaption(QStringLiteral(""));
  SetClientSize(264, 173);
}
