/*
 * Paints a grid cell in two passes. First the style draws the item with its text taken out, then
 * the text is drawn here inside TextRect, cut by FittingText to that width.
 */
#include "StringGridDelegate.h"

#include "ShownText.h"

#include <QApplication>
#include <QPainter>

QRect StringGridDelegate::TextRect(const QRect& cellRect) { return cellRect.adjusted(kTextIndent, 0, 0, 0); }

void StringGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QString text = cell.text;
  // With the text cleared, the style paints only the background, the selection and the focus.
  cell.text.clear();
  const QWidget* widget = cell.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

  const QRect textRect = TextRect(cell.rect);
  // A disabled cell takes the Disabled group even when inactive; Inactive applies only to an
  // enabled cell.
  QPalette::ColorGroup group = QPalette::Normal;
  if (!(cell.state & QStyle::State_Enabled)) {
    group = QPalette::Disabled;
  } else if (!(cell.state & QStyle::State_Active)) {
    group = QPalette::Inactive;
  }
  const QPalette::ColorRole role =
      cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
  // save and restore keep the clip, font and pen set here from reaching later painting.
  painter->save();
  painter->setClipRect(cell.rect, Qt::IntersectClip);
  painter->setFont(cell.font);
  painter->setPen(cell.palette.color(group, role));
  painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    FittingText(text, cell.fontMetrics, textRect.width()));
  painter->restore();
}
