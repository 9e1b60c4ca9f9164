/*
 * Keeps only the showable part of a value, through ShownPart. Its width hint stops at the parent's
 * right edge. When the text does not fit, it paints one line cut by FittingText; otherwise QLabel
 * paints as usual.
 */
#include "ValueLabel.h"

#include "ShownText.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

TValueLabel::TValueLabel(QWidget* parent, const char* name) : QLabel(parent) {
  setObjectName(QLatin1String(name));
  // Plain text, so markup in a value is shown as it stands.
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
}

void TValueLabel::setText(const QString& text) { QLabel::setText(ShownPart(text)); }

QSize TValueLabel::sizeHint() const {
  QSize size = QLabel::sizeHint();
  if (const QWidget* parent = parentWidget())
    size.setWidth(std::clamp(parent->width() - std::max(x(), 0), 0, size.width()));
  return size;
}

// A minimum width of 0 lets a layout shrink the label freely.
QSize TValueLabel::minimumSizeHint() const { return QSize(0, sizeHint().height()); }

void TValueLabel::paintEvent(QPaintEvent* event) {
  const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const QString shown = FittingText(text(), fontMetrics(), box.width());
  if (shown == text()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), this->alignment());
  style()->drawItemText(&painter, box, alignment.toInt() | Qt::TextSingleLine, palette(), isEnabled(), shown,
                        foregroundRole());
}

TValueLabel* MakeValueLabel(QWidget* parent, const char* name, int x, int y) {
  auto* label = new TValueLabel(parent, name);
  label->move(x, y);
  // adjustSize goes through sizeHint, so the width stops at the parent's edge.
  label->adjustSize();
  return label;
}

TValueLabel* MakeValueLabel(QWidget* parent, const char* name, const QRect& box, Qt::Alignment alignment) {
  auto* label = new TValueLabel(parent, name);
  label->setGeometry(box);
  label->setAlignment(alignment);
  return label;
}
