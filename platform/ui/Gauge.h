// TGauge: a vertical bar gauge, as the installer shows disk use and copy
// progress: the part filled from the bottom is Progress percent of its height
// in ForeColor, the rest in white, with the percentage written across it.
// Progress is clamped to 0..100. GUI thread only.
#pragma once

#include <QColor>
#include <QWidget>

class TGauge : public QWidget {
 public:
  explicit TGauge(QWidget* parent = nullptr, const QString& name = {});

  int Progress() const { return progress_; }
  void SetProgress(int percent);
  QColor ForeColor() const { return foreColor_; }
  void SetForeColor(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int progress_ = 0;
  QColor foreColor_ = Qt::black;
};
