#include "reports/GridListReport.h"

#include "QuickReport.h"
#include "ReportLayout.h"
#include "StringGrid.h"
#include "shared/SharedRecord.h"

#include <QFont>

namespace {

constexpr double kCaptionTop = 6.3;
constexpr double kLabelTop = 2.1;
constexpr int kDetailFontSize = 9;

TQRLabel& Label(const TQuickRep& report, const char* name) {
  return *report.findChild<TQRLabel*>(QString::fromLatin1(name));
}

}  // namespace

// A4, margins 10 mm, Arial 10 pt; page header 10.6 mm with the captions at
// y 6.3, detail 7.1 mm with the labels at y 2.1, page footer 8.5 mm.
TGridListReport::TGridListReport(QWidget* owner, const QString& name,
                                 std::span<const GridReportColumn> columns)
    : TFormBase(owner), columns_(columns) {
  setObjectName(name);
  SetCaption(QStringLiteral(""));
  SetClientSize(600, 400);
  QuickRep1 = new TQuickRep(this);
  PageHeaderBand1 = new TQRBand(*QuickRep1, TQRBandType::PageHeader, 10.6, QStringLiteral("PageHeaderBand1"));
  DetailBand1 = new TQRBand(*QuickRep1, TQRBandType::Detail, 7.1, QStringLiteral("DetailBand1"));
  PageFooterBand1 = new TQRBand(*QuickRep1, TQRBandType::PageFooter, 8.5, QStringLiteral("PageFooterBand1"));
  for (const GridReportColumn& column : columns_) {
    new TQRLabel(*QuickRep1, PageHeaderBand1, QString::fromLatin1(column.captionName), column.captionLeft,
                 kCaptionTop, QString::fromUtf8(column.caption));
    auto* label = new TQRLabel(*QuickRep1, DetailBand1, QString::fromLatin1(column.labelName),
                               column.labelLeft, kLabelTop);
    label->SetFont(ReportFont(QStringLiteral("Arial"), kDetailFontSize));
  }
  QuickRep1->BeforePrint = [this] { QuickRep1BeforePrint(); };
  QuickRep1->OnNeedData = [this](bool& moreData) { QuickRep1NeedData(moreData); };
}

TQRLabel& TGridListReport::QRLabel(int number) const { return ReportLabel(*QuickRep1, number); }

void TGridListReport::FillFromGrid(const TStringGrid& grid, const QFont* printFont) {
  printFace_.reset();
  if (printFont) printFace_ = printFont->family();
  rows_.clear();
  for (int row = 1; row < grid.RowCount(); ++row) {
    std::vector<QString>& cells = rows_.emplace_back();
    for (const GridReportColumn& column : columns_) cells.push_back(grid.Cells(column.gridColumn, row));
  }
}

// Row 0 of the grid is its header.
void TGridListReport::QuickRep1BeforePrint() { RowCounter = 1; }

// Gives the report font and the detail labels the face handed with the
// rows, then, while rows are left, copies one into the labels and sets the
// progress; RowCounter grows by one at every call.
void TGridListReport::QuickRep1NeedData(bool& moreData) {
  if (printFace_) {
    QuickRep1->SetFontName(*printFace_);
    for (const GridReportColumn& column : columns_)
      Label(*QuickRep1, column.labelName).SetFontName(*printFace_);
  }
  // The grid's row count: its header and the copied rows.
  const int rowCount = static_cast<int>(rows_.size()) + 1;
  moreData = RowCounter < rowCount;
  if (moreData) {
    const std::vector<QString>& cells = rows_[static_cast<size_t>(RowCounter - 1)];
    for (size_t i = 0; i < columns_.size(); ++i)
      Label(*QuickRep1, columns_[i].labelName).SetCaption(cells[i]);
    QuickRep1->SetProgress(RowCounter * 100 / rowCount);
  } else {
    QuickRep1->SetProgress(100);
  }
  ++RowCounter;
}

void TGridListReport::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
