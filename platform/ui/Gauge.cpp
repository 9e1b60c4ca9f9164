#include "Gauge.h"

#include <QPainter>

#include <algorithm>

TGauge::TGauge(QWidget* parent, const QString& name) : QWidget(parent) { setObjectName(name); }

void TGauge::SetProgress(int percent) {
  percent = std::clamp(percent, 0, 100);
  if (percent == progress_) return;
  progress_ = percent;
  update();
}

void TGauge::SetForeColor(const QColor& colour) {
  foreColor_ = colour;
  update();
}

void TGauge::SetBackColor(const QColor& colour) {
  backColor_ = colour;
  update();
}

void TGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(area, backColor_);
  const int filled = area.height() * progress_ / 100;
  painter.fillRect(QRect(area.left(), area.bottom() - filled + 1, area.width(), filled), foreColor_);
  painter.setPen(Qt::black);
  painter.drawRect(area);
  // The percentage in the bar's middle, in the colour that stands out on
  // the part beneath it.
  const bool onFill = filled >= area.height() / 2;
  painter.setPen(onFill && foreColor_.lightness() < 128 ? Qt::white : Qt::black);
  painter.drawText(area, Qt::AlignCenter, QString::number(progress_) + QLatin1Char('%'));
}
