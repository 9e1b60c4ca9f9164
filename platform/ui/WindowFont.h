// The font Tarvisk's windows are laid out for:
// MS Sans Serif 8 pt. Where that Windows font is missing, a sans of about its
// width keeps the texts inside their fixed labels; the host's default sans is
// far wider. Each window sets it first in its constructor, so the labels that
// take a bold or larger copy of their font keep the family. GUI thread only.
#pragma once

#include <QFont>
#include <QString>

inline QFont ClassicWindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")});
  font.setPointSize(8);
  return font;
}
