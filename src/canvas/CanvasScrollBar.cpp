#include "canvas/CanvasScrollBar.h"

#include "canvas/ScrollableCanvas.h"

#include <algorithm>
#include <limits>

CanvasScrollBar::CanvasScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
  connect(this, &QAbstractSlider::valueChanged, this, [this](int) {
    if (!settingUp_) Event_ValueChanged();
  });
}

void CanvasScrollBar::LinkTo(bool isVertical, ScrollableCanvas* canvas) {
  mCanvas.append(QPointer<ScrollableCanvas>(canvas));
  mIsVertival = isVertical;
}

void CanvasScrollBar::Unlink(ScrollableCanvas* canvas) {
  for (qsizetype i = 0; i < mCanvas.size(); ++i) {
    if (mCanvas[i].data() == canvas) {
      mCanvas.removeAt(i);
      return;
    }
  }
}

void CanvasScrollBar::PassOnRescale(std::int64_t size, ScrollableCanvas* source) {
  const auto canvases = mCanvas;  // a canvas may relink while it rescales
  for (const QPointer<ScrollableCanvas>& c : canvases) {
    if (c && c.data() != source) c->ResizeFromScrollbar(size, mIsVertival);
  }
}

void CanvasScrollBar::setFromCanvas(std::int64_t maximum, std::int64_t pageStep,
                                    std::int64_t value) {
  constexpr std::int64_t lim = std::numeric_limits<int>::max();
  settingUp_ = true;
  // A view moved past the top would ask for a maximum below the minimum; Qt would lower the
  // minimum to match, which belongs to the window's layout.
  setMaximum(std::max(minimum(), int(std::clamp<std::int64_t>(maximum, -lim, lim))));
  setPageStep(int(std::clamp<std::int64_t>(pageStep, 0, lim)));
  setValue(int(std::clamp<std::int64_t>(value, -lim, lim)));
  settingUp_ = false;
}

void CanvasScrollBar::Event_ValueChanged() {
  const auto canvases = mCanvas;
  for (const QPointer<ScrollableCanvas>& c : canvases) {
    if (!c) continue;
    if (mIsVertival) {
      c->ScrollVerticalTo(value());
    } else {
      c->ScrollHorizontalTo(value());
    }
  }
  emit ValueChanged();
}
