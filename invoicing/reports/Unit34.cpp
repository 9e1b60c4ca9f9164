#include "reports/Unit34.h"

TForm34* Form34 = nullptr;

TForm34::TForm34(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form34"));
  SetCaption(QStringLiteral(""));
  SetClientSize(600, 400);
}
