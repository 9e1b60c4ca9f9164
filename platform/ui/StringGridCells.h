// The cell store behind TStringGrid: the header texts and the rows below the
// header, as a table model. Owned by its grid; GUI thread only.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <span>
#include <string>
#include <string_view>
#include <vector>

class StringGridCells : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void SetColumns(int count);
  void SetRows(int count);
  const QString& Header(int col) const { return header_[static_cast<size_t>(col)]; }
  void SetHeader(int col, const QString& text);
  QString Cell(int col, int row) const;
  // Changes a cell below the header (row from 0); true when the text changed.
  bool SetCell(int col, int row, const QString& text);
  // Sets the cells first, first + 1, ... of a row below the header to the
  // texts, given as cp1250 bytes (columns outside the grid are skipped);
  // true when any text changed.
  bool SetCp1250Cells(int row, int first, std::span<const std::string_view> texts);

 private:
  // A row's cells. A row written a cell at a time holds one text per column.
  // A row written whole from cp1250 texts (a list filling tens of thousands
  // of rows) holds them packed in one block instead and converts a cell when
  // it is read, so such a row costs one allocation and only the cells shown
  // or asked for are ever converted; a later single-cell write unpacks it.
  // An empty row holds neither.
  struct Row {
    std::vector<QString> texts;  // empty, or one per column
    // One 32-bit end offset per column, then the cells' bytes one after
    // another; empty when the row is not packed.
    std::string packed;
  };

  static std::string_view PackedCell(const Row& row, size_t col, size_t columns);
  // Turns a packed row into one text per column.
  void Unpack(Row& row) const;

  std::vector<QString> header_;
  std::vector<Row> rows_;
};
