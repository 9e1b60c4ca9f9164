#include "WindowPlacement.h"

#include <algorithm>

QPoint CentredFrameInside(const QSize& frameSize, const QRect& anchor, const QRect& area) {
  const QPoint centred(anchor.left() + (anchor.width() - frameSize.width()) / 2,
                       anchor.top() + (anchor.height() - frameSize.height()) / 2);
  return FrameInside(QRect(centred, frameSize), area);
}

QRect ClientFillingArea(const QRect& area, const QMargins& frameMargins) {
  return area.marginsRemoved(frameMargins);
}

QPoint FrameInside(const QRect& frame, const QRect& area) {
  // Right and bottom first, then left and top, so that the top-left corner
  // wins when the frame is larger than the area.
  int left = std::min(frame.left(), area.left() + area.width() - frame.width());
  int top = std::min(frame.top(), area.top() + area.height() - frame.height());
  left = std::max(left, area.left());
  top = std::max(top, area.top());
  return {left, top};
}
