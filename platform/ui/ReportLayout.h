// Reports are laid out from tables of their elements, so a form's layout
// reads like its description: each row a label (name, position in mm,
// caption, font) or a shape. A label row with size 0 follows the report
// font; any other size gives it its own Arial font of that size and style.
// The elements belong to the report (see QuickReport.h). GUI thread only.
#pragma once

#include "QuickReport.h"

#include <initializer_list>

struct QRLabelRow {
  const char* name;
  double left;
  double top;
  const char* caption = "";  // UTF-8
  int pointSize = 0;         // 0: the report font
  bool bold = false;
  bool underline = false;
};

struct QRShapeRow {
  ReportShapeType type;
  double left;
  double top;
  double width;
  double height;
};

// band null: on the page outside the bands.
void AddLabels(TQuickRep& report, TQRBand* band, std::initializer_list<QRLabelRow> rows);
void AddShapes(TQuickRep& report, TQRBand* band, std::initializer_list<QRShapeRow> rows);

// The label QRLabel<number> of a report, which must exist.
TQRLabel& ReportLabel(const TQuickRep& report, int number);
