// TGauge: the bar fills from the bottom in its fore colour, and its
// percentage stays readable where the text crosses a dark fill.
#include "Gauge.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

QImage Painted(const QColor& fore, int percent) {
  TGauge gauge(nullptr, QStringLiteral("Gauge1"));
  gauge.resize(30, 110);
  gauge.SetForeColor(fore);
  gauge.SetProgress(percent);
  return gauge.grab().toImage();
}

// Pixels of the text's band (the middle rows, inside the frame) in rows
// rowFrom to rowTo that match the test: the text drawn there.
template <class Match>
int TextPixels(const QImage& image, int rowFrom, int rowTo, Match match) {
  int count = 0;
  for (int y = std::max(rowFrom, image.height() / 2 - 8); y <= std::min(rowTo, image.height() / 2 + 8); ++y)
    for (int x = 1; x < image.width() - 1; ++x)
      if (match(image.pixelColor(x, y))) ++count;
  return count;
}

bool Light(const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }
bool Dark(const QColor& c) { return c.lightness() < 90; }

TEST(GaugeTest, FillsFromTheBottomInItsColour) {
  const QImage image = Painted(Qt::blue, 25);
  EXPECT_EQ(image.pixelColor(15, 105), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(15, 5), QColor(Qt::white));
}

TEST(GaugeTest, ThePercentageStandsOutOnTheFillAndOnTheEmptyPart) {
  const struct {
    QColor fore;
    int percent;
    bool lightOnFill;
  } cases[] = {
      {Qt::blue, 73, true},     // over the dark fill
      {Qt::red, 90, true},      // the space notice's red
      {Qt::green, 100, false},  // a light fill
      {Qt::blue, 10, true},     // over the empty part
      {Qt::blue, 50, true},     // across the edge of the fill
  };
  for (const auto& c : cases) {
    const QImage image = Painted(c.fore, c.percent);
    const int fillTop = 109 - 109 * c.percent / 100;  // first filled row
    const int onFill = TextPixels(image, fillTop + 1, 108, c.lightOnFill ? Light : Dark);
    const int onEmpty = TextPixels(image, 1, fillTop - 1, Dark);
    const std::string what = c.fore.name().toStdString() + " " + std::to_string(c.percent);
    if (fillTop < 55 - 8) {
      EXPECT_GT(onFill, 5) << what;
    }
    if (fillTop > 55 + 8) {
      EXPECT_GT(onEmpty, 5) << what;
    }
    if (c.percent == 50) {
      EXPECT_GT(onFill, 2) << what;
      EXPECT_GT(onEmpty, 2) << what;
    }
  }
}

}  // namespace
