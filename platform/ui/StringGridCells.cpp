#include "StringGridCells.h"

int StringGridCells::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int StringGridCells::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(header_.size());
}

QVariant StringGridCells::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return Cell(index.column(), index.row());
}

bool StringGridCells::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  if (SetCell(index.column(), index.row(), value.toString())) emit dataChanged(index, index);
  return true;
}

QVariant StringGridCells::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= static_cast<int>(header_.size()))
    return {};
  return Header(section);
}

Qt::ItemFlags StringGridCells::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void StringGridCells::SetColumns(int count) {
  const int old = static_cast<int>(header_.size());
  if (count == old) return;
  if (count > old) {
    beginInsertColumns({}, old, count - 1);
  } else {
    beginRemoveColumns({}, count, old - 1);
  }
  header_.resize(static_cast<size_t>(count));
  for (auto& row : rows_) row.resize(static_cast<size_t>(count));
  if (count > old) {
    endInsertColumns();
  } else {
    endRemoveColumns();
  }
}

void StringGridCells::SetRows(int count) {
  const int old = static_cast<int>(rows_.size());
  if (count == old) return;
  if (count > old) {
    beginInsertRows({}, old, count - 1);
    rows_.resize(static_cast<size_t>(count), std::vector<QString>(header_.size()));
    endInsertRows();
  } else {
    beginRemoveRows({}, count, old - 1);
    rows_.resize(static_cast<size_t>(count));
    endRemoveRows();
  }
}

void StringGridCells::SetHeader(int col, const QString& text) {
  header_[static_cast<size_t>(col)] = text;
  emit headerDataChanged(Qt::Horizontal, col, col);
}

const QString& StringGridCells::Cell(int col, int row) const {
  return rows_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

bool StringGridCells::SetCell(int col, int row, const QString& text) {
  QString& cell = rows_[static_cast<size_t>(row)][static_cast<size_t>(col)];
  if (cell == text) return false;
  cell = text;
  return true;
}
