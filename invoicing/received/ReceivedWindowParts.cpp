/*
 * Builds the controls the received-invoice windows share, each set at a fixed rectangle on its
 * parent. Grids get the given column count and widths, a 20-pixel row height and one cell colour.
 * Push buttons are kept from becoming auto-default. Speed buttons are flat tool buttons whose
 * 24-pixel icons DrawPicture paints at run time.
 */
#include "received/ReceivedWindowParts.h"

#include "StringGrid.h"

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int kRowHeight = 20;
const QColor kCellColour(255, 255, 225);  // 14811135

// Each picture is painted with antialiasing on a transparent 24 × 24 pixmap, so only the drawn
// shapes cover the button face.
QPixmap DrawPicture(SpeedButtonPicture picture) {
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  switch (picture) {
    case SpeedButtonPicture::Delete:  // a sheet crossed out in red
      p.setPen(QPen(Qt::darkGray, 1));
      p.setBrush(Qt::white);
      p.drawRect(5, 2, 13, 18);
      p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(7, 8, 19, 20);
      p.drawLine(19, 8, 7, 20);
      break;
    case SpeedButtonPicture::Help:  // a question mark in a blue disc
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(30, 90, 200));
      p.drawEllipse(2, 2, 20, 20);
      p.setPen(Qt::white);
      p.setFont(QFont(QStringLiteral("Sans"), 12, QFont::Bold));
      p.drawText(QRect(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
      break;
    case SpeedButtonPicture::Print: {  // a printer with a sheet
      p.setPen(QPen(Qt::darkGray, 1));
      p.setBrush(Qt::white);
      p.drawRect(7, 2, 10, 8);
      p.setBrush(QColor(170, 170, 170));
      p.drawRoundedRect(2, 9, 20, 9, 2, 2);
      p.setBrush(Qt::white);
      p.drawRect(6, 15, 12, 7);
      p.setPen(QColor(0, 160, 0));
      p.drawPoint(19, 12);
      break;
    }
    case SpeedButtonPicture::Close:  // an open door
      p.setPen(QPen(Qt::darkGray, 1));
      p.setBrush(QColor(120, 80, 40));
      p.drawRect(5, 2, 14, 20);
      p.setBrush(QColor(220, 220, 220));
      // The light polygon is the door leaf, hinged on the frame's left edge and narrowing toward x
      // = 12.
      p.drawPolygon(QPolygon({QPoint(5, 2), QPoint(12, 5), QPoint(12, 22), QPoint(5, 22)}));
      break;
  }
  return pixmap;
}

}  // namespace

// widths must hold at least `columns` entries; column 0 takes widths[0], and so on.
TStringGrid* MakeReceivedGrid(QWidget* parent, int columns, const int* widths, const QRect& box) {
  auto* grid = new TStringGrid(parent, QStringLiteral("StringGrid1"));
  grid->SetColCount(columns);
  for (int col = 0; col < columns; ++col) grid->SetColWidth(col, widths[col]);
  grid->SetDefaultRowHeight(kRowHeight);
  grid->SetCellColor(kCellColour);
  grid->setGeometry(box);
  return grid;
}

QLabel* MakeReceivedLabel(QWidget* parent, const char* name, const QString& text, const QRect& box) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(box);
  return label;
}

QPushButton* MakeReceivedButton(QWidget* parent, const char* name, const QString& caption, const QRect& box) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  // Without this, a focused button in a dialog becomes the default one and takes the Enter key.
  button->setAutoDefault(false);
  button->setGeometry(box);
  return button;
}

QToolButton* MakeSpeedButton(QWidget* parent, const char* name, SpeedButtonPicture picture,
                             const QString& hint, const QPoint& topLeft) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setIcon(QIcon(DrawPicture(picture)));
  button->setIconSize(QSize(24, 24));
  button->setToolTip(hint);
  button->setAutoRaise(true);
  // Clicking leaves the focus where it was, on the grid or an edit.
  button->setFocusPolicy(Qt::NoFocus);
  // 34 × 34 leaves 5 px around the 24 px icon on every side.
  button->setGeometry(QRect(topLeft, QSize(34, 34)));
  return button;
}
