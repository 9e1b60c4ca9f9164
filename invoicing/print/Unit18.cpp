#include "print/Unit18.h"

TFormVPD* FormVPD = nullptr;

TFormVPD::TFormVPD(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("FormVPD"));
  SetCaption(QStringLiteral("Vystavenie príjmové dokladu"));
  SetClientSize(415, 165);
}
