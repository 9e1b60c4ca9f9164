#include "Edit.h"

#include "QtText.h"

#include <QList>

QValidator::State Cp1250Validator::validate(QString& input, int& pos) const {
  if (CanEncodeCp1250(input)) return Acceptable;
  // Drop the foreign characters (a paste keeps the rest), keeping the cursor
  // after the same kept characters.
  QString kept;
  int keptBeforeCursor = 0;
  int index = 0;
  for (char32_t codePoint : input.toUcs4()) {
    const QString one = QString::fromUcs4(&codePoint, 1);
    const bool beforeCursor = index < pos;
    index += static_cast<int>(one.size());
    if (!CanEncodeCp1250(one)) continue;
    kept += one;
    if (beforeCursor) keptBeforeCursor += static_cast<int>(one.size());
  }
  input = kept;
  pos = keptBeforeCursor;
  return Acceptable;
}

void Cp1250Validator::fixup(QString& input) const {
  QString kept;
  for (char32_t codePoint : input.toUcs4()) {
    QString one = QString::fromUcs4(&codePoint, 1);
    if (CanEncodeCp1250(one)) kept += one;
  }
  input = kept;
}

TEdit::TEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setValidator(new Cp1250Validator(this));
  // setText bypasses the validator; keep programmatic texts as they are,
  // they come from cp1250 files and always fit.
}
