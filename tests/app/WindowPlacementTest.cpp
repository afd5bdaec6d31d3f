// Where windows stand: the rule that keeps a frame inside the screen's available area, and a
// system window that keeps to it when it is shown.
#include "ShellTestSupport.h"

#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace shelltest;

namespace {

struct PlacementCase {
  const char* rule;
  QRect frame;
  QRect expected;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << c.rule;
}

// The available area of the cases: 1600 x 1000 below a 30-pixel panel.
const QRect kArea(0, 30, 1600, 970);

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, FrameLiesInsideTheAvailableArea) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(WindowPlacement::inside(c.frame, kArea), c.expected) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Placement,
    ::testing::Values(PlacementCase{"a frame inside stays where it is", QRect(100, 100, 400, 300),
                                    QRect(100, 100, 400, 300)},
                      PlacementCase{"a frame touching every edge stays", kArea, kArea},
                      PlacementCase{"past the bottom: moved up until its bottom is the area's",
                                    QRect(100, 800, 413, 560), QRect(100, 440, 413, 560)},
                      PlacementCase{"past the right: moved left until its right is the area's",
                                    QRect(1400, 100, 628, 201), QRect(972, 100, 628, 201)},
                      PlacementCase{"past the bottom right corner: moved up and left",
                                    QRect(1500, 950, 300, 200), QRect(1300, 800, 300, 200)},
                      PlacementCase{"above the top (under the panel): moved down",
                                    QRect(50, 0, 300, 200), QRect(50, 30, 300, 200)},
                      PlacementCase{"left of the area: moved right", QRect(-40, 100, 300, 200),
                                    QRect(0, 100, 300, 200)},
                      PlacementCase{"taller than the area: as tall as the area, at its top",
                                    QRect(200, 500, 400, 1200), QRect(200, 30, 400, 970)},
                      PlacementCase{"wider than the area: as wide as the area, at its left",
                                    QRect(300, 100, 2000, 200), QRect(0, 100, 1600, 200)},
                      PlacementCase{"larger both ways: the whole area", QRect(-10, -10, 3000, 2000),
                                    kArea}));

TEST(PlacementArea, NoAreaLeavesTheFrameAlone) {
  EXPECT_EQ(WindowPlacement::inside(QRect(5, 5, 100, 100), QRect()), QRect(5, 5, 100, 100));
}

class WindowOnScreenTest : public ShellTest {
 protected:
  static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

// A window that the platform would show partly below and right of the available area is
// moved inside when it is shown, at its own size.
TEST_F(WindowOnScreenTest, AWindowShownPastTheCornerIsMovedInside) {
  auto* w = new FakeWindow;
  w->resize(300, 200);
  w->move(available().right() - 100, available().bottom() - 50);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  EXPECT_TRUE(available().contains(w->frameGeometry()))
      << w->frameGeometry().x() << "," << w->frameGeometry().y();
  EXPECT_EQ(w->size(), QSize(300, 200));
}

// A window larger than the available area is made as large as the area, frame included.
TEST_F(WindowOnScreenTest, AWindowLargerThanTheAreaIsMadeSmaller) {
  auto* w = new FakeWindow;
  w->resize(available().width() + 200, available().height() + 300);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  EXPECT_EQ(w->frameGeometry(), available());
}

// Shown again after it was hidden, a window keeps to the area as well.
TEST_F(WindowOnScreenTest, AWindowShownAgainIsKeptInside) {
  auto* w = new FakeWindow;
  w->resize(300, 200);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  w->hide();
  w->move(available().left() + 20, available().bottom() - 20);
  w->show();
  EXPECT_TRUE(QTest::qWaitFor([w] { return available().contains(w->frameGeometry()); }));
  EXPECT_EQ(w->frameGeometry().left(), available().left() + 20) << "moved only up";
}

}  // namespace
