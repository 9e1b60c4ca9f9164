#include "StringGrid.h"

#include "QtText.h"
#include "ShownText.h"
#include "StringGridCells.h"
#include "StringGridDelegate.h"
#include "WindowFont.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <vector>

TStringGrid::TStringGrid(QWidget* parent, const QString& name)
    : QTableView(parent), cells_(new StringGridCells(this)) {
  if (!name.isEmpty()) setObjectName(name);
  setModel(cells_);
  setItemDelegate(new StringGridDelegate(this));
  // Only the size: the family comes from the window, as for every control.
  QFont cellFont;
  cellFont.setPixelSize(kGridTextPixels);
  setFont(cellFont);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->hide();
  // Fixed row heights: the view never measures a row's texts.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setWordWrap(false);
  // Tab leaves the grid for the next control; a grid whose cells are typed
  // in turns Tab from cell to cell on (the invoice editor's item grid).
  setTabKeyNavigation(false);
}

int TStringGrid::ColCount() const { return cells_->columnCount(); }

int TStringGrid::rowCount() const { return cells_->rowCount(); }

void TStringGrid::SetColCount(int count) { cells_->SetColumns(count < 0 ? 0 : count); }

void TStringGrid::SetRowCount(int count) {
  cells_->SetRows(count < 1 ? 0 : count - 1);
  if (rowCount() > 0 && currentRow() < 0) setCurrentCell(0, 0);
}

QString TStringGrid::Cells(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return {};
  return row == 0 ? cells_->Header(col) : cells_->Cell(col, row - 1);
}

void TStringGrid::SetCells(int col, int row, const QString& text) {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  if (row == 0) {
    cells_->SetHeader(col, text);
    return;
  }
  if (!cells_->SetCell(col, row - 1, text)) return;
  // An open in-place editor follows a changed cell; a read-only grid only
  // repaints, once for any number of changes before the next paint.
  if (editTriggers() != QAbstractItemView::NoEditTriggers) {
    const QModelIndex index = cells_->index(row - 1, col);
    emit cells_->dataChanged(index, index);
  } else {
    viewport()->update();
  }
}

QString TStringGrid::ShownCellText(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 1 || row >= RowCount()) return {};
  const QRect textRect = StringGridDelegate::TextRect(visualRect(cells_->index(row - 1, col)));
  return FittingText(Cells(col, row), fontMetrics(), textRect.width());
}

void TStringGrid::SetRowCells(int row, int first, std::span<const QString> texts) {
  if (row < 0 || row >= RowCount()) return;
  bool changed = false;
  for (size_t k = 0; k < texts.size(); ++k) {
    const int col = first + static_cast<int>(k);
    if (col < 0 || col >= ColCount()) continue;
    if (row == 0) {
      cells_->SetHeader(col, texts[k]);
      continue;
    }
    if (!cells_->SetCell(col, row - 1, texts[k])) continue;
    changed = true;
    if (editTriggers() != QAbstractItemView::NoEditTriggers) {
      const QModelIndex index = cells_->index(row - 1, col);
      emit cells_->dataChanged(index, index);
    }
  }
  // As SetCells: a read-only grid repaints once for any number of changes.
  if (changed && editTriggers() == QAbstractItemView::NoEditTriggers) viewport()->update();
}

void TStringGrid::SetRowCp1250(int row, int first, std::span<const std::string_view> cp1250Texts) {
  if (row < 0 || row >= RowCount()) return;
  if (row == 0 || editTriggers() != QAbstractItemView::NoEditTriggers) {
    // The header and an editable grid take the texts one by one, as
    // SetRowCells does.
    std::vector<QString> texts;
    texts.reserve(cp1250Texts.size());
    for (const std::string_view text : cp1250Texts) texts.push_back(ToQString(text));
    SetRowCells(row, first, texts);
    return;
  }
  if (!cells_->SetCp1250Cells(row - 1, first, cp1250Texts)) return;
  // A row out of view is drawn when it scrolls in; asking the view to
  // repaint for each of tens of thousands of rows would cost more than
  // setting them.
  const int top = rowViewportPosition(row - 1);
  if (top < viewport()->height() && top + rowHeight(row - 1) > 0) viewport()->update();
}

void TStringGrid::setCurrentCell(int row, int col) {
  if (row < 0 || row >= rowCount() || col < 0 || col >= ColCount()) return;
  setCurrentIndex(cells_->index(row, col));
}

int TStringGrid::Row() const {
  if (rowCount() == 0) return 0;
  const int current = currentRow();
  return current < 0 ? 1 : current + 1;
}

void TStringGrid::SetRow(int row) {
  if (row < 1 || row >= RowCount()) return;
  setCurrentCell(row - 1, currentColumn() < 0 ? 0 : currentColumn());
}

void TStringGrid::SetDefaultRowHeight(int height) {
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(height);
  horizontalHeader()->setFixedHeight(height);
}

void TStringGrid::SetCellColor(const QColor& color) {
  QPalette pal = palette();
  pal.setColor(QPalette::Base, color);
  setPalette(pal);
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click anywhere in the grid, as the handlers read Row() anyway.
  QTableView::mouseDoubleClickEvent(event);
  emit DblClick();
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit KeyPressed(QChar(13));
    emit EnterPressed();
    event->accept();
    return;
  }
  if (!text.isEmpty() && text.at(0).isPrint()) emit KeyPressed(text.at(0));
  QTableView::keyPressEvent(event);
}

void TStringGrid::keyReleaseEvent(QKeyEvent* event) {
  QTableView::keyReleaseEvent(event);
  if (!event->isAutoRepeat()) emit KeyReleased(event->key());
}
