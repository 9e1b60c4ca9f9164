#include "QtText.h"

#include "Cp1250.h"

#include <QList>

QString ToQString(std::string_view cp1250Text) {
  QString result;
  result.reserve(static_cast<qsizetype>(cp1250Text.size()));
  for (char c : cp1250Text) {
    // Every cp1250 code point lies in the Basic Multilingual Plane.
    result.append(QChar(static_cast<char16_t>(cp1250::ToCodePoint(static_cast<unsigned char>(c)))));
  }
  return result;
}

std::string ToCp1250(const QString& text) {
  std::string result;
  result.reserve(static_cast<size_t>(text.size()));
  for (char32_t codePoint : text.toUcs4()) {
    unsigned char byte = '?';
    if (!cp1250::FromCodePoint(codePoint, byte)) byte = '?';
    result.push_back(static_cast<char>(byte));
  }
  return result;
}

bool CanEncodeCp1250(const QString& text) {
  unsigned char byte = 0;
  for (char32_t codePoint : text.toUcs4()) {
    if (!cp1250::FromCodePoint(codePoint, byte)) return false;
  }
  return true;
}
