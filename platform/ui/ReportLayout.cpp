/*
 * Builds a report's labels and shapes from row tables and finds labels again by the object name
 * QRLabel<number>. Each element is created with the report and band passed to its constructor.
 */
#include "ReportLayout.h"

#include <stdexcept>

void AddLabels(TQuickRep& report, TQRBand* band, std::initializer_list<QRLabelRow> rows) {
  for (const QRLabelRow& row : rows) {
    auto* label = new TQRLabel(report, band, QString::fromLatin1(row.name), row.left, row.top,
                               QString::fromUtf8(row.caption));
    // A size of 0 leaves the label on the report font.
    if (row.pointSize > 0)
      label->SetFont(ReportFont(QStringLiteral("Arial"), row.pointSize, row.bold, row.underline));
  }
}

void AddShapes(TQuickRep& report, TQRBand* band, std::initializer_list<QRShapeRow> rows) {
  for (const QRShapeRow& row : rows)
    new TQRShape(report, band, row.type, row.left, row.top, row.width, row.height);
}

TQRLabel& ReportLabel(const TQuickRep& report, int number) {
  auto* label = report.findChild<TQRLabel*>(QStringLiteral("QRLabel%1").arg(number));
  // A missing label throws instead of returning null.
  if (!label) throw std::logic_error("report label missing");
  return *label;
}
