// TForm1's pictures, drawn in code: the background (Image1, stretched over
// the window), the question's (Image5), the notice's (Image4), the reading
// panel's (Image7) and the two pictures under the disk gauges (Image2: the
// disk, Image3: the files going onto it).
#include "install_unpaker.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A transparent square picture painted by draw.
template <class Draw>
QPixmap Picture(int size, Draw draw) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  return pixmap;
}

// Deep blue fading to teal, with soft diagonal bands: light text stays
// readable on every part of it.
QPixmap Background() {
  QPixmap pixmap(562, 520);
  QPainter painter(&pixmap);
  QLinearGradient fade(0, 0, 0, 520);
  fade.setColorAt(0, QColor(10, 36, 106));
  fade.setColorAt(1, QColor(8, 96, 120));
  painter.fillRect(pixmap.rect(), fade);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  for (int band = 0; band < 6; ++band) {
    painter.setBrush(QColor(255, 255, 255, 10 + band * 3));
    QPainterPath path;
    const int x = 120 + band * 90;
    path.moveTo(x, 520);
    path.lineTo(x + 160, 520);
    path.lineTo(x + 420, 0);
    path.lineTo(x + 260, 0);
    path.closeSubpath();
    painter.drawPath(path);
  }
  return pixmap;
}

// A blue disc with a white question mark.
QPixmap Question() {
  return Picture(48, [](QPainter& p) {
    p.setBrush(QColor(30, 80, 200));
    p.setPen(QPen(QColor(10, 40, 120), 2));
    p.drawEllipse(2, 2, 44, 44);
    QFont font = p.font();
    font.setPixelSize(32);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 48, 48), Qt::AlignCenter, QStringLiteral("?"));
  });
}

// A yellow warning triangle with an exclamation mark.
QPixmap Notice() {
  return Picture(32, [](QPainter& p) {
    QPainterPath triangle;
    triangle.moveTo(16, 2);
    triangle.lineTo(30, 29);
    triangle.lineTo(2, 29);
    triangle.closeSubpath();
    p.setBrush(QColor(250, 210, 20));
    p.setPen(QPen(QColor(120, 90, 0), 1.5));
    p.drawPath(triangle);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(16, 11, 16, 20);
    p.drawPoint(16, 25);
  });
}

// A page with lines, read through a magnifying glass.
QPixmap Reading() {
  return Picture(32, [](QPainter& p) {
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawRect(4, 2, 18, 24);
    for (int y = 7; y <= 19; y += 4) p.drawLine(7, y, 19, y);
    p.setBrush(QColor(180, 220, 255, 160));
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawEllipse(14, 14, 11, 11);
    p.drawLine(24, 24, 30, 30);
  });
}

// A hard disk seen from the front.
QPixmap Disk() {
  return Picture(30, [](QPainter& p) {
    p.setBrush(QColor(170, 170, 180));
    p.setPen(QPen(QColor(70, 70, 80), 1.5));
    p.drawRoundedRect(2, 8, 26, 14, 3, 3);
    p.setBrush(QColor(0, 200, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(21, 13, 4, 4);
    p.setPen(QPen(QColor(90, 90, 100), 1));
    p.drawLine(6, 15, 16, 15);
  });
}

// Files going down into a box.
QPixmap Files() {
  return Picture(30, [](QPainter& p) {
    p.setBrush(QColor(200, 150, 80));
    p.setPen(QPen(QColor(110, 70, 20), 1.5));
    p.drawRect(4, 16, 22, 12);
    p.setBrush(QColor(0, 170, 0));
    p.setPen(Qt::NoPen);
    QPainterPath arrow;
    arrow.moveTo(12, 2);
    arrow.lineTo(18, 2);
    arrow.lineTo(18, 10);
    arrow.lineTo(23, 10);
    arrow.lineTo(15, 18);
    arrow.lineTo(7, 10);
    arrow.lineTo(12, 10);
    arrow.closeSubpath();
    p.drawPath(arrow);
  });
}

}  // namespace

void TForm1::DrawPictures() {
  Image1->setPixmap(Background());
  Image5->setPixmap(Question());
  Image4->setPixmap(Notice());
  Image7->setPixmap(Reading());
  Image2->setPixmap(Disk());
  Image3->setPixmap(Files());
}
