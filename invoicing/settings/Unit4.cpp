#include "settings/Unit4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form4"));
  SetCaption(QStringLiteral("Nastavenie Tvojho profilu"));
  SetClientSize(305, 323);
}
