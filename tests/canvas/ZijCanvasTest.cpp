// The orthogonal projection canvas: its open sequence, the forms and their recomputation, the
// no-data message (queued when it arises in a paint), a rendered plot checked by pixels (also
// written as a PNG for people to look at), pictures, printing, dragging and scrolling.
#include "CanvasTestSupport.h"
#include "PlotCanvasTestSupport.h"
#include "app/PdfPrintPort.h"
#include "canvas/ZijCanvas.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <cmath>

using canvastest::colourNear;
using canvastest::countColour;
using canvastest::FixedMetrics;
using canvastest::hasColourAt;
using canvastest::ManualClock;

namespace {

// Each test colour differs from the others and from white, so a single pixel read tells which
// element painted it and whether the canvas painted there at all.
const QColor kFill(250, 250, 240), kTicks(0, 0, 0);
const QColor kDeclVis(0, 0, 200), kDeclSel(200, 0, 0), kInclVis(0, 170, 0), kInclSel(220, 120, 0);
const QColor kDeclLine(110, 110, 255), kInclLine(120, 220, 120);

// Fixture: a 400 by 300 canvas opened once per test with the colours and sizes below; resizes
// counts the canvas's Resize notifications, which the first form computation raises.
class ZijCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.resize(400, 300);
    // Only the colours set here outlive Event_Open; the four sizes below are overwritten with 72,
    // 3, 7 and 0, as the first test checks.
    canvas.on.Open = [this] {
      canvas.ColorFill = kFill;
      canvas.ColorTicks = kTicks;
      canvas.ColorDeclVis = kDeclVis;
      canvas.ColorDeclSelect = kDeclSel;
      canvas.ColorInclVis = kInclVis;
      canvas.ColorInclSelect = kInclSel;
      canvas.ColorDeclLine = kDeclLine;
      canvas.ColorInclLine = kInclLine;
      // Replaced by the canvas once this handler returns.
      canvas.dpi = 100;
      canvas.symbolSize = 9;
      canvas.StandardSymbolSize = 2;
      canvas.drawLabel = 5;
    };
    canvas.plotOn.Resize = [this] { ++resizes; };
    canvas.Event_Open();
  }

  // Five steps of a decay towards the origin; step 3 hidden, step 4 selected.
  void loadSteps() {
    // Index 0 is a zero step with pt_vis 0; in pt_vis 0 hides a step, 1 shows it and 2 selects it.
    // The plots use X as north, Y as east and -Z as up.
    canvas.X_data = {0, 1.0, 0.7, 0.5, 0.35, 0.1};
    canvas.Y_data = {0, 1.2, 0.8, 0.6, 0.3, 0.1};
    canvas.Z_data = {0, 0.8, 0.5, 0.35, 0.2, 0.05};
    canvas.pt_vis = {0, 1, 1, 0, 2, 1};
    canvas.pointLabel = {"", "NRM", "AF5", "AF10", "AF20", "AF40"};
  }

  // The image starts white, so pixels the canvas leaves unpainted stay white and are told apart
  // from the kFill background.
  QImage render() {
    QImage img(canvas.width(), canvas.height(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    canvas.Event_Paint(g);
    return img;
  }

  // These members are declared before canvas, so they are constructed before it and destroyed
  // after it.
  FixedMetrics metrics;
  ManualClock clock;
  canvastest::CanvasPrompter prompter;
  // DragRecorder counts drags and keeps the picture size and text each drag carried.
  plottest::DragRecorder<ZijCanvas> canvas;
  int resizes = 0;
};

TEST_F(ZijCanvasTest, OpenSetsTheDefaultsAndReplacesTheOwnersSizes) {
  EXPECT_EQ(canvas.dpi, 72);
  EXPECT_EQ(canvas.symbolSize, 3);
  EXPECT_EQ(canvas.StandardSymbolSize, 7);
  EXPECT_EQ(canvas.drawLabel, 0);
  EXPECT_TRUE(canvas.Lines && canvas.Point && canvas.Fill && canvas.Axis_Visible);
  EXPECT_TRUE(canvas.Center_Scale);
  EXPECT_FALSE(canvas.Box);
  EXPECT_FALSE(canvas.boundsSet);
  EXPECT_EQ(canvas.zijform, 0);
  EXPECT_EQ(canvas.ColorDeclLine, kDeclLine);  // the owner's colours stay
}

TEST_F(ZijCanvasTest, TheFirstEastWestFormComesThroughDataChanged) {
  loadSteps();
  // Form 0 is already current, so this call computes nothing and xd_Data keeps its single entry;
  // DataChanged then forces the computation.
  canvas.View_Ortho_EW();
  EXPECT_EQ(canvas.xd_Data.size(), 1u);  // already form 0: nothing computed
  EXPECT_FALSE(canvas.boundsSet);
  canvas.DataChanged();
  EXPECT_EQ(canvas.zijform, 0);
  EXPECT_EQ(canvas.X_Label, "N");
  EXPECT_EQ(canvas.Y_Label, "Z,W");
  ASSERT_EQ(canvas.xd_Data.size(), 6u);
  // The vertical values are negated in this form: step 2's Y of 0.8 gives yd -0.8 and its Z of 0.5
  // gives yi -0.5.
  EXPECT_DOUBLE_EQ(canvas.yd_Data[2], -0.8);
  EXPECT_DOUBLE_EQ(canvas.yi_Data[2], -0.5);
  EXPECT_TRUE(canvas.boundsSet);
  EXPECT_GE(resizes, 1);
}

TEST_F(ZijCanvasTest, AFormIsComputedOnceUntilTheDataChange) {
  loadSteps();
  canvas.View_Ortho_NS();
  EXPECT_EQ(canvas.X_Label, "E");
  EXPECT_DOUBLE_EQ(canvas.xd_Data[1], 1.2);
  // Changing the data without DataChanged leaves the cached form, so a second call for the current
  // form still shows 1.2.
  canvas.Y_data[1] = 2.0;
  canvas.View_Ortho_NS();
  EXPECT_DOUBLE_EQ(canvas.xd_Data[1], 1.2);
  canvas.DataChanged();
  // Form 2 is the north-south form, with the east component Y_data along the horizontal axis.
  EXPECT_EQ(canvas.zijform, 2);
  EXPECT_DOUBLE_EQ(canvas.xd_Data[1], 2.0);
  // The hidden step's coordinates are computed too; only the ranges leave it out.
  EXPECT_DOUBLE_EQ(canvas.xd_Data[3], 0.6);
  EXPECT_DOUBLE_EQ(canvas.x_Max, 2.0);
}

TEST_F(ZijCanvasTest, HyperbolicFormOfTheWesternSteps) {
  // Each step's xi is minus its horizontal length sqrt(X*X + Y*Y): step 1 gives -sqrt(1 + 9), step
  // 2 gives -sqrt(4 + 1), and the longer one sets x_Min.
  canvas.X_data = {0, 1, 2};
  canvas.Y_data = {0, -3, 1};
  canvas.Z_data = {0, 0, 1};
  canvas.pt_vis = {0, 1, 1};
  canvas.View_Hyper();
  EXPECT_EQ(canvas.zijform, 1);
  EXPECT_EQ(canvas.X_Label, "H,E");
  EXPECT_EQ(canvas.Y_Label, "Z,N");
  EXPECT_DOUBLE_EQ(canvas.xi_Data[1], -std::sqrt(10.0));
  EXPECT_DOUBLE_EQ(canvas.xi_Data[2], -std::sqrt(5.0));
  EXPECT_DOUBLE_EQ(canvas.x_Min, -std::sqrt(10.0));
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ZijCanvasTest, NoDataFallsBackToScaleOneWithAMessage) {
  // Only the origin and a shown step at the origin: there is no extent to scale, so set_Scales
  // reports the message and falls back to scale 1, sk 1 and Power 0.
  canvas.X_data = {0, 0};
  canvas.Y_data = {0, 0};
  canvas.Z_data = {0, 0};
  canvas.pt_vis = {0, 1};
  canvas.View_Ortho_NS();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0], "Error: No data to setScales");
  EXPECT_DOUBLE_EQ(canvas.scale, 1.0);
  EXPECT_DOUBLE_EQ(canvas.sk, 1.0);
  EXPECT_EQ(canvas.Power, 0);
  // Resizing and zooming leave the frame alone in this state.
  const PlotFrame::PixelFrame before = canvas.frame();
  canvas.resize(500, 350);
  canvas.ResetScrollBars();
  EXPECT_EQ(canvas.frame(), before);
  // The plot still paints: axes with ticks a pixel apart, and the legend.
  const QImage img = render();
  // The first legend swatch still lies eight rows below the frame, just left of x_bottom.
  EXPECT_TRUE(hasColourAt(img, int(canvas.x_bottom) - 1, int(canvas.y_bottom) + 8, kDeclVis));
  // A print sets the scale twice, once for the page and once for the screen.
  QImage page(600, 800, QImage::Format_ARGB32);
  QPainter g(&page);
  EXPECT_TRUE(canvas.PrintPicture(g));
  // One message from the view call plus two from the print make three.
  EXPECT_EQ(prompter.messages.size(), 3u);
}

TEST_F(ZijCanvasTest, AMessageArisingInAPaintIsQueued) {
  canvas.X_data = {0, 0};
  canvas.Y_data = {0, 0};
  canvas.Z_data = {0, 0};
  canvas.pt_vis = {0, 0};
  canvas.View_Ortho_NS();
  prompter.messages.clear();
  // set_Scales run from inside a paint must not show its message at once; it is posted and
  // delivered only when the event loop runs.
  canvas.on.Paint = [this](QPainter&) { canvas.set_Scales(); };
  render();
  EXPECT_TRUE(prompter.messages.empty());
  QCoreApplication::processEvents();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0], "Error: No data to setScales");
}

TEST_F(ZijCanvasTest, RenderedPlotShowsPointsLinesAxesAndLegend) {
  loadSteps();
  canvas.Graph_Title = "S1-2B";
  canvas.ViewLine = "Geographic coordinates";
  canvas.View_Ortho_NS();
  const QImage img = render();
  // The 12-pixel ascent plus 5 gives the 17-pixel top margin checked below.
  EXPECT_DOUBLE_EQ(canvas.GraphicsTextAscent, 12);

  // Frame 15..365 by 17..280; the vertical range -0.8..1 sets the scale, the horizontal
  // extent is centred.
  EXPECT_EQ(canvas.y_top, 17);
  EXPECT_EQ(canvas.y_bottom, 280);
  // The frame is 280 - 17 = 263 pixels high and the vertical data span 1.0 - (-0.8) = 1.8, so one
  // unit is about 146.1 pixels.
  EXPECT_DOUBLE_EQ(canvas.scale, 263.0 / 1.8);
  EXPECT_EQ(canvas.Power, -1);  // 146 pixels per unit: 14.6 pixels per 0.1

  // Maps a data pair to pixel coordinates through the canvas's own XS and YS.
  auto at = [&](double x, double y) { return std::pair<int, int>(canvas.XS(x), canvas.YS(y)); };
  // Declination points (east, north) and inclination points (east, up) in their state colours.
  for (int i : {1, 2, 5}) {
    auto [dx, dy] = at(canvas.Y_data[i], canvas.X_data[i]);
    EXPECT_TRUE(hasColourAt(img, dx, dy, kDeclVis)) << i;
    // With symbolSize 3 the filled square reaches two pixels from the centre and its black outline
    // lies at three.
    EXPECT_TRUE(colourNear(img, dx + 3, dy, kTicks, 0)) << i;  // the outline
    auto [ix, iy] = at(canvas.Y_data[i], -canvas.Z_data[i]);
    EXPECT_TRUE(hasColourAt(img, ix, iy, kInclVis)) << i;
  }
  // Step 4 (east 0.3, north 0.35, down 0.2) is the selected one, so both its symbols take the
  // selected colours.
  auto [sx, sy] = at(0.3, 0.35);
  EXPECT_TRUE(hasColourAt(img, sx, sy, kDeclSel));
  auto [six, siy] = at(0.3, -0.2);
  EXPECT_TRUE(hasColourAt(img, six, siy, kInclSel));
  // The hidden step has no symbol, and the line passes from step 2 to step 4.
  auto [hx, hy] = at(0.6, 0.5);
  EXPECT_FALSE(colourNear(img, hx, hy, kDeclVis, 2));
  auto [ax, ay] = at(0.8, 0.7);
  // The midpoint between steps 2 and 4 lies on the line joining them; the one-pixel tolerance
  // allows for rounding.
  EXPECT_TRUE(colourNear(img, (ax + sx) / 2, (ay + sy) / 2, kDeclLine, 1));
  auto [bx, by] = at(0.8, -0.5);
  EXPECT_TRUE(colourNear(img, (bx + six) / 2, (by + siy) / 2, kInclLine, 1));

  // Axes through the origin and a tick across the vertical axis above it.
  const int x0 = int(canvas.XS(0)), y0 = int(canvas.YS(0));
  EXPECT_TRUE(hasColourAt(img, x0, int(canvas.y_top) + 1, kTicks));
  EXPECT_TRUE(hasColourAt(img, int(canvas.x_top) - 1, y0, kTicks));
  // A tick five sk steps above the origin reaches three pixels right of the vertical axis and no
  // further.
  const int tick = int(std::lround(double(y0) - 5 * canvas.sk));
  EXPECT_TRUE(hasColourAt(img, x0 + 3, tick, kTicks));
  EXPECT_TRUE(hasColourAt(img, x0 + 4, tick, kFill));

  // Legend: the four swatches under the frame.
  const int legendY = int(canvas.y_bottom) + 8;
  EXPECT_TRUE(hasColourAt(img, int(canvas.x_bottom) - 1, legendY, kDeclVis));
  EXPECT_TRUE(hasColourAt(img, int(canvas.x_bottom) + 8, legendY, kDeclSel));
  // The selected inclination colour fills both step 4's symbol and its swatch, so together they
  // exceed nine pixels.
  EXPECT_EQ(canvastest::countColour(img, kInclSel) > 9, true);  // point and swatch

  EXPECT_TRUE(plottest::writeForPeople(img, "orthogonal_plot.png"));
  EXPECT_TRUE(plottest::writeForPeople(canvas.MakePicture(), "orthogonal_picture.png"));
}

TEST_F(ZijCanvasTest, PointsWithoutFillOrWithoutPoint) {
  loadSteps();
  canvas.View_Ortho_NS();
  // Without fill no symbol or swatch takes a state colour, while the lines still draw.
  canvas.Fill = false;
  QImage img = render();
  EXPECT_EQ(countColour(img, kDeclVis), 0);  // no symbols, no filled swatches
  EXPECT_EQ(countColour(img, kInclSel), 0);
  EXPECT_GT(countColour(img, kDeclLine), 0);
  // The swatches are outlined.
  EXPECT_TRUE(hasColourAt(img, int(canvas.x_bottom) - 3, int(canvas.y_bottom) + 6, kTicks));

  canvas.Fill = true;
  // With points off the symbols vanish even though fill is on, and the swatch keeps the background
  // colour inside its outline.
  canvas.Point = false;
  img = render();
  EXPECT_EQ(countColour(img, kDeclVis), 0);
  EXPECT_TRUE(hasColourAt(img, int(canvas.x_bottom) - 3, int(canvas.y_bottom) + 6, kFill));
}

TEST_F(ZijCanvasTest, SymbolSizeFollowsTheStandardSize) {
  loadSteps();
  canvas.View_Ortho_NS();
  canvas.Lines = false;
  // Worked sizes: a standard size of 1 gives symbolSize 0, a one-pixel outlined square with no
  // fill; 7 gives 3, filled two pixels out and outlined at three. Lines are off so only symbols
  // paint.
  canvas.StandardSymbolSize = 1;
  QImage img = render();
  EXPECT_EQ(canvas.symbolSize, 0);
  auto x = int(canvas.XS(1.2)), y = int(canvas.YS(1.0));
  EXPECT_TRUE(hasColourAt(img, x, y, kTicks));  // a one-pixel square, outline only
  EXPECT_FALSE(colourNear(img, x, y, kDeclVis, 2));
  canvas.StandardSymbolSize = 7;
  img = render();
  EXPECT_EQ(canvas.symbolSize, 3);
  EXPECT_TRUE(hasColourAt(img, x + 2, y + 2, kDeclVis));
  EXPECT_TRUE(hasColourAt(img, x + 3, y + 3, kTicks));
}

TEST_F(ZijCanvasTest, LabelsOfSelectedStepsOnly) {
  loadSteps();
  canvas.View_Ortho_NS();
  canvas.Lines = false;
  // drawLabel 2 labels selected steps only; with lines off, any ink beside a point can only be its
  // label.
  canvas.drawLabel = 2;
  canvas.LabelSize = 12;
  const QImage img = render();
  // Counts non-background pixels in a box from 6 to 39 pixels right of a point and from 12 above
  // to 2 below it, where a size-12 label would fall.
  auto inked = [&](int x, int y) {
    int n = 0;
    for (int yy = y - 12; yy <= y + 2; ++yy)
      for (int xx = x + 6; xx < x + 40; ++xx)
        n += xx < img.width() && yy >= 0 && !hasColourAt(img, xx, yy, kFill);
    return n;
  };
  // Step 4 (selected) is labelled; step 2 (shown) is not.
  EXPECT_GT(inked(int(canvas.XS(0.3)), int(canvas.YS(-0.2))), 0);
  EXPECT_EQ(inked(int(canvas.XS(0.8)), int(canvas.YS(-0.5))), 0);
}

TEST_F(ZijCanvasTest, PictureIsTheCanvasWithThreeCaptionLines) {
  canvas.resize(300, 200);
  loadSteps();
  canvas.Graph_Title = "S1-2B";
  canvas.ViewLine = "Geographic coordinates";
  canvas.View_Ortho_NS();
  render();
  const QImage picture = canvas.MakePicture();
  // The picture keeps the canvas width and adds 36 rows below it for the captions.
  EXPECT_EQ(picture.size(), QSize(300, 236));
  // Captions are drawn in the strip under the plot.
  int inked = 0;
  // From 14 rows below the frame downward, anything neither the image's white nor the plot fill
  // counts as ink.
  for (int y = int(canvas.y_bottom) + 14; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      inked += !hasColourAt(picture, x, y, Qt::white) && !hasColourAt(picture, x, y, kFill);
  EXPECT_GT(inked, 0);
}

TEST_F(ZijCanvasTest, PrintedPageShowsTheWholeRangeAndRestoresTheScreen) {
  loadSteps();
  canvas.View_Ortho_NS();
  render();
  const PlotFrame::PixelFrame screen = canvas.frame();
  const double screenScale = canvas.scale;
  QImage page(600, 800, QImage::Format_ARGB32);
  page.fill(Qt::white);
  {
    QPainter g(&page);
    EXPECT_TRUE(canvas.PrintPicture(g));
  }
  // PrintPicture rescales for the page and then restores the screen's frame and scale exactly.
  EXPECT_EQ(canvas.frame(), screen);
  EXPECT_DOUBLE_EQ(canvas.scale, screenScale);
  // The page frame 15..565 by 17..727, the vertical range setting the scale.
  const ZijProjection::Scale s = ZijProjection::scaleFor(
      ZijProjection::pageFrame(600, 800, 12),
      ZijProjection::Bounds{canvas.x_Min, canvas.x_Max, canvas.y_Min, canvas.y_Max, true});
  // Rebuilds the page mapping independently from the page size and the 12-pixel ascent, so printed
  // pixels are checked where the canvas should have drawn them.
  const PlotFrame::Mapping m{s.frame, canvas.x_Min, canvas.y_Min, s.scale, s.scale};
  // Row 400 is the page's middle; the vertical axis through x = 0 crosses it.
  EXPECT_TRUE(hasColourAt(page, int(m.XS(0)), 400, kTicks));
  EXPECT_TRUE(hasColourAt(page, int(m.XS(1.2)), int(m.YS(1.0)), kDeclVis));
  EXPECT_TRUE(plottest::writeForPeople(page, "orthogonal_page.png"));
}

TEST_F(ZijCanvasTest, PrintsThroughThePrintPort) {
  loadSteps();
  canvas.View_Ortho_NS();
  testsupport::TempDir tmp;
  // The port is installed globally only for the dialog call and cleared before painting starts.
  PdfPrintPort port(QString::fromStdString((tmp / "plot.pdf").string()));
  setPrintPort(&port);
  QPrinter printer(QPrinter::HighResolution);
  const bool ready = thePrintPort().printDialog(printer, nullptr);
  setPrintPort(nullptr);
  ASSERT_TRUE(ready);
  {
    QPainter g(&printer);
    EXPECT_TRUE(canvas.PrintPicture(g));
  }
  // A PDF file begins with the %PDF- header, so its first five bytes show the print reached the
  // file.
  EXPECT_EQ(testsupport::readFile(tmp / "plot.pdf").substr(0, 5), "%PDF-");
  // The print leaves dpi at its screen value of 72.
  EXPECT_EQ(canvas.dpi, 72);
}

TEST_F(ZijCanvasTest, DragStartsOnceThePointerHasMovedMoreThanThreePixels) {
  loadSteps();
  canvas.View_Ortho_NS();
  render();
  EXPECT_TRUE(canvas.Event_MouseDown(50, 50, Qt::NoModifier));
  // A move of (2, 1) from the press does not start a drag; the move of (2, 2) does.
  canvas.Event_MouseDrag(52, 51);
  EXPECT_EQ(canvas.drags, 0);
  canvas.Event_MouseDrag(52, 52);
  EXPECT_EQ(canvas.drags, 1);
  // The dragged picture is the 400 by 300 canvas plus its 36 caption rows.
  EXPECT_EQ(canvas.pictureSize, QSize(400, 336));
  EXPECT_TRUE(canvas.text.isEmpty());  // no data table on this plot
  // A press with the zoom key never reaches the drag.
  canvas.Event_MouseDown(50, 50, Qt::AltModifier);
  canvas.Event_MouseDrag(90, 90);
  EXPECT_EQ(canvas.drags, 1);
}

TEST_F(ZijCanvasTest, ScrollingMovesTheFrameAndKeepsTheScale) {
  loadSteps();
  canvas.View_Ortho_NS();
  const PlotFrame::PixelFrame f = canvas.frame();
  const double scale = canvas.scale;
  // Scroll positions are offsets: scrolling to 30 and 20 moves the frame 30 left and 20 up, and
  // scrolling back to 0 restores it.
  canvas.ScrollHorizontalTo(30);
  canvas.ScrollVerticalTo(20);
  EXPECT_EQ(canvas.x_bottom, f.x_bottom - 30);
  EXPECT_EQ(canvas.x_top, f.x_top - 30);
  EXPECT_EQ(canvas.y_top, f.y_top - 20);
  EXPECT_EQ(canvas.y_bottom, f.y_bottom - 20);
  canvas.ScrollHorizontalTo(0);
  canvas.ScrollVerticalTo(0);
  EXPECT_EQ(canvas.frame(), f);
  EXPECT_DOUBLE_EQ(canvas.scale, scale);
}

TEST_F(ZijCanvasTest, ZoomingScalesTheMarginsWithTheVirtualArea) {
  loadSteps();
  canvas.View_Ortho_NS();
  const double scale = canvas.scale;
  clock.now += 100;
  // An Alt drag from (100, 75) to (300, 225) covers half the canvas each way, so the virtual
  // height doubles from 300 to 600 and the scale doubles with it.
  canvas.Event_MouseDown(100, 75, Qt::AltModifier);
  canvas.Event_MouseDrag(300, 225);
  canvas.Event_MouseUp(300, 225);
  ASSERT_EQ(canvas.scHeight, 600);
  // Twice the margins in canvas pixels: 40 below, 2 x (12 + 5) above.
  EXPECT_EQ(canvas.y_bottom, canvas.scTop + 600 - 40);
  // On screen the margins were 20 below (300 - 280) and 17 above; both double here.
  EXPECT_EQ(canvas.y_top, canvas.scTop + 34);
  EXPECT_DOUBLE_EQ(canvas.scale, 2 * scale);
}

TEST_F(ZijCanvasTest, ACanvasTooSmallForItsMarginsStillPaints) {
  loadSteps();
  // Sizes smaller than the margins, down to one pixel, must still give a non-null render and
  // picture.
  for (QSize size : {QSize(40, 30), QSize(50, 37), QSize(1, 1)}) {
    canvas.resize(size);
    canvas.DataChanged();
    const QImage img = render();
    EXPECT_FALSE(img.isNull());
    EXPECT_FALSE(canvas.MakePicture().isNull());
  }
}

}  // namespace
