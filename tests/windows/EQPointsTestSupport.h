#pragma once
// The pointer over an equal-area points window, as the desktop moves and clicks it: the point
// controls are no widgets on the screen, so the tests aim at the places where the canvas draws
// them, not at the controls themselves.

#include "canvas/CanvasTestSupport.h"
#include "canvas/EQCanvas.h"
#include "windows/EQPointsWindow.h"
#include "windows/WindowPlotPoint.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QTest>

#include <functional>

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

// The desktop's double click at a place: two presses close in time, which the desktop hands on
// as a press, a release, a double-click event and a release.
inline void doubleClickAtPlace(EQPointsWindow& w, QPoint at) {
  QTest::mouseMove(w.windowHandle(), at);
  QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, at);
}

// The rules both windows share: a click on a shown point selects it (the read-out red, the
// point drawn in its selected colour), a second click shows it again (the read-out black, the
// point drawn in its shown colour); the desktop's double click is two presses, which toggle the
// point twice, and the window's double click. The clicks stand further apart on the program's
// clock than the double-click interval. `doubleClicks` counts what the window did on double
// clicks so far; after each step `alsoKept` checks what else the window keeps of the new state.
enum class Gesture { Click, DoubleClick };
struct ClickStep {
  const char* rule;
  Gesture gesture;
  long long state;
  QColor readOut;
  QColor drawn;
  int doubleClicks;
};
inline void expectClicksToggle(EQPointsWindow& w, const WindowPlotPoint* p, QColor selected,
                               QColor shown, canvastest::ManualClock& clock,
                               const std::function<int()>& doubleClicks,
                               const std::function<void(const ClickStep&)>& alsoKept = {}) {
  const QPoint at = middleOf(w, p);
  const std::size_t k = std::size_t(p->index());
  const QColor red(255, 0, 0), black(0, 0, 0);
  const ClickStep steps[] = {
      {"a click selects the point, drawn in its selected colour", Gesture::Click, 2, red, selected,
       0},
      {"a second click shows it, drawn in its shown colour", Gesture::Click, 1, black, shown, 0},
      {"the desktop's double click toggles it twice and is the window's double click",
       Gesture::DoubleClick, 1, black, shown, 1},
  };
  const int before = doubleClicks();
  for (const ClickStep& step : steps) {
    clock.now += w.DoubleClickTime + 60;
    if (step.gesture == Gesture::Click)
      clickAtPlace(w, at);
    else
      doubleClickAtPlace(w, at);
    EXPECT_EQ(w.EQareaPlot()->pt_vis[k], step.state) << step.rule;
    EXPECT_EQ(p->SelectState, step.state) << step.rule;
    EXPECT_EQ(w.IDtext()->palette().color(QPalette::WindowText), step.readOut) << step.rule;
    EXPECT_EQ(shownAt(w, at), step.drawn) << step.rule;
    EXPECT_EQ(doubleClicks() - before, step.doubleClicks) << step.rule;
    if (alsoKept) alsoKept(step);
  }
}

}  // namespace eqpoints
