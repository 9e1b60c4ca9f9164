// What a control draws of a text. No control is wider than a few hundred
// characters of the interface font, yet Qt lays out the whole text it is
// given: a name of megabytes cost seconds at every paint. Grid cells and
// value labels (ValueLabel.h) therefore hand only the part that can fit to
// drawing; the text itself stays whole wherever it is kept. Pure functions;
// GUI thread (font metrics).
#pragma once

#include <QString>

class QFontMetrics;

// More characters than any control can show of one line.
inline constexpr qsizetype kMostCharactersShown = 512;

// The text when it has at most kMostCharactersShown characters; otherwise its
// beginning up to that count followed by "…" (a surrogate pair is never split).
QString ShownPart(const QString& text);

// The text with each of its lines passed through ShownPart: what a message box
// shows of a message naming a stored value, which it wraps over a few lines.
QString ShownLines(const QString& text);

// What fits of the text in width pixels of the font: the whole text when it
// fits, else its beginning followed by "…".
QString FittingText(const QString& text, const QFontMetrics& metrics, int width);
