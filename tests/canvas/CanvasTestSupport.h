#pragma once
// Seams of the canvas tests: a tick clock set by hand, text metrics with fixed numbers, a
// recording prompter, and pixel look-ups on rendered pictures.

#include "canvas/CanvasPorts.h"
#include "canvas/TextMetrics.h"
#include "canvas/TickClock.h"
#include "support/PrompterFake.h"

#include <QColor>
#include <QImage>

#include <cstdlib>

namespace canvastest {

// A tick clock that stands still until the test moves it; installed while it lives.
class ManualClock : public TickClock {
 public:
  ManualClock() { setTickClock(this); }
  ~ManualClock() override { setTickClock(nullptr); }
  long long Ticks() override { return now; }
  long long now = 100000;
};

// Text of ascent 12, line height 15 and 6 pixels per character; installed while it lives.
class FixedMetrics : public TextMetrics {
 public:
  FixedMetrics() { setTextMetrics(this); }
  ~FixedMetrics() override { setTextMetrics(nullptr); }
  double ascent(const QFont&) override { return 12; }
  double height(const QFont&) override { return 15; }
  double width(const QFont&, const QString& text) override { return 6.0 * text.size(); }
};

// A prompter that records what the canvases tell the user; installed while it lives.
class CanvasPrompter : public PrompterFake {
 public:
  CanvasPrompter() { setCanvasPrompter(this); }
  ~CanvasPrompter() override { setCanvasPrompter(nullptr); }
};

inline bool sameRgb(QRgb a, const QColor& b) {
  return qRed(a) == b.red() && qGreen(a) == b.green() && qBlue(a) == b.blue();
}

inline bool hasColourAt(const QImage& img, int x, int y, const QColor& c) {
  return x >= 0 && y >= 0 && x < img.width() && y < img.height() && sameRgb(img.pixel(x, y), c);
}

// Whether a pixel of the colour lies within r pixels of (x, y) on both axes.
inline bool colourNear(const QImage& img, int x, int y, const QColor& c, int r = 1) {
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx)
      if (hasColourAt(img, x + dx, y + dy, c)) return true;
  return false;
}

inline int countColour(const QImage& img, const QColor& c) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += sameRgb(img.pixel(x, y), c);
  return n;
}

}  // namespace canvastest
