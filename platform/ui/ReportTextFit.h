// How a report label's text stays in its box. Each label prints on one line
// in a box that runs from its left edge to the nearest thing to its right on
// its line: the next label, the frame of the rectangle it stands in, a
// rectangle or vertical line beyond it, or the page's right margin. A text
// wider than its box prints in a narrower face of its font (the font
// stretched down to kNarrowestStretch per cent); what is still too wide is
// cut at the box. A text is cut to what could possibly fit before it is
// measured, so a value of megabytes costs no more than a short one.
//
// Widths are measured at the printer's resolution (1200 dpi) in the face the
// page is painted with (PrintableReportFont). Plain functions over the page
// model; GUI thread (they use Qt's font engine).
#pragma once

#include "ReportPages.h"

#include <QFont>
#include <QString>

// The narrowest a label's face gets before its text is cut, in per cent.
inline constexpr int kNarrowestStretch = 60;
// Space kept between a box and the label or frame that ends it, in mm.
inline constexpr double kLabelGap = 1.0;
inline constexpr double kFrameGap = 0.5;

// The font a label prints with: its face, else the sans of Arial's metrics.
QFont PrintableReportFont(const QFont& font);
// The width of one line of text in the font, in mm.
double ReportTextWidth(const QString& text, const QFont& font);

// Gives every text of the page its box (rightEdge: the page's right margin,
// in mm) and fits the text into it: one line, narrower face, cut.
void FitReportTexts(ReportPage& page, double rightEdge);
