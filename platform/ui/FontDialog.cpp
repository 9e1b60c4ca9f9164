/*
 * Execute shows the font dialog through the DialogService, passing Font to be changed in place.
 */
#include "FontDialog.h"

#include "DialogService.h"

TFontDialog::TFontDialog(QObject* owner, const QString& name) : QObject(owner) { setObjectName(name); }

bool TFontDialog::Execute(QWidget* parent) {
  return DialogService::Instance().ExecuteFontDialog(parent, Font);
}
