#include "ItemGrid.h"

#include "Edit.h"
#include "StringGridDelegate.h"

#include <QLineEdit>

// Opens a cp1250 line edit on a cell and writes every change straight into
// the cell. Closing the editor writes nothing more, so a cell the program
// changed while its editor was open (an amount completed to two decimals)
// keeps the program's text.
class ItemCellDelegate : public StringGridDelegate {
 public:
  explicit ItemCellDelegate(ItemGrid& grid) : StringGridDelegate(&grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    auto* editor = new QLineEdit(parent);
    editor->setValidator(new Cp1250Validator(editor));
    editor->setFrame(false);
    const QPersistentModelIndex cell(index);
    QObject::connect(editor, &QLineEdit::textEdited, editor, [this, cell](const QString& text) {
      if (cell.isValid()) grid_.EditorTextEdited(cell, text);
    });
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* line = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // The cell follows the editor keystroke by keystroke; setting the same
    // text again would move the cursor to the end.
    if (line->text() != text) line->setText(text);
  }

  void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

 private:
  ItemGrid& grid_;
};

ItemGrid::ItemGrid(QWidget* parent, const QString& name) : TStringGrid(parent, name) {
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::AllEditTriggers);
  setTabKeyNavigation(true);
  setItemDelegate(new ItemCellDelegate(*this));
}

void ItemGrid::SetCurrentCell(int col, int row) {
  if (row < 1 || row >= RowCount() || col < 0 || col >= ColCount()) return;
  setCurrentCell(row - 1, col);
}

int ItemGrid::Col() const { return currentColumn() < 0 ? 0 : currentColumn(); }

void ItemGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // The handler sees the cells as typed, before the move; then the old editor
  // closes and the new cell's editor opens.
  if (selectCellEvents_ && current.isValid() && previous.isValid())
    emit SelectCell(current.column(), current.row() + 1);
  TStringGrid::currentChanged(current, previous);
}

void ItemGrid::EditorTextEdited(const QModelIndex& index, const QString& text) {
  const int col = index.column();
  const int row = index.row() + 1;
  SetCells(col, row, text);
  emit SetEditText(col, row, text);
}
