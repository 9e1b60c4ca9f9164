#include "StringGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

TStringGrid::TStringGrid(QWidget* parent, const QString& name) : QTableWidget(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->hide();
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setWordWrap(false);
}

void TStringGrid::SetColCount(int count) { setColumnCount(count < 0 ? 0 : count); }

void TStringGrid::SetRowCount(int count) {
  setRowCount(count < 1 ? 0 : count - 1);
  if (rowCount() > 0 && currentRow() < 0) setCurrentCell(0, 0);
}

QTableWidgetItem* TStringGrid::HeaderItem(int col) const { return horizontalHeaderItem(col); }

QString TStringGrid::Cells(int col, int row) const {
  if (col < 0 || col >= columnCount() || row < 0 || row >= RowCount()) return {};
  const QTableWidgetItem* cell = row == 0 ? HeaderItem(col) : item(row - 1, col);
  return cell ? cell->text() : QString();
}

void TStringGrid::SetCells(int col, int row, const QString& text) {
  if (col < 0 || col >= columnCount() || row < 0 || row >= RowCount()) return;
  if (row == 0) {
    if (QTableWidgetItem* header = HeaderItem(col)) {
      header->setText(text);
    } else {
      setHorizontalHeaderItem(col, new QTableWidgetItem(text));
    }
    return;
  }
  if (QTableWidgetItem* cell = item(row - 1, col)) {
    cell->setText(text);
  } else {
    setItem(row - 1, col, new QTableWidgetItem(text));
  }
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
  QTableWidget::mouseDoubleClickEvent(event);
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
  QTableWidget::keyPressEvent(event);
}

void TStringGrid::keyReleaseEvent(QKeyEvent* event) {
  QTableWidget::keyReleaseEvent(event);
  if (!event->isAutoRepeat()) emit KeyReleased(event->key());
}
