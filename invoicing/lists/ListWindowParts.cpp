/*
 * Builds the controls the issued-document list windows share. Each maker creates its widget as a
 * child of the given parent, so the parent owns it, then names it and places it at a fixed
 * rectangle. The grid helpers write the header row and blank the rows below the filled ones.
 */
#include "lists/ListWindowParts.h"

#include "StringGrid.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

TStringGrid* MakeListGrid(QWidget* parent, std::initializer_list<int> widths, int rowHeight,
                          const QRect& box) {
  auto* grid = new TStringGrid(parent, QStringLiteral("StringGrid1"));
  // The column count follows the number of widths: five widths give columns 0 to 4, and each width
  // is set in list order.
  grid->SetColCount(static_cast<int>(widths.size()));
  int col = 0;
  for (int width : widths) grid->SetColWidth(col++, width);
  grid->SetDefaultRowHeight(rowHeight);
  // Only the header row exists until a window's fill sets the row count.
  grid->SetRowCount(1);
  grid->setGeometry(box);
  return grid;
}

QLabel* MakeListLabel(QWidget* parent, const char* name, const QString& text, const QRect& box) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(box);
  return label;
}

QPushButton* MakeListButton(QWidget* parent, const char* name, const QString& caption, const QRect& box) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(box);
  return button;
}

QToolButton* MakeListBarButton(QWidget* parent, const char* name, ListBarPicture picture, const QString& hint,
                               const QPoint& topLeft) {
  // Indexed by the enum's value, so this order must stay that of ListBarPicture: Close, Print,
  // Help, Delete.
  static constexpr QStyle::StandardPixmap kPictures[] = {QStyle::SP_DialogCloseButton,
                                                         QStyle::SP_FileDialogDetailedView,
                                                         QStyle::SP_DialogHelpButton, QStyle::SP_TrashIcon};
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setIcon(QApplication::style()->standardIcon(kPictures[static_cast<int>(picture)]));
  button->setIconSize(QSize(24, 24));
  button->setToolTip(hint);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setGeometry(QRect(topLeft, QSize(32, 32)));
  return button;
}

void WriteHeaders(TStringGrid& grid, std::initializer_list<const char*> utf8Headers) {
  int col = 0;
  for (const char* header : utf8Headers) grid.SetCells(col++, 0, QString::fromUtf8(header));
}

// Only cell texts are emptied; the row count stays, so the grid keeps its height.
void ClearRowsFrom(TStringGrid& grid, int first) {
  for (int row = first; row < grid.RowCount(); ++row)
    for (int col = 0; col < grid.ColCount(); ++col) grid.SetCells(col, row, {});
}
