// The specimen's equal-area window: loading and reloading, frames, step states, the point
// controls (placement, hover, click), colours and sizes, and the axial-dipole marker.
#include "windows/specimen/SpecimenPlotTestSupport.h"

#include "app/MenuItems.h"
#include "canvas/CanvasTestSupport.h"
#include "plot/PointPlacement.h"
#include "plot/SpecimenPlotData.h"

#include <QComboBox>
#include <QLabel>

#include <cmath>

namespace plottest {
namespace {

using canvastest::colourNear;
using canvastest::hasColourAt;

class EQPlotWindowTest : public SpecimenPlotTest {
 protected:
  // The pixel of step k on the canvas.
  static QPoint pixelOf(const EQ_Plot_Window* w, std::int64_t k) {
    const EQCanvas* c = w->EQareaPlot();
    return QPoint(int(c->XS(c->xd_Data[std::size_t(k)])), int(c->YS(c->yd_Data[std::size_t(k)])));
  }
  static QColor labelColour(const SpecimenPlotWindow* w) {
    return w->IDtext()->palette().color(QPalette::WindowText);
  }
  // Every shown control lies centred on its point, as the point size places it.
  static void expectPlaced(const EQ_Plot_Window* w) {
    const EQCanvas* c = w->EQareaPlot();
    for (std::int64_t k = 1; k <= w->numPoints(); ++k) {
      SCOPED_TRACE(k);
      const QPoint p = pixelOf(w, k);
      const PointPlacement::Box b =
          PointPlacement::eqControl(p.x(), p.y(), c->x(), c->y(), c->StandardSymbolSize);
      EXPECT_EQ(box(w->pointControl(k), w),
                QRect(int(b.left), int(b.top), int(b.width), int(b.height)));
    }
  }
};

// The first load of BL9001-1: seven points (the origin step has none) in geographic
// coordinates, each control the step's own, the titles the list's and the specimen's; on the
// rendered net every step's pixel carries the shown lower-hemisphere colour.
TEST_F(EQPlotWindowTest, FirstLoadShowsTheStepsInGeographicCoordinates) {
  VELLACOR_REQUIRE_TESTDATA();
  SampleListWindow* list = openBL9();
  ASSERT_TRUE(list);
  EQ_Plot_Window* w = eqOf(list);
  ASSERT_TRUE(w);
  const Sample& s = list->thisSample();
  ASSERT_EQ(s.numSteps, 8);
  EXPECT_EQ(w->numPoints(), 7);
  ASSERT_EQ(w->pointControls().size(), 8u);
  EXPECT_FALSE(w->pointControls()[0]) << "element 0 stands for no step";
  EXPECT_EQ(w->EQareaPlot()->xd_Data.size(), 8u);
  for (std::int64_t k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    const PlotPointHere* p = w->pointControl(k);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Index, k);
    EXPECT_EQ(p->SumText.toStdString(), s.measure[std::size_t(k)]->id);
    EXPECT_EQ(p->SelectState, 1);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(w->EQareaPlot()->pt_vis[std::size_t(k)], 1);
  }
  EXPECT_EQ(w->PopupMenu2()->currentText(), "Geographic");
  EXPECT_EQ(w->EQareaPlot()->ViewLine, "Geographic coordinates");
  EXPECT_EQ(w->EQareaPlot()->Graph_Title, "BL9001-1");
  EXPECT_EQ(w->title(), list->title());
  EXPECT_FALSE(w->layoutPoint()->isVisible());
  expectPlaced(w);

  const QImage net = picture(w->EQareaPlot());
  keep(picture(w), "BL9001-1 equal area.png");
  const QColor lowerShown = toQColor(site->sitePrefs().LHVisColor);
  for (std::int64_t k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    // Every BL9001-1 step points steeply down: lower hemisphere, on the net's southern half.
    EXPECT_TRUE(w->EQareaPlot()->lowerHemData[std::size_t(k)]);
    // Points close together overlap: the colour lies within 2 pixels of the step's pixel.
    const QPoint p = pixelOf(w, k);
    EXPECT_TRUE(colourNear(net, p.x(), p.y(), lowerShown, 2));
    EXPECT_GT(p.y(), w->EQareaPlot()->YS(0));
  }
}

// A point size of the preferences is truncated toward zero for the canvas and its controls.
TEST_F(EQPlotWindowTest, ScreenPointSizeIsTruncated) {
  SampleListWindow* list = openMade({{"M1", specimen("M1", evenSteps(3))}});
  ASSERT_TRUE(list);
  site->sitePrefs().PointEQScreenSize = 7.9;
  EQ_Plot_Window* w = eqOf(list);
  EXPECT_EQ(w->EQareaPlot()->StandardSymbolSize, 7);
  EXPECT_EQ(w->pointControl(1)->size(), QSize(7, 7));
}

// A click asks the list for the other state: a shown step becomes selected (label red), a
// selected one shown again (black), in the list's row as in every plot. A hidden step's control
// takes no click.
TEST_F(EQPlotWindowTest, AClickSelectsTheStepEverywhere) {
  SampleListWindow* list = openMade({{"M1", specimen("M1", evenSteps(4))}});
  ASSERT_TRUE(list);
  EQ_Plot_Window* w = eqOf(list);
  Zij_Plot_Window* z = zijOf(list);
  PlotPointHere* p = w->pointControl(3);
  QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  EXPECT_EQ(on(list, 3), 2);
  EXPECT_TRUE(selected(list, 2));
  EXPECT_EQ(p->SelectState, 2);
  EXPECT_EQ(z->pointControl(5)->SelectState, 2);
  EXPECT_EQ(labelColour(w), QColor(255, 0, 0));
  QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  EXPECT_EQ(on(list, 3), 1);
  EXPECT_FALSE(selected(list, 2));
  EXPECT_EQ(labelColour(w), QColor(0, 0, 0));
  // Control makes no difference here.
  EXPECT_TRUE(p->Event_MouseDown(3, 3, Qt::ControlModifier));
  EXPECT_EQ(on(list, 3), 2);
}

// A change of state re-lays the plot only when the step joins it or leaves it (0 -> 1,
// 2 -> 0); between shown and selected only the control changes. A re-layout puts a moved
// control back over its point.
TEST_F(EQPlotWindowTest, OnlyShowingOrHidingAStepReLaysThePlot) {
  SampleListWindow* list = openMade({{"M1", specimen("M1", evenSteps(4))}});
  ASSERT_TRUE(list);
  EQ_Plot_Window* w = eqOf(list);
  struct Case {
    const char* rule;
    long long from, to;
    bool relaid;
    bool visible;
  } cases[] = {{"shown to selected: repaint only", 1, 2, false, true},
               {"selected to hidden: re-laid", 2, 0, true, false},
               {"hidden stays hidden: nothing", 0, 0, false, false},
               {"hidden to shown: re-laid", 0, 1, true, true},
               {"shown to shown: nothing", 1, 1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    ASSERT_EQ(on(list, 2), c.from);
    PlotPointHere* p = w->pointControl(2);
    p->move(1, 1);
    list->changeState(2, c.to);
    EXPECT_EQ(p->pos() != QPoint(1, 1), c.relaid);
    EXPECT_EQ(p->SelectState, c.to);
    EXPECT_EQ(w->EQareaPlot()->pt_vis[2], c.to);
    EXPECT_EQ(p->isVisibleTo(w->EQareaPlot()), c.visible);
  }
  // The origin step's number (5) and any beyond are not the window's.
  w->changeStepSel(5, 0);
  w->changeStepSel(9, 0);
  EXPECT_EQ(w->EQareaPlot()->pt_vis.size(), 5u);
}

// Hovering a point names its step, red when selected and black when shown; leaving empties
// the label. A hidden control changes nothing.
TEST_F(EQPlotWindowTest, HoverNamesTheStep) {
  SampleListWindow* list = openMade({{"M1", specimen("M1", evenSteps(3))}});
  ASSERT_TRUE(list);
  EQ_Plot_Window* w = eqOf(list);
  list->changeState(2, 2);
  list->changeState(3, 0);
  // The identifier as the step holds it, its blanks included.
  struct Case {
    std::int64_t k;
    const char* text;
    QColor colour;
    std::int64_t state;
  } cases[] = {{1, "TT 10 ", QColor(0, 0, 0), 3}, {2, "TT 20 ", QColor(255, 0, 0), 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    PlotPointHere* p = w->pointControl(c.k);
    p->Event_MouseEnter();
    EXPECT_EQ(w->IDtext()->text(), c.text);
    EXPECT_EQ(labelColour(w), c.colour);
    EXPECT_EQ(p->SelectState, c.state);
    p->Event_MouseExit();
    EXPECT_EQ(w->IDtext()->text(), "");
    EXPECT_EQ(labelColour(w), QColor(0, 0, 0));
  }
  w->IDtext()->setText("kept");
  w->pointControl(3)->Event_MouseEnter();
  EXPECT_EQ(w->IDtext()->text(), "kept");
}

// The frame pop-up reloads the directions in that frame and lays the plot out anew: the
// caption follows, and so do the controls' colours by hemisphere.
TEST_F(EQPlotWindowTest, FramesMoveThePointsAndTheirHemisphereColours) {
  SampleListWindow* list = openMade({{"M1", specimen("M1", evenSteps(2))}});
  ASSERT_TRUE(list);
  EQ_Plot_Window* w = eqOf(list);
  // Step 1 up in tilt-corrected coordinates, down in the others.
  list->thisSample().measure[1]->strInc = -40;
  const VellPrefs& prefs = site->sitePrefs();
  EXPECT_EQ(w->pointControl(1)->ColorVisible, toQColor(prefs.LHVisColor));
  struct Case {
    int row;
    const char* caption;
    bool lower;
  } cases[] = {{1, "Tilt-corrected coordinates", false},
               {2, "Sample's core coordinates", true},
               {0, "Geographic coordinates", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    w->PopupMenu2()->setCurrentIndex(c.row);
    EXPECT_EQ(w->EQareaPlot()->ViewLine, c.caption);
    EXPECT_EQ(w->EQareaPlot()->lowerHemData[1], c.lower);
    EXPECT_EQ(w->pointControl(1)->ColorVisible,
              toQColor(c.lower ? prefs.LHVisColor : prefs.UHVisColor));
    EXPECT_EQ(w->pointControl(1)->ColorSelected,
              toQColor(c.lower ? prefs.LHSelColor : prefs.UHSelColor));
    expectPlaced(w);
  }
}

// A reload keeps the controls of the steps both specimens have (the same objects), closes
// the surplus ones and makes only the missing ones, numbered by their steps.
TEST_F(EQPlotWindowTest, AReloadKeepsMakesAndClosesControls) {
  SampleListWindow* list =
      openMade({{"L12", specimen("L12", evenSteps(12))}, {"L8", specimen("L8", evenSteps(8))}});
  ASSERT_TRUE(list);
  bindListMoves(list);
  EQ_Plot_Window* w = eqOf(list);
  ASSERT_EQ(w->numPoints(), 12);
  std::vector<QPointer<PlotPointHere>> before(w->pointControls().begin(), w->pointControls().end());
  w->_SampleNextSample_Action();
  ASSERT_EQ(list->thisSample().fullname, "L8");
  EXPECT_EQ(w->numPoints(), 8);
  ASSERT_EQ(w->pointControls().size(), 9u);
  for (std::size_t k = 1; k <= 8; ++k) EXPECT_EQ(w->pointControls()[k], before[k]) << k;
  for (std::size_t k = 9; k <= 12; ++k) EXPECT_TRUE(before[k].isNull()) << k;
  EXPECT_EQ(w->EQareaPlot()->xd_Data.size(), 9u);

  w->_SampleNextSample_Action();
  ASSERT_EQ(list->thisSample().fullname, "L12");
  ASSERT_EQ(w->numPoints(), 12);
  for (std::size_t k = 1; k <= 8; ++k) EXPECT_EQ(w->pointControls()[k], before[k]) << k;
  for (std::int64_t k = 9; k <= 12; ++k) {
    EXPECT_EQ(w->pointControl(k)->Index, k);
    EXPECT_TRUE(w->pointControl(k)->isVisible());
  }
  expectPlaced(w);
}

// Next Sample keeps the frame the user chose: the next specimen shows in core coordinates.
TEST_F(EQPlotWindowTest, TheChosenFrameSurvivesNextSample) {
  SampleListWindow* list =
      openMade({{"A", specimen("A", evenSteps(3))}, {"B", specimen("B", evenSteps(5))}});
  ASSERT_TRUE(list);
  bindListMoves(list);
  EQ_Plot_Window* w = eqOf(list);
  w->PopupMenu2()->setCurrentIndex(2);
  w->_SampleNextSample_Action();
  EXPECT_EQ(list->thisSample().fullname, "B");
  EXPECT_EQ(w->PopupMenu2()->currentText(), "Core");
  EXPECT_EQ(w->EQareaPlot()->ViewLine, "Sample's core coordinates");
  EXPECT_EQ(w->EQareaPlot()->Graph_Title, "B");
  EXPECT_EQ(w->numPoints(), 5);
}

// New preferences: a changed point size re-lays and resizes every control at once (9 by 9,
// corner 4 pixels off); an unchanged one leaves the controls where they are. New colours
// reach the canvas at once.
TEST_F(EQPlotWindowTest, ResetColorsFollowsThePointSize) {
  SampleListWindow* list = openMade({{"M1", specimen("M1", evenSteps(3))}});
  ASSERT_TRUE(list);
  EQ_Plot_Window* w = eqOf(list);
  VellPrefs& prefs = site->sitePrefs();
  PlotPointHere* p = w->pointControl(2);
  p->move(1, 1);
  prefs.UHVisColor = RGBColor(1, 2, 3);
  w->resetColors();
  EXPECT_EQ(p->pos(), QPoint(1, 1)) << "same point size: nothing moves";
  EXPECT_EQ(w->EQareaPlot()->ColorUHVis, QColor(1, 2, 3));

  prefs.PointEQScreenSize = 9;
  w->resetColors();
  EXPECT_EQ(w->EQareaPlot()->StandardSymbolSize, 9);
  for (std::int64_t k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const QPoint at = pixelOf(w, k) + w->EQareaPlot()->pos();
    EXPECT_EQ(box(w->pointControl(k), w), QRect(at - QPoint(4, 4), QSize(9, 9)));
  }
}

// The dipole marker at the site's latitude: declination 0 and tan I = 2 tan(latitude), filled
// with the lower-hemisphere colour when it points down and the upper one otherwise.
TEST_F(EQPlotWindowTest, TheAxialDipoleMarkerFollowsTheLatitude) {
  VELLACOR_REQUIRE_TESTDATA();
  SampleListWindow* list = openBL9();
  ASSERT_TRUE(list);
  EQ_Plot_Window* w = eqOf(list);
  VellPrefs& prefs = site->sitePrefs();
  prefs.PDFsymbol = 0;  // a filled square, so that its centre shows its fill
  prefs.PDFlhcolor = RGBColor(10, 200, 30);
  prefs.PDFuhcolor = RGBColor(200, 10, 150);
  w->resetColors();
  EXPECT_EQ(site->site().latitude, 45);
  ASSERT_TRUE(w->_PDF_Action());
  ASSERT_TRUE(w->pdfshown);
  struct Case {
    double latitude;
    double inc;
    QColor fill;
  } cases[] = {{45, 63.43, QColor(10, 200, 30)},
               {-30, -49.11, QColor(200, 10, 150)},
               {0, 0, QColor(200, 10, 150)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latitude);
    site->site().latitude = c.latitude;
    const QImage net = picture(w->EQareaPlot());
    const myVector& marker = w->EQareaPlot()->PDFvector;
    EXPECT_NEAR(marker.inclination(), c.inc, 0.01);
    EXPECT_NEAR(std::fmod(marker.declination() + 360, 360), 0, 1e-6);
    const EQCanvas* e = w->EQareaPlot();
    const int x = int(e->XS(EQCanvas::decinc2EQx(0, c.inc)));
    const int y = int(e->YS(-EQCanvas::decinc2EQY(0, c.inc)));
    EXPECT_TRUE(hasColourAt(net, x, y, c.fill)) << x << "," << y;
    if (c.latitude == 45) keep(picture(w), "BL9001-1 dipole at 45.png");
  }
}

// A site whose latitude goes missing while the marker is shown draws no marker: the net is
// the one drawn without it.
TEST_F(EQPlotWindowTest, AMissingLatitudeDrawsNoMarker) {
  VELLACOR_REQUIRE_TESTDATA();
  SampleListWindow* list = openBL9();
  ASSERT_TRUE(list);
  EQ_Plot_Window* w = eqOf(list);
  site->sitePrefs().PDFsymbol = 0;
  site->sitePrefs().PDFlhcolor = RGBColor(10, 200, 30);
  w->resetColors();
  const QImage without = picture(w->EQareaPlot());
  w->_PDF_Action();
  const QImage with = picture(w->EQareaPlot());
  EXPECT_NE(with, without);
  EXPECT_GT(canvastest::countColour(with, QColor(10, 200, 30)), 0);
  site->site().latitude = -999;
  EXPECT_EQ(picture(w->EQareaPlot()), without);
  // A copy draws none either.
  const QImage copy = w->EQareaPlot()->MakePicture();
  EXPECT_EQ(canvastest::countColour(copy, QColor(10, 200, 30)), 0);
}

}  // namespace
}  // namespace plottest
