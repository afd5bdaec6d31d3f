// The stratigraphic canvas: its open sequence, the level scale of a 400-pixel frame, the
// polyline in level order and the band column, symbols by state, the level ticks and labels,
// empty and degenerate data, pictures, printed slices at other resolutions and the data text.
// Renderings are written as PNGs for people to look at.
#include "CanvasTestSupport.h"
#include "PlotCanvasTestSupport.h"
#include "canvas/PixelDrawing.h"
#include "canvas/StratCanvas.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include <cmath>

using canvastest::colourNear;
using canvastest::countColour;
using canvastest::FixedMetrics;
using canvastest::hasColourAt;
using canvastest::ManualClock;

namespace {

const QColor kLine(150, 0, 0);
const QColor kGrey(187, 187, 187), kVis(127, 127, 255), kSel(0, 0, 255);

class StratCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.resize(300, 450);
    canvas.plotOn.Resize = [this] { ++resizes; };
    canvas.Event_Open();
    canvas.ColorLine = kLine;
  }

  void addPoint(double value, double level, std::int64_t state, std::int64_t shape) {
    canvas.xd_Data.push_back(value);
    canvas.yd_Data.push_back(level);
    canvas.pt_vis.push_back(state);
    canvas.shape.push_back(shape);
  }

  void setOrder(std::initializer_list<long long> order) {
    canvas.yOrder.ints.assign(1, 0);
    for (long long i : order) canvas.yOrder.ints.push_back(i);
    canvas.yOrder.number = static_cast<long long>(order.size());
  }

  // Five fits between levels 0 and 1000, stored out of level order; one hidden, one the pole
  // of a plane (shape 1) and one shown as an open square (shape 2).
  void loadFits() {
    addPoint(20, 0, 1, 0);
    addPoint(200, 1000, 2, 0);
    addPoint(150, 400, 1, 2);
    addPoint(250, 700, 0, 0);
    addPoint(90, 250, 1, 1);
    setOrder({1, 5, 3, 4, 2});
    canvas.fixXlimits = true;
    canvas.x_Min = -90;
    canvas.x_Max = 270;
    canvas.Graph_Title = "Declination";
    canvas.ViewLine = "Geographic coordinates";
  }

  QImage render() {
    QImage img(canvas.width(), canvas.height(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    canvas.Event_Paint(g);
    return img;
  }

  FixedMetrics metrics;
  ManualClock clock;
  canvastest::CanvasPrompter prompter;
  plottest::DragRecorder<StratCanvas> canvas;
  int resizes = 0;
};

TEST_F(StratCanvasTest, OpenSetsTheDefaults) {
  EXPECT_EQ(canvas.Graph_Title, "Stratigraphic plot");
  EXPECT_TRUE(canvas.Box && canvas.Lines && canvas.Point && canvas.Fill && canvas.Axis_Visible);
  EXPECT_FALSE(canvas.Center_Scale || canvas.ShowAxisLabels || canvas.Bars);
  EXPECT_EQ(canvas.dpi, 72);
  EXPECT_EQ(canvas.ColorFill, QColor(255, 255, 255));
  EXPECT_EQ(canvas.ColorTicks, kGrey);
  EXPECT_EQ(canvas.ColorVis, kVis);
  EXPECT_EQ(canvas.ColorSel, kSel);
  EXPECT_EQ(canvas.fullBarColor, QColor(0, 0, 0));
  EXPECT_EQ(canvas.openBarColor, QColor(255, 255, 255));
  EXPECT_DOUBLE_EQ(canvas.labWidth, 40);
  EXPECT_DOUBLE_EQ(canvas.myTextAscent, 10);
}

TEST_F(StratCanvasTest, LevelsZeroToAThousandOnAFourHundredPixelFrame) {
  loadFits();
  canvas.DataChanged();
  // The sides a symbol's half size and a pixel inside the canvas.
  EXPECT_EQ(canvas.frame(), (PlotFrame::PixelFrame{4, 296, 415, 15}));
  EXPECT_DOUBLE_EQ(canvas.scale_y, 0.4);
  EXPECT_EQ(canvas.Power, 2);
  EXPECT_DOUBLE_EQ(canvas.sk, 40);
  EXPECT_DOUBLE_EQ(canvas.x_Min, -90);  // fixed by the owner
  EXPECT_DOUBLE_EQ(canvas.y_Max, 1000);
  EXPECT_FALSE(canvas.set_Scales());
  EXPECT_GE(resizes, 1);
  EXPECT_EQ(StratCanvas::levelNote(2), QString("Level ") + QChar(0x2022) + " 10^2");
  EXPECT_EQ(StratCanvas::levelNote(-1), QString("Level ") + QChar(0x2022) + " 10^-1");
  EXPECT_EQ(StratCanvas::levelNote(0), "Level ");
}

TEST_F(StratCanvasTest, RenderedPolylineSymbolsAndTicks) {
  loadFits();
  canvas.ShowAxisLabels = true;
  canvas.DataChanged();
  render();  // measures the label font: 30 pixels for "-0.00", ascent 12
  canvas.DataChanged();
  EXPECT_EQ(canvas.x_bottom, 36);
  EXPECT_EQ(canvas.y_top, 17);
  const QImage img = render();

  auto px = [&](int i) {
    return std::pair<int, int>(int(canvas.XS(canvas.xd_Data[std::size_t(i)])),
                               int(canvas.YS(canvas.yd_Data[std::size_t(i)])));
  };
  // Symbols: filled squares and circles in the state colours, the open square outlined only.
  auto [x1, y1] = px(1);
  EXPECT_TRUE(hasColourAt(img, x1, y1 - 1, kVis));
  auto [x2, y2] = px(2);
  EXPECT_EQ(y2, canvas.y_top);  // the highest level on the top edge
  EXPECT_TRUE(hasColourAt(img, x2, y2, kSel));
  auto [x5, y5] = px(5);
  EXPECT_TRUE(hasColourAt(img, x5, y5, kVis));
  auto [x3, y3] = px(3);
  EXPECT_FALSE(colourNear(img, x3, y3, kVis, 1));
  EXPECT_TRUE(hasColourAt(img, x3 + 3, y3, kLine));
  // The hidden fit has no symbol, and the line goes from the open square straight to the top.
  auto [x4, y4] = px(4);
  EXPECT_FALSE(colourNear(img, x4, y4, kVis, 2));
  EXPECT_TRUE(colourNear(img, (x3 + x2) / 2, (y3 + y2) / 2, kLine, 1));
  EXPECT_TRUE(colourNear(img, (x1 + x5) / 2, (y1 + y5) / 2, kLine, 1));

  // Level ticks every 100 left of the frame, from level 0 up to the last below the top edge.
  const int a = int(canvas.x_bottom);
  EXPECT_EQ(canvas.Power, 2);
  for (int k = 0; k < 10; ++k)
    EXPECT_TRUE(hasColourAt(img, a - 3, int(canvas.YS(100.0 * k)), kGrey)) << k;
  EXPECT_FALSE(hasColourAt(img, a - 3, int(canvas.YS(1000)), kGrey));
  // The zero-value line and the frame's right edge.
  EXPECT_TRUE(hasColourAt(img, int(canvas.XS(0)), 300, kGrey));
  EXPECT_TRUE(hasColourAt(img, int(canvas.x_top) - 1, 300, kGrey));

  EXPECT_TRUE(plottest::writeForPeople(img, "stratigraphic_plot.png"));
}

TEST_F(StratCanvasTest, BandColumnSplitAtTheThreshold) {
  addPoint(10, 0, 1, 0);
  addPoint(120, 100, 1, 0);
  addPoint(30, 200, 2, 0);
  setOrder({1, 2, 3});
  canvas.fixXlimits = true;
  canvas.x_Min = 0;
  canvas.x_Max = 180;
  canvas.Bars = true;
  canvas.barSplit = 90;
  const QColor full(60, 60, 60), open(220, 230, 255);
  canvas.fullBarColor = full;
  canvas.openBarColor = open;
  canvas.Point = false;
  canvas.DataChanged();
  const QImage img = render();
  const int mid = 150;
  const int y0 = int(canvas.YS(0)), y100 = int(canvas.YS(100)), y200 = int(canvas.YS(200));
  EXPECT_TRUE(hasColourAt(img, mid, (y0 + (y0 + y100) / 2) / 2, full));
  EXPECT_TRUE(hasColourAt(img, mid, y100, open));
  EXPECT_TRUE(hasColourAt(img, mid, (int(canvas.y_top) + y200) / 2, full));
  // Inner bands leave a pixel of each side; nothing below the lowest point.
  EXPECT_FALSE(hasColourAt(img, int(canvas.x_bottom), y100, open));
  EXPECT_FALSE(hasColourAt(img, mid, y0 + 3, full));
  EXPECT_TRUE(plottest::writeForPeople(img, "stratigraphic_bars.png"));

  // Only poles of planes: nothing at all, not even symbols.
  canvas.shape = {0, 1, 1, 1};
  canvas.Point = true;
  const QImage none = render();
  EXPECT_EQ(countColour(none, full), 0);
  EXPECT_EQ(countColour(none, kVis), 0);
}

TEST_F(StratCanvasTest, PointWithoutFillDrawsNoSymbols) {
  loadFits();
  canvas.Fill = false;
  canvas.DataChanged();
  const QImage img = render();
  EXPECT_EQ(countColour(img, kVis), 0);
  EXPECT_EQ(countColour(img, kSel), 0);
  EXPECT_GT(countColour(img, kLine), 0);
}

TEST_F(StratCanvasTest, NoVisiblePointDrawsTheFrameWithoutData) {
  loadFits();
  canvas.fixXlimits = false;
  canvas.ShowAxisLabels = true;
  canvas.pt_vis = {0, 0, 0, 0, 0, 0};
  canvas.DataChanged();
  EXPECT_EQ(canvas.y_Min, StratGeometry::kEmptyMin);
  EXPECT_TRUE(canvas.set_Scales());
  const QImage img = render();
  EXPECT_EQ(countColour(img, kLine), 0);
  EXPECT_EQ(countColour(img, kVis), 0);
  // No tick left of the frame.
  for (int y = int(canvas.y_top) + 1; y < int(canvas.y_bottom); ++y)
    EXPECT_FALSE(hasColourAt(img, int(canvas.x_bottom) - 3, y, kGrey)) << y;
  EXPECT_TRUE(hasColourAt(img, int(canvas.x_bottom), 200, kGrey));  // the frame
  EXPECT_FALSE(canvas.MakePicture().isNull());
}

TEST_F(StratCanvasTest, OneLevelAndOneValue) {
  addPoint(45, 3, 1, 0);
  setOrder({1});
  canvas.DataChanged();  // the value range has no width: no data drawn
  EXPECT_EQ(canvas.scale_x, 0.0);
  EXPECT_DOUBLE_EQ(canvas.scale_y, 1.0);
  QImage img = render();
  EXPECT_EQ(countColour(img, kVis), 0);
  // With a fixed value range the point sits on the bottom edge, ticks on every level unit.
  canvas.fixXlimits = true;
  canvas.x_Min = 0;
  canvas.x_Max = 90;
  canvas.DataChanged();
  img = render();
  EXPECT_TRUE(hasColourAt(img, int(canvas.XS(45)), int(canvas.y_bottom) - 1, kVis));
}

TEST_F(StratCanvasTest, ACanvasTooSmallForItsMarginsStillPaints) {
  loadFits();
  for (QSize size : {QSize(40, 30), QSize(300, 50), QSize(1, 1)}) {
    canvas.resize(size);
    canvas.DataChanged();
    EXPECT_EQ(canvas.Power, 0);
    EXPECT_FALSE(render().isNull());
    EXPECT_FALSE(canvas.MakePicture().isNull());
  }
  // Resolutions that no target has end as well.
  canvas.resize(300, 450);
  canvas.DataChanged();
  QImage page(200, 300, QImage::Format_ARGB32);
  QPainter g(&page);
  for (std::int64_t resolution : {0, -72, 1})
    EXPECT_TRUE(canvas.PrintPicture(g, 0, 200, resolution)) << resolution;
  EXPECT_EQ(canvas.dpi, 72);
}

TEST_F(StratCanvasTest, PaintGoesThroughAPictureThatTheOwnerDrawsOnToo) {
  loadFits();
  canvas.DataChanged();
  const QColor mark(0, 200, 0);
  canvas.on.Paint = [&](QPainter& g) {
    EXPECT_EQ(g.device()->width(), 300);
    g.fillRect(QRect(100, 100, 5, 5), mark);
  };
  const QImage img = render();
  EXPECT_TRUE(hasColourAt(img, 102, 102, mark));
  EXPECT_DOUBLE_EQ(canvas.GraphicsTextAscent, 12);
}

// A point at the lowest level lies on the frame's bottom edge, and the value range's labels
// stand under the frame's two ends: a point at either end of the range must leave the label
// under it whole. Drawn with the platform's fonts, the point's pixels (those that differ from
// the same plot with the point hidden) end above the label's first inked row.
TEST_F(StratCanvasTest, APointAtTheLowestLevelLeavesTheRangeLabelUnderItWhole) {
  setTextMetrics(nullptr);
  struct End {
    const char* rule;
    double value;
  } ends[] = {{"the low label, under the frame's left end", -90.0},
              {"the high label, under the frame's right end", 90.0}};
  for (const End& end : ends) {
    SCOPED_TRACE(end.rule);
    canvas.xd_Data.assign(1, 0);
    canvas.yd_Data.assign(1, 0);
    canvas.pt_vis.assign(1, 0);
    canvas.shape.assign(1, 0);
    addPoint(end.value, 0, 1, 0);
    addPoint(0, 1000, 1, 0);
    setOrder({1, 2});
    canvas.fixXlimits = true;
    canvas.x_Min = -90;
    canvas.x_Max = 90;
    canvas.DataChanged();
    const QImage with = render();
    canvas.pt_vis[1] = 0;
    const QImage without = render();
    const int x = int(canvas.XS(end.value));
    const int bottom = int(canvas.y_bottom);
    ASSERT_EQ(canvas.YS(0), bottom);
    int symbolEnd = -1, labelStart = -1;
    for (int y = bottom + 1; y < with.height(); ++y)
      for (int dx = -8; dx <= 8; ++dx) {
        if (x + dx < 0 || x + dx >= with.width()) continue;
        if (with.pixel(x + dx, y) != without.pixel(x + dx, y)) symbolEnd = y;
        if (labelStart < 0 && without.pixel(x + dx, y) != without.pixel(x + dx, bottom + 1))
          labelStart = y;
      }
    ASSERT_GT(symbolEnd, bottom);  // the symbol reaches below the edge
    ASSERT_GT(labelStart, bottom);
    EXPECT_LT(symbolEnd, labelStart);
  }
  canvas.pt_vis[1] = 1;
  canvas.Graph_Title = "Inclination";
  canvas.ViewLine = "Geographic coordinates";
  EXPECT_TRUE(plottest::writeForPeople(canvas.MakePicture(), "stratigraphic_lowest_level.png"));
}

TEST_F(StratCanvasTest, PictureWithTitleAndViewLine) {
  canvas.resize(300, 400);
  loadFits();
  canvas.DataChanged();
  render();
  canvas.DataChanged();
  canvas.GraphicsTextAscent = 9;
  EXPECT_EQ(canvas.y_bottom, 365);
  const QImage picture = canvas.MakePicture();
  EXPECT_EQ(picture.size(), QSize(300, 427));
  // Title ink just above its baseline at 387, view line ink above 399.
  auto inkedRow = [&](int y) {
    for (int x = 0; x < picture.width(); ++x)
      if (!hasColourAt(picture, x, y, Qt::white)) return true;
    return false;
  };
  EXPECT_TRUE(inkedRow(385));
  EXPECT_TRUE(inkedRow(397));
  EXPECT_TRUE(plottest::writeForPeople(picture, "stratigraphic_picture.png"));
}

TEST_F(StratCanvasTest, PrintedSliceAtThreeHundredDpi) {
  loadFits();
  canvas.DataChanged();
  render();
  const PlotFrame::PixelFrame screen = canvas.frame();
  const double sy = canvas.scale_y;
  QImage page(2400, 3000, QImage::Format_ARGB32);
  page.fill(Qt::white);
  {
    QPainter g(&page);
    EXPECT_TRUE(canvas.PrintPicture(g, 0, 800, 300));
  }
  EXPECT_EQ(canvas.dpi, 72);
  EXPECT_EQ(canvas.frame(), screen);
  EXPECT_DOUBLE_EQ(canvas.scale_y, sy);
  // The frame 15..785, outlined with a pen 3 pixels wide; the symbols 25 pixels across.
  for (int x : {14, 15, 16, 783, 784, 785}) EXPECT_TRUE(hasColourAt(page, x, 1500, kGrey)) << x;
  EXPECT_TRUE(hasColourAt(page, 12, 1500, Qt::white));
  EXPECT_TRUE(hasColourAt(page, 787, 1500, Qt::white));
  EXPECT_EQ(canvas.symbolSize, 12);  // what the print measured stays until the next paint
  EXPECT_TRUE(plottest::writeForPeople(page.scaled(600, 750), "stratigraphic_page.png"));

  // With labels the left margin is the width of "-0.00" at the print font plus 6 * 300 / 72.
  canvas.ShowAxisLabels = true;
  QImage page2(2400, 3000, QImage::Format_ARGB32);
  page2.fill(Qt::white);
  {
    QPainter g(&page2);
    canvas.PrintPicture(g, 800, 1600, 300);
  }
  EXPECT_TRUE(hasColourAt(page2, 800 + 30 + 25, 1500, kGrey));
  EXPECT_TRUE(hasColourAt(page2, 800 + 30 + 25 - 3, 1500, Qt::white));
}

// The captions under a plot (its title and its coordinates line) in the pictures the canvas
// makes, for a plot narrower than its coordinates line in the desktop's label font: the picture
// dragged out of a pane and slices printed at several resolutions, each slice in the middle of
// its page. Each caption, found as the ink that leaving it out removes, lies whole inside its
// picture or slice (a blank column at either side, nothing on the last row).
TEST_F(StratCanvasTest, CaptionsOfANarrowPlotStayInsideItsPicture) {
  setTextMetrics(nullptr);
  loadFits();
  double lineWidth = 0;
  {
    QImage scratch(8, 8, QImage::Format_ARGB32);
    QPainter g(&scratch);
    PixelDrawing::setTextFont(g, "Monaco");
    PixelDrawing::setTextSize(g, 12);
    lineWidth = PixelDrawing::textWidth(g, canvas.ViewLine);
  }
  const int narrow = int(lineWidth * 2 / 3);
  canvas.resize(narrow, 400);
  canvas.scWidth = narrow;
  canvas.scHeight = 400;
  canvas.DataChanged();
  render();
  canvas.DataChanged();

  struct Picture {
    const char* name;
    int resolution;  // 0: the dragged picture
  };
  const Picture pictures[] = {{"dragged out of the pane", 0},
                              {"printed at 72 dpi", 72},
                              {"printed at 150 dpi", 150},
                              {"printed at 300 dpi", 300}};
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.name);
    const double k = p.resolution / 72.0;
    const int left = int(narrow * k), right = left + int(narrow * k);
    auto draw = [&] {
      if (p.resolution == 0) return canvas.MakePicture();
      QImage page(right + left, int(450 * k), QImage::Format_ARGB32);
      page.fill(Qt::white);
      QPainter g(&page);
      canvas.PrintPicture(g, left, right, p.resolution);
      return page;
    };
    const int low = p.resolution == 0 ? 0 : left, high = p.resolution == 0 ? narrow : right;
    for (QString* caption : {&canvas.Graph_Title, &canvas.ViewLine}) {
      const QString text = *caption;
      const QImage with = draw();
      caption->clear();
      const QImage without = draw();
      *caption = text;
      int first = with.width(), last = -1, bottom = -1;
      for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
          if (with.pixel(x, y) != without.pixel(x, y)) {
            first = std::min(first, x);
            last = std::max(last, x);
            bottom = y;
          }
      ASSERT_GE(last, 0) << text.toStdString() << " is drawn";
      EXPECT_GT(first, low) << text.toStdString() << " reaches out on the left";
      EXPECT_LT(last, high - 1) << text.toStdString() << " reaches out on the right";
      EXPECT_LT(bottom, with.height() - 1) << text.toStdString() << " is cut at the bottom";
    }
  }

  // Panes side by side that share one view line: a slice printed without it leaves no ink of it,
  // and the line drawn alone on a band three slices wide stands inside that band, at its size
  // (wider than the line's advance a text size smaller).
  for (int resolution : {72, 150, 300}) {
    SCOPED_TRACE(resolution);
    const double k = resolution / 72.0;
    const int left = int(narrow * k), right = left + 3 * int(narrow * k);
    const QSize pageSize(right + left, int(450 * k));
    auto blank = [&] {
      QImage page(pageSize, QImage::Format_ARGB32);
      page.fill(Qt::white);
      return page;
    };
    auto slice = [&](bool withViewLine) {
      QImage page = blank();
      QPainter g(&page);
      canvas.PrintPicture(g, left, left + int(narrow * k), resolution, withViewLine);
      return page;
    };
    const QString line = canvas.ViewLine;
    canvas.ViewLine.clear();
    const QImage noLine = slice(true);
    canvas.ViewLine = line;
    EXPECT_FALSE(slice(true) == noLine) << "the view line is drawn unless left out";
    EXPECT_TRUE(slice(false) == noLine) << "left out, the view line leaves no ink";

    QImage alone = blank();
    double smaller = 0;
    {
      QPainter g(&alone);
      canvas.PrintViewLine(g, left, right, resolution);
      PixelDrawing::setTextFont(g, "Monaco");
      PixelDrawing::setTextSize(g, 12 * k - 1);
      smaller = PixelDrawing::textWidth(g, line);
    }
    int first = alone.width(), last = -1, bottom = -1;
    for (int y = 0; y < alone.height(); ++y)
      for (int x = 0; x < alone.width(); ++x)
        if (alone.pixel(x, y) != qRgb(255, 255, 255)) {
          first = std::min(first, x);
          last = std::max(last, x);
          bottom = y;
        }
    ASSERT_GE(last, 0) << "the line alone is drawn";
    EXPECT_GT(first, left) << "the line alone reaches out on the left";
    EXPECT_LT(last, right - 1) << "the line alone reaches out on the right";
    EXPECT_LT(bottom, alone.height() - 1) << "the line alone is cut at the bottom";
    EXPECT_GT(last - first + 1, smaller) << "the line alone is drawn smaller than its size";
  }
}

TEST_F(StratCanvasTest, DataTextListsVisibleFitsInIndexOrder) {
  addPoint(12.5, 3, 1, 0);
  addPoint(300, 4, 0, 0);
  addPoint(-7, 1.5, 2, 0);
  setOrder({3, 1, 2});
  canvas.Graph_Title = "Declination";
  canvas.ViewLine = "Geographic coordinates";
  EXPECT_EQ(canvas.MakeDataText(),
            "Declination\rLevel\tGeographic coordinates\r3\t12.5\r1.5\t-7\r");
  canvas.DataChanged();
  render();
  canvas.Event_MouseDown(10, 10, Qt::NoModifier);
  canvas.Event_MouseDrag(13, 11);
  ASSERT_EQ(canvas.drags, 1);
  EXPECT_EQ(canvas.text, canvas.MakeDataText());
  canvas.pt_vis = {0, 0, 0, 0};
  EXPECT_EQ(canvas.MakeDataText(), "Declination\rLevel\tGeographic coordinates\r");
}

}  // namespace
