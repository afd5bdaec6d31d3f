#pragma once
// The pointer over an equal-area points window, as the desktop moves and clicks it: the point
// controls are no widgets on the screen, so the tests aim at the places where the canvas draws
// them, not at the controls themselves.

#include "canvas/EQCanvas.h"
#include "windows/EQPointsWindow.h"
#include "windows/WindowPlotPoint.h"

#include <QImage>
#include <QTest>

namespace eqpoints {

// Where a control's middle pixel lies in its window, and the pointer's events there.
inline QPoint middleOf(const EQPointsWindow& w, const WindowPlotPoint* p) {
  return p->mapTo(&w, QPoint((p->width() - 1) / 2, (p->height() - 1) / 2));
}
inline void pointerTo(EQPointsWindow& w, QPoint at) {
  QTest::mouseMove(w.windowHandle(), at);
}
inline void clickAtPlace(EQPointsWindow& w, QPoint at) {
  QTest::mouseMove(w.windowHandle(), at);
  QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
}
// The colour the window shows at a place of the canvas.
inline QColor shownAt(const EQPointsWindow& w, QPoint at) {
  const QImage image = w.EQareaPlot()->grab().toImage();
  return image.pixelColor(w.EQareaPlot()->mapFrom(&w, at));
}

}  // namespace eqpoints
