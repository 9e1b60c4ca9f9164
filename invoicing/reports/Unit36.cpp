#include "reports/Unit36.h"

TForm36* Form36 = nullptr;

TForm36::TForm36(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form36"));
  SetCaption(QStringLiteral(""));
  SetClientSize(600, 400);
}
