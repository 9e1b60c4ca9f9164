// The label of a window that shows a stored value: a company name, a document
// number, a face name. Such a value comes from a data file, and a damaged file
// may hold one of megabytes; laid out whole it would take seconds at every
// paint and wrap over the controls below. This label draws one line of what
// fits of its text in its width, ending in "…" when it cuts, as a grid cell
// does (ShownText.h); it keeps only that much of the text. Sized to its text
// (adjustSize), it grows no further than the right edge of its parent. The
// parent owns it. GUI thread only.
#pragma once

#include <QLabel>
#include <QRect>
#include <QString>

class TValueLabel : public QLabel {
 public:
  explicit TValueLabel(QWidget* parent, const char* name);
  // Hides QLabel::setText: the label holds at most the part that can show.
  void setText(const QString& text);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A value label sized to its text, its top left corner at (x, y).
TValueLabel* MakeValueLabel(QWidget* parent, const char* name, int x, int y);
// A value label of a fixed box, its text aligned inside it.
TValueLabel* MakeValueLabel(QWidget* parent, const char* name, const QRect& box, Qt::Alignment alignment);
