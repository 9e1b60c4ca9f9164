/*
 * Serves a grid's header texts and rows to Qt views as a table model. Each row is one of three
 * kinds: empty, one QString per column, or one packed block of 32-bit end offsets followed by
 * cp1250 bytes. Reading a cell converts only that cell. A single-cell write, or a change in column
 * count, turns a packed row into texts first, because the offsets are laid out for one column
 * count. SetColumns and SetRows wrap each resize in Qt's matching begin and end calls so that
 * attached views stay in step.
 */
#include "StringGridCells.h"

#include "QtText.h"

#include <cstdint>
#include <cstring>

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
  // The result is true even when the text was already equal; only a real change emits dataChanged.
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
    // Qt wants the begin call before the data changes and the end call after. Growing from 3 to 5
    // announces columns 3 to 4, and shrinking from 5 to 3 removes columns 3 to 4.
    beginInsertColumns({}, old, count - 1);
  } else {
    beginRemoveColumns({}, count, old - 1);
  }
  // A packed row is laid out for the old column count.
  for (auto& row : rows_) {
    // This runs while header_ still has the old size, which Unpack uses to read the offsets.
    Unpack(row);
    // An empty row stays empty; an unpacked row gains empty texts or loses its last ones.
    if (!row.texts.empty()) row.texts.resize(static_cast<size_t>(count));
  }
  header_.resize(static_cast<size_t>(count));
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
    rows_.resize(static_cast<size_t>(count));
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

// Word k holds where cell k ends in the byte area after the offset table, so cell col spans
// end(col-1) to end(col). For example, texts "ab", "", "c" give ends 2, 2, 3, and cell 2 is the
// single byte at table size + 2.
std::string_view StringGridCells::PackedCell(const Row& row, size_t col, size_t columns) {
  const auto endOf = [&row](size_t k) {
    uint32_t end;
    // The offsets are copied with memcpy because they sit at any alignment inside the string
    // buffer.
    std::memcpy(&end, row.packed.data() + k * sizeof end, sizeof end);
    return size_t{end};
  };
  const size_t begin = col == 0 ? 0 : endOf(col - 1);
  return std::string_view(row.packed).substr(columns * sizeof(uint32_t) + begin, endOf(col) - begin);
}

void StringGridCells::Unpack(Row& row) const {
  if (row.packed.empty()) return;
  const size_t columns = header_.size();
  row.texts.resize(columns);
  for (size_t col = 0; col < columns; ++col) row.texts[col] = ToQString(PackedCell(row, col, columns));
  // Swapping with an empty string frees the block, which clear() need not do.
  std::string().swap(row.packed);
}

QString StringGridCells::Cell(int col, int row) const {
  const Row& cells = rows_[static_cast<size_t>(row)];
  if (!cells.texts.empty()) return cells.texts[static_cast<size_t>(col)];
  if (cells.packed.empty()) return {};
  return ToQString(PackedCell(cells, static_cast<size_t>(col), header_.size()));
}

bool StringGridCells::SetCell(int col, int row, const QString& text) {
  Row& cells = rows_[static_cast<size_t>(row)];
  if (cells.texts.empty()) {
    if (cells.packed.empty()) {
      if (text.isEmpty()) return false;  // the cell is empty already
      // One empty text per column is made only when there is something to store.
      cells.texts.resize(header_.size());
    } else {
      Unpack(cells);
    }
  }
  QString& cell = cells.texts[static_cast<size_t>(col)];
  if (cell == text) return false;
  cell = text;
  return true;
}

bool StringGridCells::SetCp1250Cells(int row, int first, std::span<const std::string_view> texts) {
  Row& cells = rows_[static_cast<size_t>(row)];
  const size_t columns = header_.size();
  size_t bytes = 0;
  for (const std::string_view text : texts) bytes += text.size();
  // The packed form is used only when the texts cover the whole row from column 0 and the row
  // holds no texts. A total above UINT32_MAX cannot be expressed in the 32-bit offsets.
  if (first != 0 || texts.size() != columns || !cells.texts.empty() || bytes > UINT32_MAX) {
    bool changed = false;
    for (size_t k = 0; k < texts.size(); ++k) {
      const int col = first + static_cast<int>(k);
      // Texts that fall outside the grid's columns are dropped.
      if (col < 0 || col >= static_cast<int>(columns)) continue;
      if (SetCell(col, row, ToQString(texts[k]))) changed = true;
    }
    return changed;
  }
  // The whole row: packed. Each cp1250 byte is one character, so equal bytes
  // are equal texts.
  if (bytes == 0 && cells.packed.empty()) return false;  // empty, as it was
  // The offset table comes first, one word per column, then the bytes.
  std::string packed(columns * sizeof(uint32_t) + bytes, '\0');
  char* ends = packed.data();
  char* out = ends + columns * sizeof(uint32_t);
  uint32_t end = 0;
  for (const std::string_view text : texts) {
    std::memcpy(out, text.data(), text.size());
    out += text.size();
    end += static_cast<uint32_t>(text.size());
    std::memcpy(ends, &end, sizeof end);
    ends += sizeof end;
  }
  // An identical block means no cell changed, so the old block stays.
  if (packed == cells.packed) return false;
  cells.packed = std::move(packed);
  return true;
}
