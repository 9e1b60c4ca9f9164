// A printed list that copies a list window's grid: the column captions in the
// page header, one 9 pt label per printed column in the detail band, an empty
// page footer, and one detail band per grid row from row 1, blank rows
// included. Never shown as a window; the list's "Tlačiť" fills it from its
// grid (FillFromGrid) and previews its report QuickRep1.
//
// TForm34 (issued documents) and TForm35 (received invoices) are this report
// over their own column tables. FillFromGrid copies the printed columns of
// every row and the face of the print font it is handed, so the report keeps
// no reference to the grid or the font; each generation prints that copy in
// that face. The report and its labels belong to the form. GUI thread only.
#pragma once

#include "FormBase.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

class QFont;
class TQRBand;
class TQRLabel;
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

class TGridListReport : public TFormBase {
  Q_OBJECT

 public:
  // columns is a table with static storage: the report reads it at every
  // data event.
  TGridListReport(QWidget* owner, const QString& name, std::span<const GridReportColumn> columns);

  TQuickRep* QuickRep1;
  TQRBand* PageHeaderBand1;
  TQRBand* DetailBand1;
  TQRBand* PageFooterBand1;
  // The grid row the next data event prints.
  int RowCounter = 1;

  TQRLabel& QRLabel(int number) const;

  // Copies the printed columns of the grid's rows below its header and the
  // print font's face (none: the faces stay as they are); the report prints
  // them until the next fill. No fill yet: no data.
  void FillFromGrid(const TStringGrid& grid, const QFont* printFont);

  void QuickRep1BeforePrint();
  void QuickRep1NeedData(bool& moreData);

 protected:
  void FormPaint(QPainter& canvas) override;

 private:
  std::span<const GridReportColumn> columns_;
  // rows_[r - 1][i]: grid row r, cell of columns_[i].
  std::vector<std::vector<QString>> rows_;
  std::optional<QString> printFace_;
};
