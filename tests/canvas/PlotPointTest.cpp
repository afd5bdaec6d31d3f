// The plotted point control: its five states, its shapes and its highlighting.
#include "CanvasTestSupport.h"
#include "canvas/PlotPoint.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

using canvastest::hasColourAt;

namespace {

const QColor kWhite(255, 255, 255), kBlack(0, 0, 0);
const QColor kHilite(255, 0, 0), kSelected(0, 160, 0), kVisible(0, 0, 255);

class PlotPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    point.resize(9, 9);
    point.SetColors(kHilite, kSelected, kVisible);
  }
  QImage draw() {
    QImage img(9, 9, QImage::Format_ARGB32);
    img.fill(kWhite);
    QPainter g(&img);
    point.DrawPoint(g);
    // The surface is left with a black foreground whatever was drawn.
    EXPECT_EQ(g.pen().color(), kBlack);
    return img;
  }
  PlotPoint point;
};

TEST_F(PlotPointTest, FiveStatesOfAFilledSquare) {
  struct Case {
    std::int64_t state;
    QColor fill, outline;
    bool drawn;
  } cases[] = {{0, kWhite, kWhite, false},    {1, kVisible, kBlack, true},
               {2, kSelected, kBlack, true},  {3, kVisible, kHilite, true},
               {4, kSelected, kHilite, true}, {5, kWhite, kWhite, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    point.SelectState = c.state;
    const QImage img = draw();
    EXPECT_TRUE(hasColourAt(img, 4, 4, c.fill));
    EXPECT_TRUE(hasColourAt(img, 0, 0, c.outline));
    EXPECT_TRUE(hasColourAt(img, 7, 3, c.outline));  // the outline is W - 1 wide
    // ... so the last column and row keep the fill.
    EXPECT_TRUE(hasColourAt(img, 8, 8, c.fill));
    EXPECT_EQ(canvastest::countColour(img, kWhite) == 81, !c.drawn);
  }
}

TEST_F(PlotPointTest, CircleAndOpenSquare) {
  point.shape = 1;
  point.SelectState = 4;
  QImage img = draw();
  EXPECT_TRUE(hasColourAt(img, 4, 4, kSelected));
  EXPECT_TRUE(hasColourAt(img, 0, 0, kWhite));  // outside the oval
  EXPECT_TRUE(hasColourAt(img, 4, 0, kHilite));
  EXPECT_TRUE(hasColourAt(img, 8, 4, kHilite));  // the circle's outline uses the full size

  // The open square is outlined in its fill colour only: no highlight shows.
  point.shape = 2;
  point.SelectState = 3;
  img = draw();
  EXPECT_TRUE(hasColourAt(img, 0, 0, kVisible));
  EXPECT_TRUE(hasColourAt(img, 4, 4, kWhite));
  EXPECT_EQ(canvastest::countColour(img, kHilite), 0);

  point.shape = 3;
  EXPECT_EQ(canvastest::countColour(draw(), kWhite), 81);
}

TEST_F(PlotPointTest, PointerEntryAndExitHighlight) {
  point.show();
  int enters = 0, exits = 0;
  point.on.MouseEnter = [&] {
    ++enters;
    EXPECT_EQ(point.SelectState, 3);  // raised after the highlight
  };
  point.on.MouseExit = [&] { ++exits; };
  point.SelectState = 1;
  point.Event_MouseEnter();
  point.Event_MouseExit();
  EXPECT_EQ(point.SelectState, 1);
  point.SelectState = 2;
  point.HilitePoint();
  EXPECT_EQ(point.SelectState, 4);
  point.DehilitePoint();
  EXPECT_EQ(point.SelectState, 2);
  point.SelectState = 0;
  point.HilitePoint();
  EXPECT_EQ(point.SelectState, 0);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 1);
}

TEST_F(PlotPointTest, HiddenPointKeepsItsStateButStillTells) {
  point.hide();
  int enters = 0, exits = 0;
  point.on.MouseEnter = [&] { ++enters; };
  point.on.MouseExit = [&] { ++exits; };
  point.SelectState = 1;
  point.Event_MouseEnter();
  EXPECT_EQ(point.SelectState, 1);
  point.SelectState = 3;
  point.Event_MouseExit();
  EXPECT_EQ(point.SelectState, 3);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 1);
}

TEST_F(PlotPointTest, OpeningResetsTheShapeOnce) {
  int opens = 0;
  point.on.Open = [&] {
    ++opens;
    point.shape = 1;  // the owner may choose the shape here
  };
  point.shape = 2;
  point.Event_Open();
  EXPECT_EQ(point.shape, 1);
  point.Event_Open();
  EXPECT_EQ(opens, 1);
}

}  // namespace
