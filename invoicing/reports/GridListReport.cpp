#include "reports/GridListReport.h"

#include "QuickReport.h"
#include "ReportLayout.h"
#include "StringGrid.h"
#include "shared/SharedRecord.h"

namespace {

constexpr double kCaptionTop = 6.3;
constexpr double kLabelTop = 2.1;
constexpr int kDetailFontSize = 9;

TQRLabel& Label(const TQuickRep& report, const char* name) {
  return *report.findChild<TQRLabel*>(QString::fromLatin1(name));
}

}  // namespace

GridReportBands BuildGridReportLayout(TQuickRep& report, std::span<const GridReportColumn> columns) {
  GridReportBands bands{
      new TQRBand(report, TQRBandType::PageHeader, 10.6, QStringLiteral("PageHeaderBand1")),
      new TQRBand(report, TQRBandType::Detail, 7.1, QStringLiteral("DetailBand1")),
      new TQRBand(report, TQRBandType::PageFooter, 8.5, QStringLiteral("PageFooterBand1")),
  };
  for (const GridReportColumn& column : columns) {
    new TQRLabel(report, bands.PageHeader, QString::fromLatin1(column.captionName), column.captionLeft,
                 kCaptionTop, QString::fromUtf8(column.caption));
    auto* label = new TQRLabel(report, bands.Detail, QString::fromLatin1(column.labelName), column.labelLeft,
                               kLabelTop);
    label->SetFont(ReportFont(QStringLiteral("Arial"), kDetailFontSize));
  }
  return bands;
}

void GridReportNeedData(TQuickRep& report, const TStringGrid* grid, std::span<const GridReportColumn> columns,
                        int& rowCounter, bool& moreData) {
  if (Shared() && Shared()->PrintFont) {
    const QString face = Shared()->PrintFont->family();
    report.SetFontName(face);
    for (const GridReportColumn& column : columns) Label(report, column.labelName).SetFontName(face);
  }
  const int rowCount = grid ? grid->RowCount() : 0;
  moreData = rowCounter < rowCount;
  if (moreData) {
    for (const GridReportColumn& column : columns)
      Label(report, column.labelName).SetCaption(grid->Cells(column.gridColumn, rowCounter));
    report.SetProgress(rowCounter * 100 / rowCount);
  } else {
    report.SetProgress(100);
  }
  ++rowCounter;
}
