#include "backup/Unit39.h"

TForm39* Form39 = nullptr;

TForm39::TForm39(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form39"));
  SetCaption(QStringLiteral("Načítavanie zálohy"));
  SetClientSize(420, 330);
}
