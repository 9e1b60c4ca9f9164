// TStringGrid: a string grid addressed the way the windows' code expects.
//   - Row 0 is the fixed header row. It counts in RowCount and its cells are
//     read and written like any other (Cells(col, 0)); it is shown as the
//     table's header, so it stays in view while the rows scroll.
//   - Cells are addressed (column, row); reading outside the grid gives an
//     empty text, writing outside it is ignored.
//   - Row() is the current row (1 when the grid has any row below the header).
//   - DblClick and EnterPressed signal a double click on a row and the Enter
//     key; KeyPressed carries every character typed into the grid, KeyReleased
//     the key code (Qt::Key) of every key released while the grid has the
//     focus, also of a key pressed in another window.
// Cells keep their texts while the grid lives; shrinking RowCount drops the
// rows beyond it. Whole-row selection, no in-place editing (ItemGrid adds it).
//
// A cell draws its text from 2 pixels inside its left edge, in the window's
// family at kGridTextPixels, cut with "…" only where it does not fit
// (StringGridDelegate).
//
// The texts live in a cell store of the grid's own (StringGridCells: a row's
// texts, or a row's cp1250 bytes in one block), shown through a table view:
// a list of 50,000 documents fills in a fraction of the time one item object
// per cell takes. GUI thread only.
#pragma once

#include <QString>
#include <QTableView>

#include <span>
#include <string_view>

class StringGridCells;

class TStringGrid : public QTableView {
  Q_OBJECT

 public:
  explicit TStringGrid(QWidget* parent = nullptr, const QString& name = {});

  int ColCount() const;
  void SetColCount(int count);
  int RowCount() const { return rowCount() + 1; }
  void SetRowCount(int count);  // at least 1 (the header row)

  QString Cells(int col, int row) const;
  void SetCells(int col, int row, const QString& text);
  // What a cell below the header draws of its text at the column's width.
  QString ShownCellText(int col, int row) const;
  // SetCells(first + k, row, texts[k]) for every k, asking for one repaint
  // for them all: a list fills a row at a time.
  void SetRowCells(int row, int first, std::span<const QString> texts);
  // The same with the texts as cp1250 bytes. A whole row below the header
  // set this way is kept as its bytes and converted when a cell is read or
  // drawn: the way for a list that fills many rows. Only a row in view is
  // repainted.
  void SetRowCp1250(int row, int first, std::span<const std::string_view> cp1250Texts);

  int Row() const;
  void SetRow(int row);

  void SetColWidth(int col, int width) { setColumnWidth(col, width); }
  int ColWidth(int col) const { return columnWidth(col); }
  void SetDefaultRowHeight(int height);
  void SetCellColor(const QColor& color);

  // The rows below the header and the columns, as the view counts them.
  int rowCount() const;
  int columnCount() const { return ColCount(); }
  // The current cell in view coordinates (row 0 is the first row below the header).
  int currentRow() const { return currentIndex().row(); }
  int currentColumn() const { return currentIndex().column(); }
  void setCurrentCell(int row, int col);

 signals:
  void DblClick();
  void EnterPressed();
  void KeyPressed(QChar key);
  void KeyReleased(int key);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  StringGridCells* cells_;
};
