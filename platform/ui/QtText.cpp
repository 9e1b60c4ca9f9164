#include "QtText.h"

#include "Cp1250.h"

#include <QList>

QString ToQString(std::string_view cp1250Text) {
  QString result(static_cast<qsizetype>(cp1250Text.size()), Qt::Uninitialized);
  QChar* out = result.data();
  for (char c : cp1250Text) {
    const auto byte = static_cast<unsigned char>(c);
    // cp1250 holds ASCII as it is; every other code point lies in the Basic
    // Multilingual Plane.
    *out++ = QChar(static_cast<char16_t>(byte < 0x80 ? byte : cp1250::ToCodePoint(byte)));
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
