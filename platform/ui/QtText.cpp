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
  // Read in place (toUcs4 would first copy a text of megabytes at four
  // times its size); a surrogate pair is one character, as in toUcs4.
  std::string result;
  result.reserve(static_cast<size_t>(text.size()));
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    char32_t codePoint = text.at(i).unicode();
    if (QChar::isHighSurrogate(codePoint) && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
      codePoint = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
      ++i;
    }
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
