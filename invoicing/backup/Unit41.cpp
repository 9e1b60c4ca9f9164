#include "backup/Unit41.h"

TForm41* Form41 = nullptr;

TForm41::TForm41(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form41"));
  SetCaption(QStringLiteral("Vymazanie databáz"));
  SetClientSize(420, 330);
}
