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

// The text size of the string grids, in pixels. The grids' columns were laid
// out for the Windows font, in which a date ("28.12.2026") just fits 55
// pixels; the substitute at 8 points (11 pixels) draws it 55 pixels wide, at
// 10 pixels 50, and its digits and signs stay narrower than the Windows
// font's, so every number a column was sized for fits whole.
inline constexpr int kGridTextPixels = 10;
