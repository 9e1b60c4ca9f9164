#include "Edit.h"

#include "QtText.h"

#include <QList>

QValidator::State Cp1250Validator::validate(QString& input, int&) const {
  return CanEncodeCp1250(input) ? Acceptable : Invalid;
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
