#include "settings/Unit37.h"

TForm37* Form37 = nullptr;

TForm37::TForm37(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form37"));
  SetCaption(QStringLiteral("Nastavenie fontu pre tlač"));
  SetClientSize(304, 220);
  FontDialog1 = new TFontDialog(this, QStringLiteral("FontDialog1"));
  FontDialog1->Font = QFont(QStringLiteral("MS Sans Serif"), 8);
}
