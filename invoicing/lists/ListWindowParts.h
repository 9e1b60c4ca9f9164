// Controls the issued-document list windows share: their string grids (one
// fixed header row, whole-row selection, the column widths and row height of
// each window), labels and buttons. GUI thread only.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <initializer_list>

class QLabel;
class QPoint;
class QPushButton;
class QToolButton;
class QWidget;
class TStringGrid;

// The pale yellow of the issued lists' cells (red 255, green 255, blue 225).
inline const QColor kListCellColour(255, 255, 225);

// A grid named StringGrid1 with one column per width and the header row only.
TStringGrid* MakeListGrid(QWidget* parent, std::initializer_list<int> widths, int rowHeight,
                          const QRect& box);
QLabel* MakeListLabel(QWidget* parent, const char* name, const QString& text, const QRect& box);
QPushButton* MakeListButton(QWidget* parent, const char* name, const QString& caption, const QRect& box);

// The 32 x 32 picture buttons of a list's bar, with their tooltips.
enum class ListBarPicture { Close, Print, Help, Delete };
QToolButton* MakeListBarButton(QWidget* parent, const char* name, ListBarPicture picture, const QString& hint,
                               const QPoint& topLeft);

// Writes the header row (row 0) of a grid.
void WriteHeaders(TStringGrid& grid, std::initializer_list<const char*> utf8Headers);
// Empties every cell of rows first to the grid's last row.
void ClearRowsFrom(TStringGrid& grid, int first);
