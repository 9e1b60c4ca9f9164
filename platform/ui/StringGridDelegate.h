// How a string grid draws a cell: the style draws the background, the
// selection and the focus; the text starts kTextIndent pixels from the
// cell's left edge and runs to its right edge (the grid line is not part of
// the cell), in the grid's font, cut with "…" only where it does not fit.
// Qt's own item margins take about three pixels on either side, which a
// date does not survive in the 55-pixel columns the windows are laid out
// with. Only what can fit of a long text is laid out (ShownText.h).
// ItemGrid's in-place editing derives from it. GUI thread only.
#pragma once

#include <QStyledItemDelegate>

class StringGridDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  static constexpr int kTextIndent = 2;

  // The part of a cell (its rectangle without the grid line) its text takes.
  static QRect TextRect(const QRect& cellRect);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
