/*
 * Builds a window's controls in code: each Make helper constructs one Qt control with its parent
 * as owner, gives it the published objectName and places it, either at a point and sized to its
 * caption or in a fixed box. MakeImage builds on the boxed label and only adds the style's icon as
 * pixmap. The font helpers copy the widget's font, change one property and store the copy back.
 */
#include "Controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  label->move(x, y);
  // The size fits the caption and font as they are now; a later caption needs SetLabelText to fit
  // again, and a later font change such as SetBold or SetPointSize leaves the old size.
  label->adjustSize();
  return label;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& box,
                  Qt::Alignment alignment) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(box);
  label->setAlignment(alignment);
  return label;
}

QLabel* MakeImage(QWidget* parent, const char* name, const QRect& box, QStyle::StandardPixmap icon,
                  int iconSize, Qt::Alignment alignment) {
  // An empty caption, so the label shows only the pixmap, aligned inside the box by the given
  // alignment.
  QLabel* image = MakeLabel(parent, name, QString(), box, alignment);
  image->setPixmap(image->style()->standardIcon(icon).pixmap(iconSize, iconSize));
  return image;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& box) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(box);
  return button;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, const QRect& box) {
  auto* group = new QGroupBox(caption, parent);
  group->setObjectName(QLatin1String(name));
  group->setGeometry(box);
  return group;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, const QRect& box, const QString& text) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QLatin1String(name));
  memo->setGeometry(box);
  // The scroll bar is always shown, so the text area keeps the same width whether the text
  // overflows or not.
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setPlainText(text);
  return memo;
}

void SetLabelText(QLabel& label, const QString& caption) {
  label.setText(caption);
  label.adjustSize();
}

void SetBold(QWidget& widget) {
  // font() returns a copy; changing it has no effect on the widget until setFont stores it again.
  QFont font = widget.font();
  font.setBold(true);
  widget.setFont(font);
}

void SetPointSize(QWidget& widget, int points) {
  QFont font = widget.font();
  font.setPointSize(points);
  widget.setFont(font);
}
