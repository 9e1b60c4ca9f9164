#include "ReportTextFit.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr double kReferenceDpi = 1200.0;
constexpr double kMmPerInch = 25.4;
constexpr double kMmPerPoint = kMmPerInch / 72.0;
// No glyph a label prints is narrower than this part of an em (Arial's
// narrowest, the apostrophe, is 0.19 em), so no more characters than the
// box holds of them can show.
constexpr double kNarrowestGlyphEm = 0.1;

// Measures like the printer the preview paints on (QPrinter::HighResolution).
const QPaintDevice& ReferenceDevice() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_Mono);
    const int dotsPerMetre = static_cast<int>(std::lround(kReferenceDpi / kMmPerInch * 1000.0));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
  }();
  return device;
}

double EmHeight(const QFont& font) {
  if (font.pointSizeF() > 0) return font.pointSizeF() * kMmPerPoint;
  return QFontMetricsF(PrintableReportFont(font), &ReferenceDevice()).height() * kMmPerInch / kReferenceDpi;
}

// The metrics of the fonts one page uses, made once each.
class PageMeasure {
 public:
  double Width(const QString& text, const QFont& font) {
    return For(font).horizontalAdvance(text) * kMmPerInch / kReferenceDpi;
  }

 private:
  const QFontMetricsF& For(const QFont& font) {
    for (const auto& [known, metrics] : fonts_)
      if (known == font) return *metrics;
    // Every narrowed width is another font; keep the set small.
    if (fonts_.size() >= 32) fonts_.clear();
    fonts_.emplace_back(font, std::make_unique<QFontMetricsF>(PrintableReportFont(font), &ReferenceDevice()));
    return *fonts_.back().second;
  }

  std::vector<std::pair<QFont, std::unique_ptr<QFontMetricsF>>> fonts_;
};

// A label's line: from its top one em down.
struct Line {
  double left;
  double top;
  double bottom;
  double Middle() const { return (top + bottom) / 2; }
};

// Two labels share a line when their em boxes overlap by more than half the
// smaller one; rows a little closer than an em (3.9 mm at 10 pt) stay apart.
bool SharesLine(const Line& line, double top, double bottom) {
  const double overlap = std::min(line.bottom, bottom) - std::max(line.top, top);
  return overlap > std::min(line.bottom - line.top, bottom - top) / 2;
}

// The right end of the box of a label on line, before any text or shape of
// the page that stands to its right on that line or frames it.
double BoxRight(const Line& line, const std::vector<Line>& lines, const ReportPage& page, double rightEdge) {
  constexpr double kSameX = 1e-6;
  double right = rightEdge;
  for (const Line& other : lines)
    if (other.left > line.left + kSameX && SharesLine(line, other.top, other.bottom))
      right = std::min(right, other.left - kLabelGap);
  for (const ReportShape& shape : page.shapes) {
    const QRectF& r = shape.bounds;
    switch (shape.type) {
      case ReportShapeType::Rectangle:
        if (r.left() <= line.left && line.left < r.right() && r.top() <= line.Middle() &&
            line.Middle() <= r.bottom())
          right = std::min(right, r.right() - kFrameGap);
        else if (r.left() > line.left + kSameX && SharesLine(line, r.top(), r.bottom()))
          right = std::min(right, r.left() - kFrameGap);
        break;
      case ReportShapeType::VerticalLine:
        if (r.left() > line.left + kSameX && SharesLine(line, r.top(), r.bottom()))
          right = std::min(right, r.left() - kFrameGap);
        break;
      case ReportShapeType::HorizontalLine:
        break;
    }
  }
  return std::max(0.0, right - line.left);
}

// The first characters of text that could fit in width, on one line.
QString CandidateLine(const QString& text, const QFont& font, double width) {
  const double narrowestGlyph = EmHeight(font) * kNarrowestGlyphEm * kNarrowestStretch / 100.0;
  const qsizetype most = static_cast<qsizetype>(std::ceil(width / narrowestGlyph)) + 1;
  QString line = text.size() > most ? text.left(most) : text;
  for (QChar& c : line)
    if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      c = QLatin1Char(' ');
  return line;
}

void Fit(ReportText& text, PageMeasure& measure) {
  if (text.text.isEmpty()) return;
  const double box = text.boxWidth;
  QString line = CandidateLine(text.text, text.font, box);
  double width = measure.Width(line, text.font);
  if (width > box) {
    // Narrower faces first, as far as kNarrowestStretch.
    QFont narrow = text.font;
    int stretch = std::clamp(static_cast<int>(100.0 * box / width), kNarrowestStretch, 99);
    for (;;) {
      narrow.setStretch(stretch);
      width = measure.Width(line, narrow);
      if (width <= box || stretch == kNarrowestStretch) break;
      stretch = std::max(kNarrowestStretch, stretch - 2);
    }
    text.font = narrow;
  }
  if (width > box) {
    // Still too wide: the longest start that fits.
    qsizetype fits = 0;
    qsizetype tooLong = line.size();
    while (tooLong - fits > 1) {
      const qsizetype middle = (fits + tooLong) / 2;
      (measure.Width(line.left(middle), text.font) <= box ? fits : tooLong) = middle;
    }
    if (fits > 0 && line[fits - 1].isHighSurrogate()) --fits;
    line.truncate(fits);
  }
  text.text = std::move(line);
}

}  // namespace

QFont PrintableReportFont(const QFont& font) {
  // A face that is no installed font (the print font's default "MS Sans
  // Serif", "FontDialog1" after a backup) prints in the sans of Arial's
  // metrics, which the layouts were measured in; the host's default sans is
  // far wider and runs captions into their values.
  QFont printable = font;
  printable.setFamilies({font.family(), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  return printable;
}

double ReportTextWidth(const QString& text, const QFont& font) {
  return QFontMetricsF(PrintableReportFont(font), &ReferenceDevice()).horizontalAdvance(text) * kMmPerInch /
         kReferenceDpi;
}

void FitReportTexts(ReportPage& page, double rightEdge) {
  std::vector<Line> lines;
  lines.reserve(page.texts.size());
  for (const ReportText& text : page.texts)
    lines.push_back({text.topLeft.x(), text.topLeft.y(), text.topLeft.y() + EmHeight(text.font)});
  PageMeasure measure;
  for (size_t i = 0; i < page.texts.size(); ++i) {
    ReportText& text = page.texts[i];
    text.boxWidth = BoxRight(lines[i], lines, page, rightEdge);
    Fit(text, measure);
  }
}
