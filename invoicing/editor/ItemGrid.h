// The item grid of the invoice editor: a TStringGrid whose cells are typed in
// place. The current cell always has its editor open, Tab moves from cell to
// cell, and the grid reports the two events the editor works with:
//   SelectCell   the current cell changes (before the new cell's editor opens)
//   SetEditText  the text of the edited cell changed, on every keystroke
// What is typed reaches the cell at once, so Cells() always shows the text as
// it stands in the editor. GUI thread only.
#pragma once

#include "StringGrid.h"

class ItemGrid : public TStringGrid {
  Q_OBJECT

 public:
  explicit ItemGrid(QWidget* parent = nullptr, const QString& name = {});

  // Moves to a cell (column, row >= 1) as the user would.
  void SetCurrentCell(int col, int row);
  int Col() const;

  // While off, cell changes made by the program do not report SelectCell.
  void SetSelectCellEvents(bool on) { selectCellEvents_ = on; }

 signals:
  void SelectCell(int col, int row);
  void SetEditText(int col, int row, const QString& text);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  friend class ItemCellDelegate;
  void EditorTextEdited(const QModelIndex& index, const QString& text);

  bool selectCellEvents_ = true;
};
