// The cell store behind TStringGrid: the header texts and one vector of texts
// per row below the header, as a table model. Owned by its grid; GUI thread
// only.
#pragma once

#include <QAbstractTableModel>
#include <QString>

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
  const QString& Cell(int col, int row) const;
  // Changes a cell below the header (row from 0); true when the text changed.
  bool SetCell(int col, int row, const QString& text);

 private:
  std::vector<QString> header_;
  std::vector<std::vector<QString>> rows_;  // each as wide as the header
};
