// The pages one generation of a report produced: what stands where on each
// page, in millimetres from the page's top-left corner, with the fonts
// resolved and each text fitted to its box. PaintReportPages puts them onto a paged device (printer, PDF,
// preview) in the device's own units (mm x resolution / 25.4) with the fonts
// in points on the device, never by scaling the painter, so text keeps its
// size on every device. Plain values; GUI thread for painting.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

class QPagedPaintDevice;

enum class ReportShapeType { Rectangle, HorizontalLine, VerticalLine };

struct ReportShape {
  ReportShapeType type;
  QRectF bounds;  // mm; a line uses its width or height only
};

struct ReportText {
  QPointF topLeft;  // mm
  QString text;
  QFont font;
  double boxWidth = 0;  // mm the text may use from topLeft (FitReportTexts)
};

struct ReportPage {
  std::vector<ReportShape> shapes;  // painted first, in order
  std::vector<ReportText> texts;    // painted over the shapes
};

// Sets the device to A4 portrait with the painter's origin at the paper's
// corner (the report draws its own margins).
void SetUpA4FullPage(QPagedPaintDevice& device);
// Paints the pages, starting a new device page for each after the first.
void PaintReportPages(const std::vector<ReportPage>& pages, QPagedPaintDevice& device);
