#include "received/Unit28.h"

TPrijNovejFakt* PrijNovejFakt = nullptr;

TPrijNovejFakt::TPrijNovejFakt(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("PrijNovejFakt"));
  SetCaption(QStringLiteral("Prijatie novej faktúry"));
  SetClientSize(384, 393);
}
