// TValueLabel: a value wider than the label paints one line of what fits,
// ending in "…". The label is grabbed as painted and compared pixel for pixel
// with a plain QLabel of the same box showing a text written here: some "W"s
// and the "…".
#include "ValueLabel.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QRect kBox(4, 4, 120, 20);

// The label's pixels as painted.
QImage Painted(QLabel& label) { return label.grab().toImage(); }

// A plain label beside the value label, in the same box and alignment.
QImage PaintedPlain(QWidget& parent, Qt::Alignment alignment, const QString& text) {
  QLabel plain(text, &parent);
  plain.setTextFormat(Qt::PlainText);
  plain.setGeometry(kBox);
  plain.setAlignment(alignment);
  return Painted(plain);
}

TEST(ValueLabelTest, AValueWiderThanTheLabelPaintsWhatFitsEndingInAnEllipsis) {
  const QString value(300, QLatin1Char('W'));
  for (const Qt::Alignment alignment :
       {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter}) {
    SCOPED_TRACE(alignment.toInt());
    QWidget parent;
    parent.resize(200, 40);
    TValueLabel* label = MakeValueLabel(&parent, "Label1", kBox, alignment);
    label->setText(value);
    const QImage painted = Painted(*label);
    // The whole value clipped at the box is not what shows.
    EXPECT_TRUE(painted != PaintedPlain(parent, alignment, value)) << "the value is painted uncut";
    // Some "W"s and the "…", all inside the box, are.
    const QFontMetrics metrics(label->font());
    bool matched = false;
    for (QString shown = QStringLiteral("W…"); !matched && metrics.horizontalAdvance(shown) <= kBox.width();
         shown.prepend(QLatin1Char('W')))
      matched = painted == PaintedPlain(parent, alignment, shown);
    EXPECT_TRUE(matched) << "no \"W…\" inside the box paints as the label does";
  }
}

TEST(ValueLabelTest, AValueThatFitsPaintsWhole) {
  QWidget parent;
  parent.resize(200, 40);
  const Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  TValueLabel* label = MakeValueLabel(&parent, "Label1", kBox, alignment);
  label->setText(QStringLiteral("Ďurovič"));
  EXPECT_TRUE(Painted(*label) == PaintedPlain(parent, alignment, QStringLiteral("Ďurovič")));
}

}  // namespace
