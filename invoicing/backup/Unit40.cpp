#include "backup/Unit40.h"

TForm40* Form40 = nullptr;

TForm40::TForm40(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form40"));
  SetCaption(QStringLiteral("Obnova dát zo zálohy"));
  SetClientSize(420, 330);
}
