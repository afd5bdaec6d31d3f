// The equal-area canvas: its frame and projection on a 400 x 400 canvas, hemisphere colours,
// lines split at the primitive circle, a rendered net checked by pixels (also written as a
// PNG for people to look at), pictures, printing and the drag-out.
#include "CanvasTestSupport.h"
#include "app/PdfPrintPort.h"
#include "canvas/CanvasPorts.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/EQCanvas.h"
#include "core/Angles.h"
#include "plot/EQGeometry.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <cmath>
#include <limits>

using canvastest::colourNear;
using canvastest::FixedMetrics;
using canvastest::hasColourAt;
using canvastest::ManualClock;
using EQGeometry::Pixel;
using Utilities::kDegToRad;

namespace {

const QColor kBack(250, 250, 235), kCirc(255, 255, 255), kTick(0, 0, 0);
const QColor kUHLine(0, 130, 255), kLHLine(140, 0, 140);
const QColor kUHVis(0, 200, 200), kLHVis(0, 0, 200);
const QColor kUHSel(255, 190, 0), kLHSel(210, 0, 0);
const QColor kEllipseUp(0, 160, 0), kEllipseLow(120, 80, 0);

// A canvas as an equal-area window sets it up: opened at 400 x 400, colours and symbol size
// from the preferences, text ascent pinned to 12.
class EQCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.resize(400, 400);
    canvas.on.Open = [this] {
      canvas.ColorBack = kBack;
      canvas.ColorCirc = kCirc;
      canvas.ColorTick = kTick;
      canvas.ColorUHLine = kUHLine;
      canvas.ColorLHLine = kLHLine;
      canvas.ColorUHVis = kUHVis;
      canvas.ColorLHVis = kLHVis;
      canvas.ColorUHSelect = kUHSel;
      canvas.ColorLHSelect = kLHSel;
      canvas.StandardSymbolSize = 7;
      canvas.hScrollBar = &hBar;
      canvas.vScrollBar = &vBar;
    };
    canvas.eqOn.Resize = [this] { ++resizes; };
    canvas.Event_Open();
  }

  // Appends a direction as the owners store it.
  void addPoint(double dec, double inc, std::int64_t vis, std::int64_t shape = 0,
                std::int64_t plotType = 0, const QString& label = QString()) {
    canvas.xd_Data.push_back(EQCanvas::decinc2EQx(dec, inc));
    canvas.yd_Data.push_back(-EQCanvas::decinc2EQY(dec, inc));
    canvas.lowerHemData.push_back(inc > 0);
    canvas.pt_vis.push_back(vis);
    canvas.shape.push_back(shape);
    canvas.PlotType.push_back(plotType);
    canvas.ArcStart.push_back(0);
    canvas.ArcStop.push_back(0);
    canvas.pointLabel.push_back(label);
    canvas.pointshape.push_back(shape);
  }

  QImage render(int w = 400, int h = 400) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    canvas.Event_Paint(g);
    return img;
  }

  FixedMetrics metrics;
  ManualClock clock;
  CanvasScrollBar hBar{Qt::Horizontal};
  CanvasScrollBar vBar{Qt::Vertical};
  EQCanvas canvas;
  int resizes = 0;
};

TEST_F(EQCanvasTest, FrameScaleAndCentreOfA400PixelCanvas) {
  EXPECT_TRUE(canvas.Lines);
  EXPECT_TRUE(canvas.Point);
  EXPECT_EQ(canvas.dpi, 72);
  canvas.DataChanged();
  EXPECT_GE(resizes, 1);
  EXPECT_EQ(canvas.x_bottom, 15);
  EXPECT_EQ(canvas.x_top, 365);
  EXPECT_EQ(canvas.y_top, 23);
  EXPECT_EQ(canvas.y_bottom, 374);
  EXPECT_DOUBLE_EQ(canvas.scale, 175);
  EXPECT_EQ(canvas.Power, -1);
  EXPECT_EQ(canvas.XS(0), 190);
  EXPECT_EQ(canvas.YS(0), 199);
  // A paint measures the same ascent and keeps the frame.
  render();
  EXPECT_DOUBLE_EQ(canvas.GraphicsTextAscent, 12);
  canvas.Resize_Canvas();
  EXPECT_EQ(canvas.y_top, 23);
}

TEST_F(EQCanvasTest, ProjectionOntoTheCanvasAndBack) {
  canvas.DataChanged();
  struct Case {
    double dec, inc;
    std::int64_t x, y;
  } cases[] = {{0, 0, 190, 24}, {90, 0, 365, 199}, {30, 45, 237, 117}, {200, -60, 168, 259}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dec << "/" << c.inc);
    EXPECT_EQ(canvas.XS(EQCanvas::decinc2EQx(c.dec, c.inc)), c.x);
    EXPECT_EQ(canvas.YS(-EQCanvas::decinc2EQY(c.dec, c.inc)), c.y);
  }
  // Back from the pixel (237, 117) of D 30, I 45: undo the pixel mapping, then the projection.
  const double x = (237 - canvas.x_bottom) / canvas.scale + canvas.x_Min;
  const double y = (canvas.y_bottom - 117) / canvas.scale + canvas.y_Min;
  EXPECT_NEAR(EQCanvas::EQxy2dec(x, -y) / kDegToRad, 30, 0.5);
  EXPECT_NEAR(EQCanvas::EQxy2inc(true, x, y) / kDegToRad, 45, 0.5);
  // And exactly from the stored plot position.
  const double px = EQCanvas::decinc2EQx(30, 45), py = -EQCanvas::decinc2EQY(30, 45);
  EXPECT_NEAR(EQCanvas::EQxy2dec(px, -py) / kDegToRad, 30, 1e-6);
  EXPECT_NEAR(EQCanvas::EQxy2inc(true, px, py) / kDegToRad, 45, 1e-6);
}

TEST_F(EQCanvasTest, ZoomEnlargesTheNetAndScrollingMovesIt) {
  canvas.DataChanged();
  canvas.Event_MouseDown(100, 100, Qt::AltModifier);
  canvas.Event_MouseDrag(200, 150);
  canvas.Event_MouseUp(200, 150);
  EXPECT_DOUBLE_EQ(canvas.scale, 700);
  EXPECT_EQ(hBar.value(), 400);
  EXPECT_EQ(vBar.value(), 300);
  const std::int64_t cx = canvas.XS(0);
  hBar.setValue(500);  // the user scrolls 100 pixels further right
  EXPECT_EQ(canvas.XS(0), cx - 100);
  clock.now += 100;
  canvas.Event_MouseDown(10, 10, Qt::NoModifier);
  canvas.Event_MouseUp(10, 10);
  clock.now += 5;
  canvas.Event_MouseDown(10, 10, Qt::NoModifier);
  canvas.Event_MouseUp(10, 10);
  EXPECT_TRUE(canvas.unzoomed);
  EXPECT_DOUBLE_EQ(canvas.scale, 175);
  EXPECT_EQ(canvas.XS(0), 190);
}

TEST_F(EQCanvasTest, SymbolsTakeTheColourOfHemisphereAndState) {
  canvas.DataChanged();
  QImage img(400, 400, QImage::Format_ARGB32);
  img.fill(Qt::white);
  QPainter g(&img);
  canvas.SymbolSize = 3;
  struct Case {
    double dec, inc;
    std::int64_t state;
    QColor colour;
  } cases[] = {{30, 45, 1, kLHVis},
               {200, -60, 1, kUHVis},
               {120, 20, 2, kLHSel},
               {300, -30, 2, kUHSel},
               {60, 0, 1, kUHVis}};  // inclination 0 is upper
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dec << "/" << c.inc);
    canvas.plotPointDecInc(g, c.dec, c.inc, 0, c.state, true);
    const Pixel p = EQGeometry::pixelOfDirection(canvas, c.dec, c.inc);
    EXPECT_TRUE(hasColourAt(img, int(p.x), int(p.y), c.colour));
    EXPECT_TRUE(hasColourAt(img, int(p.x) + 3, int(p.y), kTick));  // outlined in ColorTick
  }
  // The two-colour form.
  canvas.plotPointDecInc(g, 250, 50, kEllipseLow, kEllipseUp, 0, true);
  canvas.plotPointDecInc(g, 250, -10, kEllipseLow, kEllipseUp, 0, true);
  Pixel p = EQGeometry::pixelOfDirection(canvas, 250, 50);
  EXPECT_TRUE(hasColourAt(img, int(p.x), int(p.y), kEllipseLow));
  p = EQGeometry::pixelOfDirection(canvas, 250, -10);
  EXPECT_TRUE(hasColourAt(img, int(p.x), int(p.y), kEllipseUp));
  // State 0, or a pixel one beyond the frame, draws nothing; state 3 keeps the context's
  // colour.
  const QImage before = img.copy();
  canvas.plotPointDecInc(g, 10, 10, 0, 0, true);
  canvas.plotPoint(g, 366, 199, true, 0, 1, true);
  g.end();
  EXPECT_EQ(img, before);
  g.begin(&img);
  g.setPen(QColor(1, 2, 3));
  canvas.plotPoint(g, 100, 300, true, 0, 3, true);
  g.end();
  EXPECT_TRUE(hasColourAt(img, 100, 300, QColor(1, 2, 3)));
}

TEST_F(EQCanvasTest, LineBetweenHemispheresIsSplitAtThePrimitiveCircle) {
  canvas.Point = false;  // lines only
  addPoint(90, 40, 1);   // lower hemisphere, east of the centre
  addPoint(0, -40, 1);   // upper hemisphere, north of the centre
  canvas.DataChanged();
  const QImage img = render();
  const Pixel p0 = EQGeometry::pixelOfDirection(canvas, 90, 40);
  const Pixel q0 = EQGeometry::pixelOfDirection(canvas, 0, -40);
  // Equal weights: the crossing lies on the circle half way between east and north.
  const double r = 175 / std::sqrt(2.0);
  const int cx = int(190 + r), cy = int(199 - r);
  // p0 to the crossing in the lower colour, the crossing to q0 in the upper colour.
  EXPECT_TRUE(colourNear(img, int(p0.x + cx) / 2, int(p0.y + cy) / 2, kLHLine));
  EXPECT_FALSE(colourNear(img, int(p0.x + cx) / 2, int(p0.y + cy) / 2, kUHLine));
  EXPECT_TRUE(colourNear(img, int(q0.x + cx) / 2, int(q0.y + cy) / 2, kUHLine));
  EXPECT_FALSE(colourNear(img, int(q0.x + cx) / 2, int(q0.y + cy) / 2, kLHLine));
  EXPECT_TRUE(colourNear(img, cx, cy, kLHLine, 2));
  EXPECT_TRUE(colourNear(img, cx, cy, kUHLine, 2));
  // The straight line between the two points is not drawn.
  const int mx = int(p0.x + q0.x) / 2, my = int(p0.y + q0.y) / 2;
  EXPECT_FALSE(colourNear(img, mx, my, kLHLine, 2));
  EXPECT_FALSE(colourNear(img, mx, my, kUHLine, 2));
}

TEST_F(EQCanvasTest, LinesSkipHiddenPointsAndStayInsideTheFrame) {
  canvas.Point = false;
  addPoint(90, 40, 1);
  addPoint(45, 80, 0);  // hidden: passed over
  addPoint(180, 40, 1);
  canvas.DataChanged();
  const QImage img = render();
  const Pixel a = EQGeometry::pixelOfDirection(canvas, 90, 40);
  const Pixel b = EQGeometry::pixelOfDirection(canvas, 180, 40);
  EXPECT_TRUE(colourNear(img, int(a.x + b.x) / 2, int(a.y + b.y) / 2, kLHLine));
  const Pixel hidden = EQGeometry::pixelOfDirection(canvas, 45, 80);
  EXPECT_FALSE(colourNear(img, int(hidden.x + a.x) / 2, int(hidden.y + a.y) / 2, kLHLine));
}

TEST_F(EQCanvasTest, RenderedNetWithPointsGreatCircleAndEllipse) {
  canvas.Lines = false;
  canvas.PlotPlanesStyle = 3;  // planes as whole great circles
  canvas.Graph_Title = "Specimen T1-3a";
  canvas.ViewLine = "Geographic coordinates";
  canvas.Y_Label = "N";
  canvas.X_Label = "E";
  addPoint(30, 45, 1);
  addPoint(200, -60, 2);
  addPoint(120, 20, 2);
  addPoint(300, -30, 1);
  addPoint(0, 75, 1, 0, -1);  // the pole of a plane striking east, dipping 15 south
  canvas.eqOn.DrawExtra = [this](QPainter& g) {
    canvas.drawEllipse(g, 250, 40, 15, 8, 30, kEllipseUp, kEllipseLow);
  };
  canvas.DataChanged();
  render();  // the screen paint measures the ascent, as before any copy
  const QImage picture = canvas.MakePicture();
  ASSERT_EQ(picture.size(), QSize(400, 436));
  EXPECT_EQ(picture.format(), QImage::Format_ARGB32);

  // Ground, disc, primitive circle and centre cross.
  EXPECT_TRUE(hasColourAt(picture, 3, 3, kBack));
  EXPECT_TRUE(hasColourAt(picture, 3, 430, kBack));
  EXPECT_TRUE(hasColourAt(picture, 230, 160, kCirc));
  EXPECT_TRUE(colourNear(picture, 364, 199, kTick));
  EXPECT_TRUE(colourNear(picture, 190, 23, kTick));
  EXPECT_TRUE(hasColourAt(picture, 190, 199, kTick));
  EXPECT_TRUE(hasColourAt(picture, 193, 199, kTick));

  // Points: their colours inside, the tick colour around (7 pixels across).
  struct Case {
    double dec, inc;
    QColor colour;
  } points[] = {{30, 45, kLHVis}, {200, -60, kUHSel}, {120, 20, kLHSel}, {300, -30, kUHVis}};
  for (const Case& c : points) {
    SCOPED_TRACE(testing::Message() << c.dec << "/" << c.inc);
    const Pixel p = EQGeometry::pixelOfDirection(canvas, c.dec, c.inc);
    EXPECT_TRUE(hasColourAt(picture, int(p.x), int(p.y), c.colour));
    EXPECT_TRUE(hasColourAt(picture, int(p.x) - 2, int(p.y) + 2, c.colour));
    EXPECT_TRUE(hasColourAt(picture, int(p.x) - 3, int(p.y) - 3, kTick));
    EXPECT_TRUE(hasColourAt(picture, int(p.x) + 3, int(p.y) + 1, kTick));
  }
  // The plane's pole draws no symbol; its great circle runs through 15 below south in the
  // lower colour and 15 above north in the upper colour, meeting the rim east and west.
  const Pixel pole = EQGeometry::pixelOfDirection(canvas, 0, 75);
  EXPECT_FALSE(colourNear(picture, int(pole.x), int(pole.y), kLHVis, 3));
  const Pixel south = EQGeometry::pixelOfDirection(canvas, 180, 15);
  const Pixel north = EQGeometry::pixelOfDirection(canvas, 0, -15);
  EXPECT_TRUE(colourNear(picture, int(south.x), int(south.y), kLHLine));
  EXPECT_TRUE(colourNear(picture, int(north.x), int(north.y), kUHLine));
  EXPECT_TRUE(colourNear(picture, 364, 199, kLHLine, 2));
  EXPECT_TRUE(colourNear(picture, 16, 199, kUHLine, 2));

  // The ellipse of 15 by 8 degrees about D 250, I 40: its points at the ends of both axes.
  double x, y, z;
  for (double bearing : {30.0, 120.0, 210.0, 300.0}) {
    SCOPED_TRACE(bearing);
    const double rho = (bearing == 30.0 || bearing == 210.0) ? 15 : 8;
    EQGeometry::ellipsePoint(250, 40, bearing, rho, x, y, z);
    const Pixel e = EQGeometry::pixelOfVector(canvas, x, y, z);
    EXPECT_TRUE(colourNear(picture, int(e.x), int(e.y), kEllipseLow, 1));
  }
  EXPECT_EQ(canvastest::countColour(picture, kEllipseUp), 0);  // wholly in the lower half

  // The legend: a lower-hemisphere visible square at the frame's left, under the net.
  EXPECT_TRUE(hasColourAt(picture, 15, 374 + 6, kLHVis));

  // For people to look at: the picture in the build tree.
  const QString dir = QCoreApplication::applicationDirPath() + "/canvas";
  QDir().mkpath(dir);
  ASSERT_TRUE(picture.save(dir + "/equal_area_net.png", "PNG"));
  QImage back(dir + "/equal_area_net.png");
  EXPECT_EQ(back.size(), picture.size());
}

TEST_F(EQCanvasTest, PictureSizeAndItsTextLines) {
  canvas.resize(300, 300);
  canvas.Graph_Title = "Site title";
  canvas.ViewLine = "Tilt-corrected coordinates";
  canvas.DataChanged();
  render(300, 300);
  EXPECT_EQ(canvas.MakePicture().size(), QSize(300, 336));
  // The same picture as SVG, where its texts can be read back.
  testsupport::TempDir tmp;
  QString error;
  const QString svg = QString::fromStdString((tmp / "plot.svg").string());
  ASSERT_TRUE(canvas.SavePicture(svg, error)) << error.toStdString();
  const std::string text = testsupport::readFile(tmp / "plot.svg");
  const std::string division = "Each Division is 10^" + std::to_string(canvas.Power);
  EXPECT_NE(text.find(division), std::string::npos);
  EXPECT_NE(text.find("Site title"), std::string::npos);
  EXPECT_NE(text.find("Tilt-corrected coordinates"), std::string::npos);
  // PNG and PDF, and a place that cannot be written.
  ASSERT_TRUE(canvas.SavePicture(QString::fromStdString((tmp / "plot.png").string()), error));
  EXPECT_EQ(QImage(QString::fromStdString((tmp / "plot.png").string())).size(), QSize(300, 336));
  ASSERT_TRUE(canvas.SavePicture(QString::fromStdString((tmp / "plot.pdf").string()), error));
  EXPECT_EQ(testsupport::readFile(tmp / "plot.pdf").substr(0, 5), "%PDF-");
  EXPECT_FALSE(
      canvas.SavePicture(QString::fromStdString((tmp / "no/such/dir/p.png").string()), error));
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(EQCanvasTest, PrintedPageLeavesRoomAndRestoresTheScreen) {
  canvas.DataChanged();
  render();
  const EQFrame screen = canvas;
  int extras = 0;
  EQFrame onPage;
  std::int64_t pageDpi = 0;
  canvas.eqOn.DrawExtra = [&](QPainter&) {
    ++extras;
    onPage = canvas;
    pageDpi = canvas.dpi;
  };
  QImage page(576, 756, QImage::Format_ARGB32);
  page.fill(Qt::white);
  {
    QPainter g(&page);
    EXPECT_TRUE(canvas.PrintPicture(g, 72, 2));
  }
  EXPECT_EQ(extras, 1);
  EXPECT_EQ(pageDpi, 72);
  // Ascent 12, height 15: the frame 15..541 by 17..596 (756 - 27 * 5 - 25), made circular.
  EXPECT_EQ(onPage.x_bottom, 15);
  EXPECT_EQ(onPage.x_top, 541);
  EXPECT_DOUBLE_EQ(onPage.scale, 263);
  EXPECT_EQ(onPage.y_top, 17 + 26);
  EXPECT_EQ(onPage.y_bottom, 596 - 26);
  // The screen plot is as before.
  EXPECT_EQ(canvas.x_bottom, screen.x_bottom);
  EXPECT_EQ(canvas.x_top, screen.x_top);
  EXPECT_EQ(canvas.y_top, screen.y_top);
  EXPECT_EQ(canvas.y_bottom, screen.y_bottom);
  EXPECT_DOUBLE_EQ(canvas.scale, screen.scale);
  EXPECT_EQ(canvas.dpi, 72);
  // The page shows the net's rim.
  EXPECT_TRUE(colourNear(page, 540, (onPage.y_top + onPage.y_bottom) / 2, kTick, 2));
}

TEST_F(EQCanvasTest, PrintsThroughThePrintPort) {
  addPoint(30, 45, 1);
  canvas.DataChanged();
  render();
  testsupport::TempDir tmp;
  PdfPrintPort port(QString::fromStdString((tmp / "plot.pdf").string()));
  setPrintPort(&port);
  QPrinter printer(QPrinter::HighResolution);
  const bool ready = thePrintPort().printDialog(printer, nullptr);
  setPrintPort(nullptr);
  ASSERT_TRUE(ready);
  std::int64_t pageDpi = 0, pageSymbol = 0;
  canvas.eqOn.DrawExtra = [&](QPainter&) {
    pageDpi = canvas.dpi;
    pageSymbol = canvas.SymbolSize;
  };
  {
    QPainter g(&printer);
    EXPECT_TRUE(canvas.PrintPicture(g, printer.resolution(), 1));
  }
  EXPECT_EQ(pageDpi, printer.resolution());
  EXPECT_EQ(pageSymbol, (7 - 1) * printer.resolution() / 144);  // sizes follow the printer
  EXPECT_EQ(testsupport::readFile(tmp / "plot.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(canvas.dpi, 72);
  EXPECT_DOUBLE_EQ(canvas.scale, 175);
}

TEST_F(EQCanvasTest, RimOfTheNetStaysDrawnWhenZoomedFar) {
  canvas.DataChanged();
  // Three tenfold zooms onto the east end of the primitive circle: a net 350000 pixels across.
  for (int i = 0; i < 3; ++i) {
    clock.now += 100;
    const int x = int(canvas.XS(1)), y = int(canvas.YS(0));
    canvas.Event_MouseDown(x - 20, y - 20, Qt::AltModifier);
    canvas.Event_MouseDrag(x + 20, y + 20);
    canvas.Event_MouseUp(x + 20, y + 20);
  }
  ASSERT_DOUBLE_EQ(canvas.scale, 175000);
  const QImage img = render();
  const int rimX = int(canvas.XS(1)), rowY = int(canvas.YS(0)) + 60;
  ASSERT_GT(rimX, 20);
  ASSERT_LT(rimX, 380);
  EXPECT_TRUE(colourNear(img, rimX - 1, rowY, kTick, 1));
  EXPECT_TRUE(hasColourAt(img, rimX - 20, rowY, kCirc));
  EXPECT_TRUE(hasColourAt(img, rimX + 20, rowY, kBack));
}

class DragCountingCanvas : public EQCanvas {
 public:
  int drags = 0;
  QSize lastPicture;

 protected:
  void startPictureDrag(const QImage& picture) override {
    ++drags;
    lastPicture = picture.size();
  }
};

TEST(EQCanvasDrag, PlotIsDraggedOutOnceTheMoveExceedsThreePixels) {
  FixedMetrics metrics;
  ManualClock clock;
  DragCountingCanvas canvas;
  canvas.resize(300, 300);
  canvas.Event_Open();
  EXPECT_TRUE(canvas.Event_MouseDown(50, 50, Qt::NoModifier));
  canvas.Event_MouseDrag(52, 51);
  EXPECT_EQ(canvas.drags, 0);
  canvas.Event_MouseDrag(52, 52);
  EXPECT_EQ(canvas.drags, 1);
  EXPECT_EQ(canvas.lastPicture, QSize(300, 336));
  // A zoom press never drags the plot out.
  canvas.Event_MouseDown(50, 50, Qt::AltModifier);
  canvas.Event_MouseDrag(80, 80);
  EXPECT_EQ(canvas.drags, 1);
}

class BeepCounter : public Prompter {
 public:
  BeepCounter() { setCanvasPrompter(this); }
  ~BeepCounter() override { setCanvasPrompter(nullptr); }
  void message(const std::string&) override {}
  void beep() override { ++beeps; }
  Answer ask(const std::string&, const std::string&, const std::string&,
             const std::string&) override {
    return Answer::Cancel;
  }
  Bedding askBedding(const std::string&, const std::string&) override { return {}; }
  int beeps = 0;
};

TEST_F(EQCanvasTest, DrawingEndsForEveryInput) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  BeepCounter beeps;
  canvas.DataChanged();
  QImage img(400, 400, QImage::Format_ARGB32);
  QPainter g(&img);
  canvas.drawArc(g, 0, 0.5, 2, 1, 0.03);  // reversed limits
  canvas.drawArc(g, 0, 0.5, 0, 1, 0);     // no step
  canvas.drawArc(g, 0, 0.5, -inf, inf, 0.03);
  EXPECT_EQ(beeps.beeps, 3);
  for (double a : {0.0, inf, nan, 1e300})
    canvas.drawEllipse(g, 10, 20, a, 5, 0, kEllipseUp, kEllipseLow);
  // Tick spacings of nothing, less than nothing or not a number.
  for (double spacing : {0.0, -30.0, nan, 1e-9}) {
    canvas.TickDecMajor = spacing;
    canvas.TickDecMinor = spacing;
    canvas.TickIncMajor = spacing;
    canvas.DrawPlot(g);
  }
  g.end();
  // Zoomed in as far as the canvas goes, the net still paints (its rim far outside).
  addPoint(30, 45, 1);
  canvas.PlotPlanesStyle = 3;
  addPoint(10, 10, 1, 0, -1);
  for (int i = 0; i < 6; ++i) {
    clock.now += 100;
    canvas.Event_MouseDown(190, 199, Qt::AltModifier);
    canvas.Event_MouseDrag(196, 205);
    canvas.Event_MouseUp(196, 205);
  }
  EXPECT_GT(canvas.scWidth, 1000000);
  EXPECT_LE(canvas.scWidth, ScrollGeometry::kMaxVirtualSize);
  EXPECT_FALSE(render().isNull());
  EXPECT_FALSE(canvas.MakePicture().isNull());
  // A canvas too small for the margins of its net paints and copies.
  canvas.resize(30, 30);
  canvas.unzoomed = true;
  const QImage tiny = render(30, 30);
  EXPECT_EQ(canvas.Power, 0);
  EXPECT_FALSE(canvas.MakePicture().isNull());
  // A zoom from a virtual area of no size.
  canvas.scWidth = 0;
  canvas.scHeight = 0;
  canvas.unzoomed = false;
  clock.now += 100;
  canvas.Event_MouseDown(0, 0, Qt::AltModifier);
  canvas.Event_MouseDrag(20, 20);
  canvas.Event_MouseUp(20, 20);
  EXPECT_GE(canvas.scWidth, 1);
  EXPECT_GE(canvas.scHeight, 1);
}

TEST_F(EQCanvasTest, NothingShownWithLinesOnDrawsOnlyTheNet) {
  addPoint(30, 45, 0);
  addPoint(200, -60, 0);
  canvas.DataChanged();
  const QImage net = render();
  const Pixel p = EQGeometry::pixelOfDirection(canvas, 30, 45);
  EXPECT_TRUE(hasColourAt(net, int(p.x), int(p.y), kCirc));
  EXPECT_EQ(canvastest::countColour(net, kLHLine), 0);
  EXPECT_EQ(canvastest::countColour(net, kUHLine), 0);
  EXPECT_TRUE(colourNear(net, 364, 199, kTick));
  // Arrays of unequal length are read only as far as the shortest.
  canvas.pt_vis.push_back(1);
  canvas.xd_Data.push_back(0.5);
  render();
}

TEST_F(EQCanvasTest, LabelsOfEveryThirdShownPoint) {
  canvas.Lines = false;
  canvas.drawLabel = 4;
  canvas.labelSize = 24;
  for (int i = 0; i < 5; ++i) addPoint(40 + 60 * i, 30, 1, 9, 0, "WW");  // shape 9: no symbol
  canvas.DataChanged();
  const QImage img = render();
  auto labelled = [&](int i) {
    const Pixel p = EQGeometry::pixelOfDirection(canvas, 40 + 60 * i, 30);
    // Shape 9 draws no symbol, so any lower-visible pixel near the point is the label's.
    for (int y = int(p.y) - 30; y < int(p.y) + 10; ++y)
      for (int x = int(p.x); x < int(p.x) + 40; ++x)
        if (hasColourAt(img, x, y, kLHVis)) return true;
    return false;
  };
  EXPECT_TRUE(labelled(0));
  EXPECT_FALSE(labelled(1));
  EXPECT_FALSE(labelled(2));
  EXPECT_TRUE(labelled(3));
  EXPECT_FALSE(labelled(4));
}

}  // namespace
