#include "export/Unit33.h"

TExportRTF* ExportRTF = nullptr;

TExportRTF::TExportRTF(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("ExportRTF"));
  SetCaption(QStringLiteral("Export "));
  SetClientSize(645, 345);
}
