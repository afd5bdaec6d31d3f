// The scrolling, zooming canvas base and its linked scroll bars, driven through Qt's mouse
// events with a hand-set tick clock.
#include "CanvasTestSupport.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/ScrollableCanvas.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStyleHints>
#include <QTest>

#include <vector>

using canvastest::ManualClock;
using ScrollGeometry::VirtualArea;

namespace {

// A plain canvas as a window would use it: the owner links its two bars in Open and wants the
// drags and releases of its presses.
class CanvasWithBars : public ::testing::Test {
 protected:
  void SetUp() override {
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(500);  // 30 ticks
    canvas.resize(400, 400);
    canvas.on.Open = [this] {
      canvas.hScrollBar = &hBar;
      canvas.vScrollBar = &vBar;
    };
    canvas.on.MouseDown = [this](std::int64_t, std::int64_t) {
      ++downs;
      return true;
    };
    canvas.on.MouseUp = [this](std::int64_t x, std::int64_t y) { ups.push_back({x, y}); };
    canvas.on.MyDoubleClick = [this](std::int64_t, std::int64_t) {
      ++doubleClicks;
      return false;
    };
    canvas.on.Resized = [this] { ++resizes; };
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  }

  void zoomDrag(QPoint from, QPoint to) {
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::AltModifier, from);
    QTest::mouseMove(&canvas, to);
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::AltModifier, to);
  }
  void click(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QTest::mousePress(&canvas, Qt::LeftButton, keys, at);
    QTest::mouseRelease(&canvas, Qt::LeftButton, keys, at);
  }
  void expectBars(int hMax, int hValue, int vMax, int vValue) {
    EXPECT_EQ(hBar.maximum(), hMax);
    EXPECT_EQ(hBar.value(), hValue);
    EXPECT_EQ(vBar.maximum(), vMax);
    EXPECT_EQ(vBar.value(), vValue);
  }

  ManualClock clock;
  ScrollableCanvas canvas;
  CanvasScrollBar hBar{Qt::Horizontal};
  CanvasScrollBar vBar{Qt::Vertical};
  int downs = 0, doubleClicks = 0, resizes = 0;
  std::vector<std::pair<std::int64_t, std::int64_t>> ups;
};

TEST_F(CanvasWithBars, OpensUnzoomedWithItsDefaults) {
  EXPECT_TRUE(canvas.isOpen());
  EXPECT_EQ(canvas.virtualArea(), (VirtualArea{0, 0, 400, 400}));
  EXPECT_TRUE(canvas.unzoomed);
  EXPECT_TRUE(canvas.AspectFixed);
  EXPECT_EQ(canvas.ZoomKey, "Option");
  EXPECT_DOUBLE_EQ(canvas.PageScrollFraction, 0.7);
  EXPECT_EQ(canvas.doubleClickTime, 30);
  ASSERT_EQ(hBar.mCanvas.size(), 1);
  EXPECT_FALSE(hBar.mIsVertival);
  EXPECT_TRUE(vBar.mIsVertival);
  expectBars(0, 0, 0, 0);
  EXPECT_EQ(hBar.pageStep(), 280);
}

TEST_F(CanvasWithBars, RectangleZoomThenDoubleClickUnzoom) {
  clock.now += 100;
  QTest::mousePress(&canvas, Qt::LeftButton, Qt::AltModifier, QPoint(100, 100));
  QTest::mouseMove(&canvas, QPoint(200, 150));
  ASSERT_TRUE(canvas.ZoomRect);
  EXPECT_EQ(*canvas.ZoomRect, QRectF(100, 100, 100, 50));
  // While the button is down the rectangle is drawn in black over the plot.
  QImage shot(400, 400, QImage::Format_ARGB32);
  shot.fill(Qt::white);
  {
    QPainter g(&shot);
    canvas.Event_Paint(g);
  }
  EXPECT_EQ(shot.pixel(150, 100), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(200, 125), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(150, 125), qRgb(255, 255, 255));
  QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::AltModifier, QPoint(200, 150));

  // A 100 x 50 rectangle on 400 x 400: four times larger, centred vertically.
  EXPECT_EQ(downs, 0);  // a zoom press is not the owner's
  EXPECT_FALSE(canvas.unzoomed);
  EXPECT_EQ(canvas.virtualArea(), (VirtualArea{-400, -300, 1600, 1600}));
  expectBars(1200, 400, 1500, 300);
  EXPECT_EQ(vBar.pageStep(), 280);
  EXPECT_TRUE(ups.empty());

  // First click of a pair, long after the zoom: an ordinary release.
  clock.now += 100;
  click(QPoint(50, 50));
  ASSERT_EQ(ups.size(), 1u);
  // Second click within the interval and 5 pixels: a double click, which unzooms.
  clock.now += 10;
  click(QPoint(55, 45));
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_EQ(ups.size(), 1u);
  EXPECT_TRUE(canvas.unzoomed);
  EXPECT_EQ(canvas.virtualArea(), (VirtualArea{0, 0, 400, 400}));
  expectBars(0, 0, 0, 0);
}

TEST_F(CanvasWithBars, ZoomKeyDoubleClickUnzoomsWithoutAsking) {
  zoomDrag(QPoint(100, 100), QPoint(200, 150));
  ASSERT_FALSE(canvas.unzoomed);
  clock.now += 100;
  click(QPoint(20, 20), Qt::AltModifier);
  clock.now += 5;
  click(QPoint(20, 20), Qt::AltModifier);
  EXPECT_EQ(doubleClicks, 0);
  EXPECT_TRUE(canvas.unzoomed);
}

TEST_F(CanvasWithBars, QuickReleaseFarAwayDoesNothing) {
  clock.now += 100;
  click(QPoint(10, 10));
  // A zoom drag released within the interval but more than 5 pixels away from the previous
  // release neither zooms nor raises anything; it is only recorded.
  clock.now += 5;
  zoomDrag(QPoint(100, 100), QPoint(200, 150));
  EXPECT_TRUE(canvas.unzoomed);
  EXPECT_EQ(ups.size(), 1u);
  EXPECT_EQ(doubleClicks, 0);
  EXPECT_EQ(canvas.lastUpX, 200);
}

TEST_F(CanvasWithBars, ZoomPressThatBarelyMovesIsAClick) {
  clock.now += 100;
  QTest::mousePress(&canvas, Qt::LeftButton, Qt::AltModifier, QPoint(100, 100));
  QTest::mouseMove(&canvas, QPoint(105, 95));  // exactly 5 pixels: no rectangle
  EXPECT_FALSE(canvas.ZoomRect);
  QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::AltModifier, QPoint(105, 95));
  EXPECT_TRUE(canvas.unzoomed);
  EXPECT_EQ(downs, 0);
  ASSERT_EQ(ups.size(), 1u);  // the release is the owner's although the press was not
  // Six pixels start the rectangle.
  clock.now += 100;
  QTest::mousePress(&canvas, Qt::LeftButton, Qt::AltModifier, QPoint(100, 100));
  QTest::mouseMove(&canvas, QPoint(106, 100));
  EXPECT_TRUE(canvas.ZoomRect);
  QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::AltModifier, QPoint(106, 100));
}

TEST_F(CanvasWithBars, ZoomKeyIsTheCanvasesChoice) {
  canvas.ZoomKey = "Shift";
  clock.now += 100;
  zoomDrag(QPoint(100, 100), QPoint(200, 150));  // Option is no longer the zoom key
  EXPECT_TRUE(canvas.unzoomed);
  EXPECT_EQ(downs, 1);
  clock.now += 100;
  QTest::mousePress(&canvas, Qt::LeftButton, Qt::ShiftModifier, QPoint(100, 100));
  QTest::mouseMove(&canvas, QPoint(200, 150));
  QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::ShiftModifier, QPoint(200, 150));
  EXPECT_FALSE(canvas.unzoomed);
}

TEST_F(CanvasWithBars, MovingABarScrollsTheView) {
  zoomDrag(QPoint(100, 100), QPoint(200, 150));
  std::vector<std::int64_t> dxs;
  canvas.on.Scrolled = [&](std::int64_t dx, std::int64_t) { dxs.push_back(dx); };
  int moved = 0;
  QObject::connect(&hBar, &CanvasScrollBar::ValueChanged, [&] { ++moved; });
  hBar.setValue(600);
  EXPECT_EQ(canvas.scLeft, -600);
  ASSERT_EQ(dxs.size(), 1u);
  EXPECT_EQ(dxs[0], -200);
  EXPECT_EQ(moved, 1);
}

TEST_F(CanvasWithBars, UnzoomedCanvasFollowsItsSizeAtTheNextPaint) {
  canvas.resize(300, 200);
  QImage shot(300, 200, QImage::Format_ARGB32);
  QPainter g(&shot);
  canvas.Event_Paint(g);
  EXPECT_EQ(canvas.virtualArea(), (VirtualArea{0, 0, 300, 200}));
}

TEST(TickClock, PlainClockCountsSixtiethsFromTheMonotonicClocksOrigin) {
  // Not from its first use: a first release must not pair with an earlier one at tick 0. The
  // reading lies between the monotonic clock's own readings taken just before and after it, in
  // sixtieths of a second, however long the machine has been up.
  QElapsedTimer monotonic;
  monotonic.start();
  const long long before = monotonic.msecsSinceReference();
  const long long first = theTickClock().Ticks();
  monotonic.start();
  const long long after = monotonic.msecsSinceReference();
  EXPECT_GE(first, before * 60 / 1000);
  EXPECT_LE(first, after * 60 / 1000);
  EXPECT_GE(theTickClock().Ticks(), first);
}

TEST(CanvasScrollBar, LinkedCanvasesFollowAZoomAlongTheBarsAxis) {
  ManualClock clock;
  CanvasScrollBar bar(Qt::Horizontal);
  ScrollableCanvas a, b;
  for (ScrollableCanvas* c : {&a, &b}) {
    c->resize(400, 400);
    c->on.Open = [c, &bar] { c->hScrollBar = &bar; };
    c->Event_Open();
  }
  int bResized = 0;
  b.on.Resized = [&] { ++bResized; };
  a.scWidth = 1600;
  a.scLeft = -400;
  a.unzoomed = false;
  a.ResetScrollBars();
  // b takes the size and the bar's offset, without re-laying out (its aspect is fixed).
  EXPECT_EQ(b.scWidth, 1600);
  EXPECT_EQ(b.scLeft, -400);
  EXPECT_FALSE(b.unzoomed);
  EXPECT_EQ(bResized, 0);
  // With a free aspect the other canvas re-lays out and scrolls too.
  b.AspectFixed = false;
  a.scWidth = 800;
  a.scLeft = -100;
  a.ResetScrollBars();
  EXPECT_EQ(b.scWidth, 800);
  EXPECT_EQ(b.scLeft, -100);
  EXPECT_EQ(bResized, 1);
  // Moving the bar scrolls both.
  bar.setValue(300);
  EXPECT_EQ(a.scLeft, -300);
  EXPECT_EQ(b.scLeft, -300);
}

TEST(CanvasScrollBar, LinkListAndAxis) {
  CanvasScrollBar bar(Qt::Vertical);
  ScrollableCanvas a, b;
  int aScrolls = 0;
  std::vector<std::int64_t> aDys;
  a.on.Scrolled = [&](std::int64_t, std::int64_t dy) {
    ++aScrolls;
    aDys.push_back(dy);
  };
  bar.LinkTo(false, &a);
  bar.LinkTo(true, &a);  // listed twice; the last link sets the axis
  bar.LinkTo(true, &b);
  EXPECT_TRUE(bar.mIsVertival);
  bar.setMaximum(500);
  bar.setValue(100);
  // Scrolled twice: the second call finds it in place.
  EXPECT_EQ(aScrolls, 2);
  EXPECT_EQ(aDys, (std::vector<std::int64_t>{-100, 0}));
  EXPECT_EQ(b.scTop, -100);
  bar.Unlink(&a);
  EXPECT_EQ(bar.mCanvas.size(), 2);
  bar.setValue(200);
  EXPECT_EQ(aScrolls, 3);
  bar.Unlink(&a);
  bar.Unlink(&a);  // not linked any more: nothing
  EXPECT_EQ(bar.mCanvas.size(), 1);
  // A bar without canvases still tells its owner.
  CanvasScrollBar lonely(Qt::Horizontal);
  int moved = 0;
  QObject::connect(&lonely, &CanvasScrollBar::ValueChanged, [&] { ++moved; });
  lonely.setMaximum(10);
  lonely.setValue(5);
  EXPECT_EQ(moved, 1);
}

TEST(CanvasScrollBar, CanvasThatIsGoneIsPassedOver) {
  CanvasScrollBar bar(Qt::Horizontal);
  ScrollableCanvas kept;
  {
    ScrollableCanvas gone;
    bar.LinkTo(false, &gone);
  }
  bar.LinkTo(false, &kept);
  bar.setMaximum(100);
  bar.setValue(50);
  EXPECT_EQ(kept.scLeft, -50);
  bar.PassOnRescale(999, nullptr);
  EXPECT_EQ(kept.scWidth, 999);
}

}  // namespace
