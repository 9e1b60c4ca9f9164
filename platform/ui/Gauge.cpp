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

namespace {

// Brightness as the eye weighs the channels (0 to 255): pure blue and red
// are dark, lime is light.
int PerceivedBrightness(const QColor& c) { return (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000; }

}  // namespace

void TGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(area, Qt::white);
  const int filled = area.height() * progress_ / 100;
  painter.fillRect(QRect(area.left(), area.bottom() - filled + 1, area.width(), filled), foreColor_);
  painter.setPen(Qt::black);
  painter.drawRect(area);
  // The percentage in the bar's middle: where it crosses the filled part,
  // that part of the text takes the colour that stands out on the fill.
  const QString text = QString::number(progress_) + QLatin1Char('%');
  const QRect fill(area.left(), area.bottom() - filled + 1, area.width(), filled);
  painter.setPen(Qt::black);
  painter.setClipRect(QRect(area.left(), area.top(), area.width(), area.height() - filled));
  painter.drawText(area, Qt::AlignCenter, text);
  painter.setPen(PerceivedBrightness(foreColor_) < 128 ? Qt::white : Qt::black);
  painter.setClipRect(fill);
  painter.drawText(area, Qt::AlignCenter, text);
}
