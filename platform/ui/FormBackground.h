// The background picture of the windows: tiled over the top-left 800 x 600
// pixels of a window (every window using it is smaller), and given to group
// boxes as their background brush so they show the same picture. A null
// picture (missing or unreadable file) paints nothing: the window keeps its
// plain colour. GUI thread only.
#pragma once

class QPainter;
class QPixmap;
class QWidget;

// Fills (0, 0)-(800, 600) of the painter's device with the picture; the
// painter's brush is back to none afterwards.
void PaintTiledBackground(QPainter& canvas, const QPixmap& picture);

// Makes the widget (a group box) fill its background with the picture.
// Does nothing when the widget has that picture already, so calling it from
// a paint handler causes no further repaint.
void ApplyBackgroundBrush(QWidget& widget, const QPixmap& picture);
