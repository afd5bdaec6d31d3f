// The J/J0 window's pointer over its panes and step overlays: the readout at the bottom left,
// the highlight of the step under the pointer on every pane, and the click that asks the list
// window to toggle a step between shown and selected. The window never changes a step's state
// itself: the list window stores it and calls changeStepSel back before the press returns.

#include "canvas/J0Canvas.h"
#include "plot/J0Series.h"
#include "windows/Latin1Text.h"
#include "windows/specimen/JJ0StepOverlay.h"
#include "windows/specimen/JJ0Window.h"
#include "windows/specimen/SampleListWindow.h"

#include <QEvent>
#include <QLabel>

namespace {

// Tells the window when the pointer enters or leaves one of its panes. Qt sends a pane no
// leave when the pointer moves onto an overlay lying on it, nor an enter when it comes back;
// each handler writes the readout whole, so the order of the events does not matter.
class PanePointer : public QObject {
 public:
  PanePointer(JJ0Window* window, std::function<void(int pane, bool entered)> tell)
      : QObject(window), tell_(std::move(tell)) {
    panes_[0] = window->JJ0Plot();
    panes_[1] = window->JJ0Panel1();
    panes_[2] = window->JJ0Panel2();
    for (QObject* pane : panes_) pane->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::Leave) {
      for (int k = 0; k < 3; ++k)
        if (watched == panes_[k]) tell_(k, type == QEvent::Enter);
    }
    return false;
  }

 private:
  QObject* panes_[3] = {nullptr, nullptr, nullptr};
  std::function<void(int, bool)> tell_;
};

// The overlay of step i on a pane, or nullptr.
JJ0StepOverlay* twinOf(const JJ0Window& w, int pane, std::int64_t i) {
  return pane == 0 ? w.PlotPointHere(i) : pane == 1 ? w.Panel1Point(i) : w.Panel2Point(i);
}

using Latin1Text::fromBytes;

}  // namespace

void JJ0Window::bindPanePointer() {
  new PanePointer(this, [this](int pane, bool entered) {
    if (pane == 0) {
      entered ? JJ0Plot_MouseEnter() : JJ0Plot_MouseExit();
    } else if (pane == 1) {
      entered ? JJ0Panel1_MouseEnter() : JJ0Panel1_MouseExit();
    } else {
      entered ? JJ0Panel2_MouseEnter() : JJ0Panel2_MouseExit();
    }
  });
}

void JJ0Window::bindOverlay(JJ0StepOverlay& overlay) {
  JJ0StepOverlay* o = &overlay;
  switch (overlay.pane()) {
    case 0:
      o->on.MouseEnter = [this, o] { PlotPointHere_MouseEnter(*o); };
      o->on.MouseExit = [this, o] { PlotPointHere_MouseExit(*o); };
      o->MouseDown = [this](JJ0StepOverlay& p, std::int64_t x, std::int64_t y) {
        return PlotPointHere_MouseDown(p, x, y);
      };
      break;
    case 1:
      o->on.MouseEnter = [this, o] { Panel1Point_MouseEnter(*o); };
      o->on.MouseExit = [this, o] { Panel1Point_MouseExit(*o); };
      o->MouseDown = [this](JJ0StepOverlay& p, std::int64_t x, std::int64_t y) {
        return Panel1Point_MouseDown(p, x, y);
      };
      break;
    default:
      o->on.MouseEnter = [this, o] { Panel2Point_MouseEnter(*o); };
      o->on.MouseExit = [this, o] { Panel2Point_MouseExit(*o); };
      o->MouseDown = [this](JJ0StepOverlay& p, std::int64_t x, std::int64_t y) {
        return Panel2Point_MouseDown(p, x, y);
      };
      break;
  }
}

// ---- The readout ----

void JJ0Window::setReadoutColor(bool red) {
  QPalette palette = idText_->palette();
  palette.setColor(QPalette::WindowText, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
  idText_->setPalette(palette);
}

bool JJ0Window::showJ0Of(int pane) {
  const J0Canvas* p = paneOf(pane);
  // Searched afresh each time from step 1; the pane's states end at numPoints.
  const std::string caption = J0Series::j0Caption(*p, p->pt_vis);
  if (caption.empty()) return false;
  idText_->setText(fromBytes(caption));
  return true;
}

// ---- Panes ----

void JJ0Window::paneEntered(int pane) {
  showJ0Of(pane);
}

void JJ0Window::JJ0Plot_MouseEnter() {
  paneEntered(0);
}

void JJ0Window::JJ0Panel1_MouseEnter() {
  paneEntered(1);
}

void JJ0Window::JJ0Panel2_MouseEnter() {
  paneEntered(2);
}

void JJ0Window::JJ0Plot_MouseExit() {
  idText_->setText(" ");
}

void JJ0Window::JJ0Panel1_MouseExit() {
  idText_->setText(" ");
}

void JJ0Window::JJ0Panel2_MouseExit() {
  idText_->setText(" ");
}

// ---- Step overlays ----

void JJ0Window::overlayEntered(JJ0StepOverlay& overlay) {
  if (!overlay.visibleFlag()) return;
  const std::int64_t i = overlay.Index();
  const J0Canvas* own = paneOf(overlay.pane());
  // The state comes from the pane: the overlay holds 3 or 4 while highlighted.
  const std::int64_t s =
      i >= 0 && std::size_t(i) < own->pt_vis.size() ? own->pt_vis[std::size_t(i)] : 0;
  setReadoutColor(s == 2);
  idText_->setText(overlay.SumText);
  for (int pane = 0; pane < 3; ++pane)
    if (pane != overlay.pane())
      if (JJ0StepOverlay* twin = twinOf(*this, pane, i)) twin->HilitePoint();
}

void JJ0Window::overlayLeft(JJ0StepOverlay& overlay) {
  setReadoutColor(false);
  for (int pane = 0; pane < 3; ++pane)
    if (pane != overlay.pane())
      if (JJ0StepOverlay* twin = twinOf(*this, pane, overlay.Index())) twin->DehilitePoint();
  showJ0Of(overlay.pane());
}

bool JJ0Window::overlayPressed(JJ0StepOverlay& overlay) {
  const std::int64_t i = overlay.Index();
  const J0Canvas* own = paneOf(overlay.pane());
  if (i < 1 || i > numPoints || std::size_t(i) >= own->pt_vis.size()) return false;
  SampleListWindow* list = listWindow();
  if (!list) return false;
  const std::int64_t s = own->pt_vis[std::size_t(i)];
  if (s != 1 && s != 2) return false;
  // The new state comes back through changeStepSel before changeState returns; the readout
  // keeps the step's text in the colour of that state.
  setReadoutColor(s == 1);
  list->changeState(i, s == 1 ? 2 : 1);
  return true;
}

void JJ0Window::PlotPointHere_MouseEnter(JJ0StepOverlay& overlay) {
  overlayEntered(overlay);
}

void JJ0Window::Panel1Point_MouseEnter(JJ0StepOverlay& overlay) {
  overlayEntered(overlay);
}

void JJ0Window::Panel2Point_MouseEnter(JJ0StepOverlay& overlay) {
  overlayEntered(overlay);
}

void JJ0Window::PlotPointHere_MouseExit(JJ0StepOverlay& overlay) {
  overlayLeft(overlay);
}

void JJ0Window::Panel1Point_MouseExit(JJ0StepOverlay& overlay) {
  overlayLeft(overlay);
}

void JJ0Window::Panel2Point_MouseExit(JJ0StepOverlay& overlay) {
  overlayLeft(overlay);
}

bool JJ0Window::PlotPointHere_MouseDown(JJ0StepOverlay& overlay, std::int64_t, std::int64_t) {
  return overlayPressed(overlay);
}

bool JJ0Window::Panel1Point_MouseDown(JJ0StepOverlay& overlay, std::int64_t, std::int64_t) {
  return overlayPressed(overlay);
}

bool JJ0Window::Panel2Point_MouseDown(JJ0StepOverlay& overlay, std::int64_t, std::int64_t) {
  return overlayPressed(overlay);
}
