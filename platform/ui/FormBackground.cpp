/*
 * Fills a painter's top-left area with the picture tiled as a texture brush, and gives a widget
 * that picture as its window brush, skipping widgets that already have it.
 */
#include "FormBackground.h"

#include <QBrush>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace {
constexpr int kBackgroundWidth = 800;
constexpr int kBackgroundHeight = 600;

// Restores the painter's brush however the fill ends.
class BrushReset {
 public:
  explicit BrushReset(QPainter& painter) : painter_(painter) {}
  // Resets the brush to none, not to whatever brush the painter held before the fill.
  ~BrushReset() { painter_.setBrush(Qt::NoBrush); }
  BrushReset(const BrushReset&) = delete;
  BrushReset& operator=(const BrushReset&) = delete;

 private:
  QPainter& painter_;
};
}  // namespace

void PaintTiledBackground(QPainter& canvas, const QPixmap& picture) {
  if (picture.isNull()) return;
  BrushReset reset(canvas);
  canvas.setBrush(QBrush(picture));
  // No pen, so the filled rectangle gets no outline.
  canvas.setPen(Qt::NoPen);
  canvas.drawRect(0, 0, kBackgroundWidth, kBackgroundHeight);
}

void ApplyBackgroundBrush(QWidget& widget, const QPixmap& picture) {
  if (picture.isNull()) return;
  const QBrush current = widget.palette().brush(QPalette::Window);
  // Equal cache keys mean this pixmap is already the window brush; setting the palette again would
  // only ask for another repaint.
  if (widget.autoFillBackground() && current.style() == Qt::TexturePattern &&
      current.texture().cacheKey() == picture.cacheKey()) {
    return;
  }
  QPalette pal = widget.palette();
  pal.setBrush(QPalette::Window, QBrush(picture));
  widget.setPalette(pal);
  widget.setAutoFillBackground(true);
}
