/*
 * Caps the texts a control draws: ShownPart cuts one line, ShownLines applies it to every
 * newline-separated line, and FittingText then elides the cut text to a pixel width.
 */
#include "ShownText.h"

#include <QFontMetrics>

QString ShownPart(const QString& text) {
  if (text.size() <= kMostCharactersShown) return text;
  qsizetype cut = kMostCharactersShown;
  // When index 511 holds a high surrogate, 511 characters are kept so the pair stays whole.
  if (text.at(cut - 1).isHighSurrogate()) --cut;
  return text.left(cut) + QChar(0x2026);
}

QString ShownLines(const QString& text) {
  if (text.size() <= kMostCharactersShown) return text;
  QString shown;
  qsizetype start = 0;
  // The <= lets the loop run once more after a trailing newline, keeping the empty last line.
  while (start <= text.size()) {
    qsizetype end = text.indexOf(QLatin1Char('\n'), start);
    if (end < 0) end = text.size();
    if (start > 0) shown += QLatin1Char('\n');
    shown += ShownPart(text.mid(start, end - start));
    start = end + 1;
  }
  return shown;
}

QString FittingText(const QString& text, const QFontMetrics& metrics, int width) {
  return metrics.elidedText(ShownPart(text), Qt::ElideRight, width);
}
