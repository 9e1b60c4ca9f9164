// What the two printed lists that copy a list window's grid share: the
// layout (column captions in the page header, one 9 pt label per printed
// column in the detail band, an empty page footer) and the data event that
// copies one grid row into the detail labels per call.
//
// TForm34 (issued documents) and TForm35 (received invoices) each hold a
// table of their columns and call these; the report and its labels belong to
// the form. GUI thread only.
#pragma once

#include <span>

class TQRBand;
class TQuickRep;
class TStringGrid;

struct GridReportColumn {
  const char* captionName;  // page-header label
  const char* caption;
  double captionLeft;
  const char* labelName;  // detail label
  double labelLeft;
  int gridColumn;
};

struct GridReportBands {
  TQRBand* PageHeader;
  TQRBand* Detail;
  TQRBand* PageFooter;
};

// A4, margins 10 mm, Arial 10 pt; page header 10.6 mm with the captions at
// y 6.3, detail 7.1 mm with the labels at y 2.1, page footer 8.5 mm.
GridReportBands BuildGridReportLayout(TQuickRep& report, std::span<const GridReportColumn> columns);

// One data event: gives the report font and the detail labels the print
// font's face name, then, while rowCounter is below the grid's row count,
// copies that row into the labels and sets the progress; rowCounter grows by
// one at every call. No grid: no data.
void GridReportNeedData(TQuickRep& report, const TStringGrid* grid, std::span<const GridReportColumn> columns,
                        int& rowCounter, bool& moreData);
