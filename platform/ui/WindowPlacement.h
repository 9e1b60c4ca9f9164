// The one placement rule of the programs' windows, as geometry: where a
// window's frame (title bar and borders included) goes when it is centred
// on another window or on the screen, or put at a corner, so that it stays
// inside the screen's available area and its title bar can always be
// grabbed. TFormBase applies it at each showing; this file holds only the
// arithmetic, so it is tested without windows. Any thread.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner of a frame of frameSize centred on anchor (the
// platform's arithmetic: anchor.left + (anchor.width - width) div 2, alike
// for the top), then moved inside area.
QPoint CentredFrameInside(const QSize& frameSize, const QRect& anchor, const QRect& area);

// The client rectangle of a window whose frame (title bar and borders of the
// given margins) fills area exactly.
QRect ClientFillingArea(const QRect& area, const QMargins& frameMargins);

// The top-left corner of frame moved the least that keeps it inside area. A
// frame wider or taller than the area keeps its left or top edge on the
// area's, so the title bar stays on the screen.
QPoint FrameInside(const QRect& frame, const QRect& area);
