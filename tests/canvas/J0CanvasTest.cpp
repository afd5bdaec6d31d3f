// The intensity-decay canvas: its open sequence, the series by demagnetisation type through
// DataChanged, the zero rows of J and of its derivative, a rendered plot checked by pixels
// (also written as a PNG for people to look at), the data text, pictures, printed bands and
// the drag with its text.
#include "CanvasTestSupport.h"
#include "PlotCanvasTestSupport.h"
#include "canvas/J0Canvas.h"
#include "canvas/PixelDrawing.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <tuple>

using canvastest::colourNear;
using canvastest::countColour;
using canvastest::FixedMetrics;
using canvastest::hasColourAt;
using canvastest::ManualClock;

namespace {

const QColor kFill(255, 255, 250), kTicks(0, 0, 0), kLine(200, 0, 0);
const QColor kVis(0, 0, 220), kSel(240, 160, 0), kDer(190, 230, 190);

// With the fixed metrics (ascent 12, descent 3) the title's own row under the plot,
// y_bottom + 12 + 13, would reach into the segment labels (baseline y_bottom + 30, down to
// y_bottom + 33). The lines under the plot move down together until the title's top is 2 rows
// below the labels, baseline y_bottom + 33 + 2 + 12, and the picture grows by as much.
constexpr int kLinesMovedDown = (30 + 3 + 2 + 12) - (12 + 13);

class J0CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.resize(400, 300);
    canvas.on.Open = [this] {
      canvas.ColorFill = kFill;
      canvas.ColorTicks = kTicks;
      canvas.ColorLine = kLine;
      canvas.ColorVis = kVis;
      canvas.ColorSel = kSel;
      canvas.ColorDer = kDer;
    };
    canvas.plotOn.Resize = [this] { ++resizes; };
    canvas.Event_Open();
  }

  void addStep(const char* type, double level, double x, double y, double z, std::int64_t state) {
    myVector v;
    v.load(x, y, z);
    canvas.Mag_data.push_back(v);
    canvas.DemagType.push_back(type);
    canvas.Level.push_back(level);
    canvas.pt_vis.push_back(state);
  }

  // Thermal steps at 100, 200, 300 and then AF steps at 10 and 20: two segments.
  void loadSteps() {
    addStep("B", 100, 4, 2, 1, 1);
    addStep("B", 200, 3, 1.5, 0.8, 1);
    addStep("B", 300, 2, 1, 0.5, 2);
    addStep("A", 10, 1, 0.5, 0.3, 1);
    addStep("A", 20, 0.5, 0.2, 0.1, 1);
    canvas.Graph_Title = "S1-2B J/J0 plot";
    canvas.compLabel = "Total";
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
  plottest::DragRecorder<J0Canvas> canvas;
  int resizes = 0;
};

TEST_F(J0CanvasTest, OpenSetsTheDefaults) {
  EXPECT_TRUE(canvas.Lines && canvas.Point && canvas.Fill && canvas.Axis_Visible);
  EXPECT_FALSE(canvas.Box);
  EXPECT_FALSE(canvas.Center_Scale);
  EXPECT_FALSE(canvas.boundsSet);
  EXPECT_EQ(canvas.componentNumber, 0);
  EXPECT_DOUBLE_EQ(canvas.component.x, 1.0);
  EXPECT_DOUBLE_EQ(canvas.component.y, 0.0);
  EXPECT_EQ(canvas.Mag_data.size(), 1u);
  EXPECT_EQ(canvas.DemagEnd.size(), 1u);
}

TEST_F(J0CanvasTest, SeriesAndRangesOfTwoSegments) {
  loadSteps();
  canvas.DataChanged();
  EXPECT_EQ(canvas.xd_Data, (std::vector<double>{0, -220, -120, -20, -10, 0}));
  EXPECT_EQ(canvas.DemagLabels, (std::vector<std::string>{"", "A", "B"}));
  EXPECT_EQ(canvas.DemagEnd, (std::vector<std::int64_t>{0, 5, 3}));
  EXPECT_DOUBLE_EQ(canvas.x_Min, -220);
  EXPECT_DOUBLE_EQ(canvas.x_Max, 0);
  EXPECT_DOUBLE_EQ(canvas.y_Min, 0);
  EXPECT_DOUBLE_EQ(canvas.Yi_Min, 0);
  EXPECT_DOUBLE_EQ(canvas.y_Max, canvas.yd_Data[1]);  // J0, the largest J
  EXPECT_TRUE(canvas.boundsSet);
  EXPECT_GE(resizes, 1);
  // Frame 15..365 by 17..265; the last step on the right edge, J = 0 on the bottom row.
  EXPECT_EQ(canvas.frame(), (PlotFrame::PixelFrame{15, 365, 265, 17}));
  EXPECT_EQ(canvas.XS(0), 365);
  EXPECT_EQ(canvas.XS(-220), 15);
  EXPECT_EQ(canvas.YS(0), 265);
  EXPECT_EQ(canvas.YiS(0), 265);
  EXPECT_GE(canvas.sk, 5);
  EXPECT_LE(canvas.sk, 50);
}

TEST_F(J0CanvasTest, RenderedPlotShowsSquaresBarsAxisAndSeparator) {
  loadSteps();
  canvas.DataChanged();
  const QImage img = render();
  for (int i = 1; i <= 5; ++i) {
    const int x = int(canvas.XS(canvas.xd_Data[std::size_t(i)]));
    const int y = int(canvas.YS(canvas.yd_Data[std::size_t(i)]));
    EXPECT_TRUE(hasColourAt(img, x, y, i == 3 ? kSel : kVis)) << i;
    EXPECT_TRUE(hasColourAt(img, x - 3, y, QColor(0, 0, 0))) << i;  // black outline
  }
  // The vertical axis at the last step and the zero line along the bottom.
  EXPECT_TRUE(hasColourAt(img, 365, 40, kTicks));
  EXPECT_TRUE(hasColourAt(img, 200, 265, kTicks));
  // Ticks only above the zero line, across the axis (their left half under the bars, which
  // are drawn later).
  const int tickRow = int(std::lround(265 - canvas.sk));
  EXPECT_TRUE(hasColourAt(img, 367, tickRow, kTicks));
  EXPECT_TRUE(hasColourAt(img, 368, tickRow, kTicks));
  EXPECT_FALSE(hasColourAt(img, 369, tickRow, kTicks));
  // The derivative bar of the first interval rises from the zero row.
  const int barX = (int(canvas.XS(-220)) + int(canvas.XS(-120))) / 2;
  const int barTop = int(canvas.YiS(canvas.yi_Data[1]));
  EXPECT_TRUE(hasColourAt(img, barX, 263, kDer));
  EXPECT_TRUE(hasColourAt(img, barX, barTop + 1, kDer));
  EXPECT_FALSE(colourNear(img, barX, barTop - 2, kDer, 0));
  // No bar across the gap between the segments (its derivative is 0).
  EXPECT_FALSE(hasColourAt(img, (int(canvas.XS(-20)) + int(canvas.XS(-10))) / 2, 263, kDer));
  // One separator, 3 pixels wide, 3 pixels right of the last thermal step, in the halfway
  // colour, from 20 pixels below the frame up to its top.
  const QColor half((0 + 255) / 2, (0 + 255) / 2, (0 + 250) / 2);
  const int sepX = int(canvas.XS(-20)) + 3;
  EXPECT_TRUE(hasColourAt(img, sepX, 275, half));
  EXPECT_TRUE(hasColourAt(img, sepX + 1, 275, half));
  EXPECT_TRUE(hasColourAt(img, sepX - 1, 275, half));
  EXPECT_FALSE(hasColourAt(img, sepX, 290, half));
  // The polyline between two points inside the frame.
  const int x1 = int(canvas.XS(-220)), y1 = int(canvas.YS(canvas.yd_Data[1]));
  const int x2 = int(canvas.XS(-120)), y2 = int(canvas.YS(canvas.yd_Data[2]));
  EXPECT_TRUE(colourNear(img, (x1 + x2) / 2, (y1 + y2) / 2, kLine, 1));

  EXPECT_TRUE(plottest::writeForPeople(img, "intensity_decay.png"));
  EXPECT_TRUE(plottest::writeForPeople(canvas.MakePicture(), "intensity_picture.png"));
}

TEST_F(J0CanvasTest, HiddenStepIsBridged) {
  loadSteps();
  canvas.pt_vis[2] = 0;
  canvas.DataChanged();
  const QImage img = render();
  const int hx = int(canvas.XS(-120)), hy = int(canvas.YS(canvas.yd_Data[2]));
  EXPECT_EQ(canvas.xd_Data[1], -220);  // spacing 200 from step 3
  EXPECT_FALSE(colourNear(img, hx, hy, kVis, 1));
  // One bar over the whole interval 1..3, at the derivative of step 1.
  const int barTop = int(canvas.YiS(canvas.yi_Data[1]));
  EXPECT_TRUE(hasColourAt(img, hx, barTop + 1, kDer));
}

TEST_F(J0CanvasTest, ComponentSeriesSharesTheZeroRowWithItsDerivative) {
  addStep("AF", 10, 1, 3, 0, 1);
  addStep("AF", 20, 1, 1, 0, 1);
  addStep("AF", 30, 1, -2, 0, 1);
  addStep("AF", 40, 1, -1, 0, 1);
  EigenResult basis;
  for (int k = 1; k <= 3; ++k) basis.emat[k][k] = 1;
  canvas.compMat = basis;
  canvas.componentNumber = 2;
  canvas.DataChanged();
  EXPECT_DOUBLE_EQ(canvas.yd_Data[3], -2.0);
  EXPECT_LT(canvas.y_Min, 0);
  EXPECT_NEAR(canvas.y_Min * canvas.Yi_Max, canvas.Yi_Min * canvas.y_Max, 1e-12);
  EXPECT_LE(std::llabs(canvas.YS(0) - canvas.YiS(0)), 1);
  const QImage img = render();
  // Ticks below the zero line sit at the frame's left edge.
  EXPECT_TRUE(hasColourAt(img, int(canvas.x_bottom) + 2,
                          int(std::lround(double(canvas.YS(0)) + canvas.sk)), kTicks));
  EXPECT_TRUE(plottest::writeForPeople(img, "intensity_component.png"));
}

TEST_F(J0CanvasTest, NormalSeriesStaysANumberWhenRoundingGoesBelowZero) {
  addStep("AF", 10, 2, 0, 0, 1);
  addStep("AF", 20, 1, 0, 0, 1);
  EigenResult m;
  m.emat[1][1] = 1.0 + 1e-15;
  m.emat[2][2] = m.emat[3][3] = 1;
  canvas.compMat = m;
  canvas.componentNumber = -1;
  canvas.DataChanged();
  EXPECT_EQ(canvas.yd_Data[1], 0.0);
  EXPECT_EQ(canvas.yd_Data[2], 0.0);
  EXPECT_FALSE(std::isnan(canvas.y_Max));
  EXPECT_FALSE(render().isNull());
}

TEST_F(J0CanvasTest, DataTextHasTitleHeaderAndVisibleSteps) {
  loadSteps();
  canvas.pt_vis[2] = 0;
  canvas.DataChanged();
  const QStringList lines = canvas.MakeDataText().split('\r');
  ASSERT_EQ(lines.size(), 7);  // title, header, four steps, and the empty rest after the last
  EXPECT_EQ(lines[0], "S1-2B J/J0 plot full J/J0");
  EXPECT_EQ(lines[1], "Demag type\tLevel\tJ/J0\td(J/J0)");
  const std::string first =
      "B\t100\t" + NumberText::str(canvas.yd_Data[1]) + "\t" + NumberText::str(canvas.yi_Data[1]);
  EXPECT_EQ(lines[2].toStdString(), first);
  EXPECT_TRUE(lines[3].startsWith("B\t300\t"));
  EXPECT_EQ(lines[5],
            "A\t20\t" + QString::fromStdString(NumberText::str(canvas.yd_Data[5])) + "\t0");
  EXPECT_TRUE(lines[6].isEmpty());

  canvas.componentNumber = 1;
  canvas.component.load(0.0, 1.0, 0.0);
  EXPECT_TRUE(canvas.MakeDataText().startsWith("S1-2B J/J0 plot component azimuth "));
}

TEST_F(J0CanvasTest, DragCarriesThePictureAndTheTableWithLineFeeds) {
  loadSteps();
  canvas.DataChanged();
  render();
  canvas.Event_MouseDown(100, 100, Qt::NoModifier);
  canvas.Event_MouseDrag(101, 102);
  EXPECT_EQ(canvas.drags, 0);
  canvas.Event_MouseDrag(100, 104);
  ASSERT_EQ(canvas.drags, 1);
  EXPECT_EQ(canvas.pictureSize, QSize(400, 300 + 3 * 12 + kLinesMovedDown));
  EXPECT_TRUE(canvas.text.startsWith("S1-2B J/J0 plot full J/J0\r"));
  EXPECT_EQ(canvas.text.count('\r'), 7);
}

TEST_F(J0CanvasTest, PictureCarriesJ0UnderThePlot) {
  loadSteps();
  canvas.DataChanged();
  render();
  const QImage picture = canvas.MakePicture();
  EXPECT_EQ(picture.size(), QSize(400, 300 + 3 * 12 + kLinesMovedDown));
  EXPECT_EQ(J0Series::j0Caption(canvas, canvas.pt_vis),
            "J0 is " + NumberText::format(canvas.yd_Data[1], "#.00E+"));
  // Something is written on the J0 row at the left.
  int inked = 0;
  const int row = int(canvas.y_bottom + 3 * 12 + 19 + kLinesMovedDown);
  for (int y = row - 10; y <= row; ++y)
    for (int x = 5; x < 80; ++x) inked += !hasColourAt(picture, x, y, Qt::white);
  EXPECT_GT(inked, 0);
}

TEST_F(J0CanvasTest, PrintedBandUsesTheWholeWidthAndRestoresTheScreen) {
  loadSteps();
  canvas.DataChanged();
  render();
  const PlotFrame::PixelFrame screen = canvas.frame();
  const double sx = canvas.scale_x, sy = canvas.scale_y;
  QImage page(600, 900, QImage::Format_ARGB32);
  page.fill(Qt::white);
  {
    QPainter g(&page);
    EXPECT_TRUE(canvas.PrintPicture(g, 0, 400));
  }
  EXPECT_EQ(canvas.frame(), screen);
  EXPECT_DOUBLE_EQ(canvas.scale_x, sx);
  EXPECT_DOUBLE_EQ(canvas.scale_y, sy);
  // In the band: frame 15..565 by 17..327; the axis at the last step on its right edge and
  // the zero line on its bottom row.
  EXPECT_TRUE(hasColourAt(page, 565, 100, kTicks));
  EXPECT_TRUE(hasColourAt(page, 300, 327, kTicks));
  EXPECT_TRUE(hasColourAt(page, 15, 326, kDer));
  EXPECT_TRUE(hasColourAt(page, 300, 450, Qt::white));
  EXPECT_TRUE(plottest::writeForPeople(page, "intensity_band.png"));
}

TEST_F(J0CanvasTest, EmptyAndSingleStepSeriesPaint) {
  // No step at all, then no visible step, then a single visible one.
  canvas.DataChanged();
  EXPECT_FALSE(render().isNull());
  addStep("AF", 10, 1, 0, 0, 0);
  canvas.DataChanged();
  EXPECT_EQ(canvas.DemagEnd.size(), 1u);
  EXPECT_TRUE(J0Series::j0Caption(canvas, canvas.pt_vis).empty());
  EXPECT_FALSE(render().isNull());
  EXPECT_FALSE(canvas.MakePicture().isNull());
  canvas.pt_vis[1] = 1;
  canvas.DataChanged();
  EXPECT_EQ(canvas.scale_x, 0.0);
  const QImage img = render();
  EXPECT_TRUE(hasColourAt(img, int(canvas.x_bottom), int(canvas.YS(1.0)), kVis));
  // Resizing is ignored while a range is empty.
  const PlotFrame::PixelFrame f = canvas.frame();
  canvas.resize(500, 320);
  canvas.ResetScrollBars();
  EXPECT_EQ(canvas.frame(), f);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(J0CanvasTest, ACanvasTooSmallForItsMarginsStillPaints) {
  loadSteps();
  for (QSize size : {QSize(40, 30), QSize(50, 60), QSize(1, 1)}) {
    canvas.resize(size);
    canvas.DataChanged();
    EXPECT_FALSE(render().isNull());
    EXPECT_FALSE(canvas.MakePicture().isNull());
  }
}

// ---- Texts under the plot, with the fonts of this machine ----

// Bands of consecutive rows, from row `from` to row `to` (exclusive), that hold ink: any pixel
// that is neither white nor the plot's ground.
std::vector<std::pair<int, int>> inkBands(const QImage& img, int from, int to) {
  std::vector<std::pair<int, int>> bands;
  for (int y = std::max(from, 0); y < std::min(to, img.height()); ++y) {
    bool ink = false;
    for (int x = 0; x < img.width() && !ink; ++x)
      ink = !hasColourAt(img, x, y, Qt::white) && !hasColourAt(img, x, y, kFill);
    if (!ink) continue;
    if (!bands.empty() && bands.back().second == y)
      bands.back().second = y + 1;
    else
      bands.push_back({y, y + 1});
  }
  return bands;
}

// The first row below the segment separators: they end 20 pixels under the frame, and their
// three-pixel pen reaches one row further.
constexpr int kBelowSeparators = 22;

// No fixed metrics here: the layout measures the fonts that draw.
class J0PictureTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.on.Open = [this] {
      canvas.ColorFill = kFill;
      canvas.ColorTicks = kTicks;
      canvas.ColorLine = kLine;
      canvas.ColorVis = kVis;
      canvas.ColorSel = kSel;
      canvas.ColorDer = kDer;
    };
    canvas.Event_Open();
    // Two segments, thermal then AF: two labels under the frame.
    const double steps[][5] = {{100, 4, 2, 1}, {200, 3, 1.5, 0.8}, {300, 2, 1, 0.5}};
    for (const auto& st : steps) add("TT", st[0], st[1], st[2], st[3]);
    add("AF", 10, 1, 0.5, 0.3);
    add("AF", 20, 0.5, 0.2, 0.1);
    canvas.Graph_Title = "S1-2B J/J0 plot";
    canvas.compLabel = "Total";
  }
  void add(const char* type, double level, double x, double y, double z) {
    myVector v;
    v.load(x, y, z);
    canvas.Mag_data.push_back(v);
    canvas.DemagType.push_back(type);
    canvas.Level.push_back(level);
    canvas.pt_vis.push_back(1);
  }
  // A screen paint, which measures the ascent the picture is laid out by.
  void paint() {
    QImage screen(canvas.width(), canvas.height(), QImage::Format_ARGB32);
    QPainter g(&screen);
    canvas.Event_Paint(g);
  }

  PrompterFake prompter;
  plottest::DragRecorder<J0Canvas> canvas;
};

// The segment labels sit under the frame; the title, then the J0 line, below them, each
// apart from the others and inside the picture, at every size the picture is made in and
// with the canvas's font at its default and 1.5 times larger.
TEST_F(J0PictureTextTest, SegmentLabelsTitleAndJ0NeverOverlapInThePicture) {
  const QFont normal = canvas.font();
  for (double scale : {1.0, 1.5}) {
    QFont font = normal;
    font.setPointSizeF(normal.pointSizeF() * scale);
    canvas.setFont(font);
    for (QSize size : {QSize(400, 300), QSize(260, 180), QSize(900, 620)}) {
      SCOPED_TRACE(testing::Message()
                   << size.width() << "x" << size.height() << " font x" << scale);
      canvas.resize(size);
      canvas.DataChanged();
      paint();
      ASSERT_EQ(canvas.DemagLabels, (std::vector<std::string>{"", "AF", "TT"}));
      const QImage picture = canvas.MakePicture();
      if (size == QSize(400, 300) && scale == 1.0) {
        EXPECT_TRUE(plottest::writeForPeople(picture, "intensity_picture.png"));
      }
      // Below the separators' ends only texts are drawn.
      const int below = int(canvas.y_bottom) + kBelowSeparators;
      const auto bands = inkBands(picture, below, picture.height());
      ASSERT_EQ(bands.size(), 3u) << "labels, title and J0 on rows of their own";
      EXPECT_LE(bands[0].first, canvas.y_bottom + 29);  // the labels, on their baseline
      EXPECT_GE(bands[0].second, canvas.y_bottom + 30);
      EXPECT_LT(bands[2].second, picture.height()) << "the J0 line is whole";
    }
  }
  canvas.setFont(normal);
}

TEST_F(J0PictureTextTest, SegmentLabelsAndTitleNeverOverlapInAPrintedBand) {
  canvas.resize(400, 300);
  canvas.DataChanged();
  paint();
  for (auto [width, top, bottom] : {std::tuple{600, 0, 400}, std::tuple{300, 420, 620}}) {
    SCOPED_TRACE(testing::Message() << "band " << top << ".." << bottom << " of width " << width);
    QImage page(width, 700, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter g(&page);
    const PlotFrame::PixelFrame band =
        J0Series::bandFrame(width, top, bottom, PixelDrawing::textAscent(g));
    ASSERT_TRUE(canvas.PrintPicture(g, top, bottom));
    g.end();
    const auto bands = inkBands(page, int(band.y_bottom) + kBelowSeparators, 700);
    ASSERT_EQ(bands.size(), 3u) << "labels, title, and J0 on the view line's row";
    EXPECT_LE(bands[0].first, band.y_bottom + 29);
    // All of it inside the band.
    EXPECT_LE(bands[2].second, bottom);
    if (top == 0) {
      EXPECT_TRUE(plottest::writeForPeople(page, "intensity_band_texts.png"));
    }
  }
}

}  // namespace
