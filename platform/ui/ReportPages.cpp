#include "ReportPages.h"

#include "ReportTextFit.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

namespace {

// A fine frame, as the report tool's one-pixel pen comes out on paper.
constexpr double kPenWidthMm = 0.2;

class MillimetreScale {
 public:
  explicit MillimetreScale(const QPaintDevice& device)
      : x_(device.logicalDpiX() / 25.4), y_(device.logicalDpiY() / 25.4) {}
  double X(double mm) const { return mm * x_; }
  double Y(double mm) const { return mm * y_; }
  QRectF Rect(const QRectF& mm) const { return {X(mm.x()), Y(mm.y()), X(mm.width()), Y(mm.height())}; }

 private:
  double x_;
  double y_;
};

void PaintShape(QPainter& painter, const MillimetreScale& scale, const ReportShape& shape) {
  const QRectF r = scale.Rect(shape.bounds);
  switch (shape.type) {
    case ReportShapeType::Rectangle:
      painter.setBrush(Qt::white);
      painter.drawRect(r);
      break;
    case ReportShapeType::HorizontalLine:
      painter.drawLine(r.topLeft(), r.topRight());
      break;
    case ReportShapeType::VerticalLine:
      painter.drawLine(r.topLeft(), r.bottomLeft());
      break;
  }
}

void PaintPage(QPainter& painter, const MillimetreScale& scale, const ReportPage& page) {
  painter.setPen(QPen(Qt::black, scale.X(kPenWidthMm)));
  for (const ReportShape& shape : page.shapes) PaintShape(painter, scale, shape);
  painter.setPen(Qt::black);
  for (const ReportText& text : page.texts) {
    if (text.text.isEmpty()) continue;
    painter.setFont(PrintableReportFont(text.font));
    const QPointF at(scale.X(text.topLeft.x()), scale.Y(text.topLeft.y()));
    // One line, fitted to its box at the printer's resolution when the pages
    // were generated. (Clipping each text at its box as well would make every
    // PDF page far slower to write.)
    painter.drawText(QRectF(at, QSizeF(1, 1)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text.text);
  }
}

}  // namespace

void SetUpA4FullPage(QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setFullPage(true);
}

void PaintReportPages(const std::vector<ReportPage>& pages, QPagedPaintDevice& device) {
  QPainter painter(&device);
  if (!painter.isActive()) return;
  const MillimetreScale scale(device);
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) device.newPage();
    PaintPage(painter, scale, pages[i]);
  }
}
