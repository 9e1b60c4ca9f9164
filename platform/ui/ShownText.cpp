#include "ShownText.h"

#include <QFontMetrics>

QString ShownPart(const QString& text) {
  if (text.size() <= kMostCharactersShown) return text;
  qsizetype cut = kMostCharactersShown;
  if (text.at(cut - 1).isHighSurrogate()) --cut;
  return text.left(cut) + QChar(0x2026);
}

QString FittingText(const QString& text, const QFontMetrics& metrics, int width) {
  return metrics.elidedText(ShownPart(text), Qt::ElideRight, width);
}
