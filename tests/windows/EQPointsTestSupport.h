#pragma once
// The pointer over an equal-area points window, as the desktop moves and clicks it: the point
// controls are no widgets on the screen, so the tests aim at the places where the canvas draws
// them, not at the controls themselves.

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

// The rule both windows share: a click on a shown point selects it (the read-out red, the point
// drawn in its selected colour), a second click shows it again (the read-out black, the point
// drawn in its shown colour). After each click `alsoKept` checks what else the window keeps of
// the new state.
struct ClickStep {
  const char* rule;
  long long state;
  QColor readOut;
  QColor drawn;
};
inline void expectClicksToggle(EQPointsWindow& w, const WindowPlotPoint* p, QColor selected,
                               QColor shown,
                               const std::function<void(const ClickStep&)>& alsoKept = {}) {
  const QPoint at = middleOf(w, p);
  const std::size_t k = std::size_t(p->index());
  const ClickStep steps[] = {
      {"a click selects the point, drawn in its selected colour", 2, QColor(255, 0, 0), selected},
      {"a second click shows it, drawn in its shown colour", 1, QColor(0, 0, 0), shown},
  };
  for (const ClickStep& step : steps) {
    clickAtPlace(w, at);
    EXPECT_EQ(w.EQareaPlot()->pt_vis[k], step.state) << step.rule;
    EXPECT_EQ(p->SelectState, step.state) << step.rule;
    EXPECT_EQ(w.IDtext()->palette().color(QPalette::WindowText), step.readOut) << step.rule;
    EXPECT_EQ(shownAt(w, at), step.drawn) << step.rule;
    if (alsoKept) alsoKept(step);
  }
}

}  // namespace eqpoints
