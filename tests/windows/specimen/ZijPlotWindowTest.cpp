// The specimen's orthogonal window: loading and reloading, projections and frames, step
// states, the pairs of point controls (placement, hover, click), colours, and the zoom-cursor
// poll of both plot windows.
#include "windows/specimen/SpecimenPlotTestSupport.h"

#include "app/AppResources.h"
#include "canvas/CanvasTestSupport.h"
#include "plot/PointPlacement.h"
#include "plot/ZijProjection.h"
#include "support/ModifierKeysFake.h"

#include <QComboBox>
#include <QLabel>
#include <QTimer>

namespace plottest {
namespace {

using canvastest::hasColourAt;

class ZijPlotWindowTest : public SpecimenPlotTest {
 protected:
  static QString division(const Zij_Plot_Window* w) {
    return "Division is 10^" + QString::number(w->ZijderPlot()->Power);
  }
  static QColor labelColour(const SpecimenPlotWindow* w) {
    return w->IDtext()->palette().color(QPalette::WindowText);
  }
  // Both controls of every step lie 3 pixels up and left of their points.
  static void expectPlaced(const Zij_Plot_Window* w) {
    const ZijCanvas* c = w->ZijderPlot();
    for (std::int64_t i = 1; i <= w->numPoints(); ++i) {
      SCOPED_TRACE(i);
      const auto k = std::size_t(i);
      const QPoint incl(int(c->XS(c->xi_Data[k])), int(c->YS(c->yi_Data[k])));
      const QPoint decl(int(c->XS(c->xd_Data[k])), int(c->YS(c->yd_Data[k])));
      EXPECT_EQ(box(w->pointControl(2 * i - 1), w),
                QRect(incl + c->pos() - QPoint(3, 3), QSize(7, 7)));
      EXPECT_EQ(box(w->pointControl(2 * i), w), QRect(decl + c->pos() - QPoint(3, 3), QSize(7, 7)));
    }
  }
};

// The first load of BL9001-1: eight steps, the origin included, two controls each; the N-S
// projection of the geographic components although the canvas opens in E-W; the label tells
// the division's power. On the rendered plot every step's two points carry their colours.
TEST_F(ZijPlotWindowTest, FirstLoadShowsTheNorthSouthProjection) {
  VELLACOR_REQUIRE_TESTDATA();
  SampleListWindow* list = openBL9();
  ASSERT_TRUE(list);
  Zij_Plot_Window* w = zijOf(list);
  ASSERT_TRUE(w);
  const Sample& s = list->thisSample();
  EXPECT_EQ(w->numPoints(), 8);
  ASSERT_EQ(w->pointControls().size(), 17u);
  EXPECT_FALSE(w->pointControls()[0]);
  for (std::int64_t k = 1; k <= 16; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(w->pointControl(k));
    EXPECT_EQ(w->pointControl(k)->Index, k);
    EXPECT_EQ(w->pointControl(k)->SumText.toStdString(), s.measure[std::size_t((k + 1) / 2)]->id);
  }
  const ZijCanvas* c = w->ZijderPlot();
  EXPECT_EQ(w->PopupMenu1()->currentText(), "N-S Orthographic");
  EXPECT_EQ(w->PopupMenu2()->currentText(), "Geographic");
  EXPECT_EQ(c->zijform, ZijProjection::kOrthoNS);
  EXPECT_EQ(c->ViewLine, "Geographic coordinates");
  EXPECT_EQ(c->Graph_Title, "BL9001-1");
  EXPECT_EQ(w->title(), list->title());
  EXPECT_EQ(w->IDtext()->text(), division(w));
  for (std::int64_t i = 1; i <= 8; ++i)
    EXPECT_DOUBLE_EQ(c->X_data[std::size_t(i)], s.measure[std::size_t(i)]->GeoNorth()) << i;
  expectPlaced(w);

  const QImage plot = picture(w->ZijderPlot());
  keep(picture(w), "BL9001-1 orthogonal.png");
  const VellPrefs& prefs = site->sitePrefs();
  for (std::int64_t i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    const auto k = std::size_t(i);
    EXPECT_TRUE(hasColourAt(plot, int(c->XS(c->xd_Data[k])), int(c->YS(c->yd_Data[k])),
                            toQColor(prefs.OrthoDeclVisColor)));
    EXPECT_TRUE(hasColourAt(plot, int(c->XS(c->xi_Data[k])), int(c->YS(c->yi_Data[k])),
                            toQColor(prefs.OrthoInclVisColor)));
  }
}

// Hovering one point of a step lights both and names the step (red when selected); leaving
// puts both back and shows the division's power again.
TEST_F(ZijPlotWindowTest, HoverLightsBothPointsOfTheStep) {
  SampleListWindow* list = openMade({{"M1", specimen("M1", evenSteps(4))}});
  ASSERT_TRUE(list);
  Zij_Plot_Window* w = zijOf(list);
  list->changeState(2, 2);
  struct Case {
    std::int64_t hovered, partner;
    const char* text;
    QColor colour;
    std::int64_t lit;
  } cases[] = {{6, 5, "TT 30 ", QColor(0, 0, 0), 3},
               {1, 2, "TT 10 ", QColor(0, 0, 0), 3},
               {4, 3, "TT 20 ", QColor(255, 0, 0), 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hovered);
    PlotPointHere* p = w->pointControl(c.hovered);
    PlotPointHere* partner = w->pointControl(c.partner);
    p->Event_MouseEnter();
    EXPECT_EQ(w->IDtext()->text(), c.text);
    EXPECT_EQ(labelColour(w), c.colour);
    EXPECT_EQ(p->SelectState, c.lit);
    EXPECT_EQ(partner->SelectState, c.lit);
    p->Event_MouseExit();
    EXPECT_EQ(p->SelectState, c.lit - 2);
    EXPECT_EQ(partner->SelectState, c.lit - 2);
    EXPECT_EQ(w->IDtext()->text(), division(w));
    EXPECT_EQ(labelColour(w), QColor(0, 0, 0));
  }
}

// A control whose step lies beyond the canvas's steps says so and changes nothing.
TEST_F(ZijPlotWindowTest, HoverBeyondTheStepsIsReported) {
  SampleListWindow* list = openMade({{"M1", specimen("M1", evenSteps(2))}});
  ASSERT_TRUE(list);
  Zij_Plot_Window* w = zijOf(list);
  w->ZijderPlot()->pt_vis.resize(2);  // steps up to 1 only
  w->IDtext()->setText("kept");
  w->pointControl(5)->Event_MouseEnter();
  ASSERT_FALSE(events.messages.empty());
  EXPECT_EQ(events.messages.back(), "Whoops.  Index 5 for exceeds bounds 1");
  EXPECT_EQ(w->IDtext()->text(), "kept");
  EXPECT_EQ(w->pointControl(6)->SelectState, 1) << "no partner highlight";
}

// A click: Control hides the step everywhere; otherwise shown becomes selected (red) and
// selected shown (black); a click on a hidden step is not taken.
TEST_F(ZijPlotWindowTest, ClicksAskTheListForTheState) {
  SampleListWindow* list = openMade({{"M1", specimen("M1", evenSteps(4))}});
  ASSERT_TRUE(list);
  Zij_Plot_Window* w = zijOf(list);
  EQ_Plot_Window* e = eqOf(list);
  struct Case {
    const char* rule;
    std::int64_t control;
    Qt::KeyboardModifiers keys;
    bool taken;
    long long state;
    QColor colour;
  } cases[] = {
      {"shown: selected", 3, Qt::NoModifier, true, 2, QColor(255, 0, 0)},
      {"selected: shown", 4, Qt::NoModifier, true, 1, QColor(0, 0, 0)},
      {"Control: hidden", 3, Qt::ControlModifier, true, 0, QColor(0, 0, 0)},
      {"hidden: not taken", 4, Qt::NoModifier, false, 0, QColor(0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(w->pointControl(c.control)->Event_MouseDown(3, 3, c.keys), c.taken);
    EXPECT_EQ(on(list, 2), c.state);
    EXPECT_EQ(w->pointControl(3)->SelectState, c.state);
    EXPECT_EQ(w->pointControl(4)->SelectState, c.state);
    EXPECT_EQ(e->pointControl(2)->SelectState, c.state);
    EXPECT_EQ(labelColour(w), c.colour);
  }
  // The mouse itself, with Control held.
  QTest::mouseClick(w->pointControl(1), Qt::LeftButton, Qt::ControlModifier, QPoint(3, 3));
  EXPECT_EQ(on(list, 1), 0);
  EXPECT_FALSE(w->pointControl(1)->isVisibleTo(w->ZijderPlot()));
}

// A change of state re-projects only when the step joins or leaves the plot; a re-layout
// writes the division's power into the label.
TEST_F(ZijPlotWindowTest, OnlyShowingOrHidingAStepReProjects) {
  SampleListWindow* list = openMade({{"M1", specimen("M1", evenSteps(4))}});
  ASSERT_TRUE(list);
  Zij_Plot_Window* w = zijOf(list);
  struct Case {
    const char* rule;
    long long to;
    bool relaid;
  } cases[] = {{"shown to selected", 2, false},
               {"selected to hidden", 0, true},
               {"hidden to hidden", 0, false},
               {"hidden to shown", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    w->IDtext()->setText("untouched");
    list->changeState(3, c.to);
    EXPECT_EQ(w->IDtext()->text() != "untouched", c.relaid);
    EXPECT_EQ(w->ZijderPlot()->pt_vis[3], c.to);
    for (std::int64_t k : {5, 6}) {
      EXPECT_EQ(w->pointControl(k)->SelectState, c.to);
      EXPECT_EQ(w->pointControl(k)->isVisibleTo(w->ZijderPlot()), c.to != 0);
    }
  }
}

// The projection and the frame are independent; each keeps the other.
TEST_F(ZijPlotWindowTest, ProjectionAndFrameKeepEachOther) {
  SampleListWindow* list = openMade({{"M1", specimen("M1", evenSteps(4))}});
  ASSERT_TRUE(list);
  Zij_Plot_Window* w = zijOf(list);
  ZijCanvas* c = w->ZijderPlot();
  w->PopupMenu1()->setCurrentIndex(2);
  EXPECT_EQ(c->zijform, ZijProjection::kHyper);
  w->PopupMenu2()->setCurrentIndex(2);
  EXPECT_EQ(c->zijform, ZijProjection::kHyper);
  EXPECT_EQ(c->ViewLine, "Sample's core coordinates");
  w->PopupMenu1()->setCurrentIndex(1);
  EXPECT_EQ(c->zijform, ZijProjection::kOrthoEW);
  EXPECT_EQ(c->ViewLine, "Sample's core coordinates");
  expectPlaced(w);
}

// A reload at "N-S Orthographic" and "Geographic" projects the new components, not the old
// ones; a reload at "Hyperbolic" and "Core" keeps both (Next Sample).
TEST_F(ZijPlotWindowTest, ReloadsProjectTheNewDataInTheChosenForm) {
  SampleListWindow* list = openMade(
      {{"A", specimen("A", evenSteps(3))},
       {"B",
        specimen("B",
                 {{"NRM", 200, -10}, {"AF 5", 150, 30}, {"AF 10", 100, 50}, {"AF 20", 60, 70}})}});
  ASSERT_TRUE(list);
  bindListMoves(list);
  Zij_Plot_Window* w = zijOf(list);
  ZijCanvas* c = w->ZijderPlot();
  w->_SampleNextSample_Action();
  ASSERT_EQ(list->thisSample().fullname, "B");
  ZijProjection::Points expected;
  ZijProjection::project(ZijProjection::kOrthoNS, c->X_data, c->Y_data, c->Z_data, expected);
  EXPECT_EQ(c->xd_Data, expected.xd_Data);
  EXPECT_EQ(c->yi_Data, expected.yi_Data);
  EXPECT_DOUBLE_EQ(c->X_data[1], list->thisSample().measure[1]->GeoNorth());
  EXPECT_EQ(w->numPoints(), 5);
  EXPECT_EQ(w->pointControls().size(), 11u);
  expectPlaced(w);

  w->PopupMenu1()->setCurrentIndex(2);
  w->PopupMenu2()->setCurrentIndex(2);
  w->_SampleNextSample_Action();
  ASSERT_EQ(list->thisSample().fullname, "A");
  EXPECT_EQ(w->PopupMenu1()->currentText(), "Hyperbolic");
  EXPECT_EQ(w->PopupMenu2()->currentText(), "Core");
  EXPECT_EQ(c->zijform, ZijProjection::kHyper);
  EXPECT_EQ(c->ViewLine, "Sample's core coordinates");
  EXPECT_DOUBLE_EQ(c->X_data[1], list->thisSample().measure[1]->coreNorth());
  ZijProjection::Points hyperbolic;
  ZijProjection::project(ZijProjection::kHyper, c->X_data, c->Y_data, c->Z_data, hyperbolic);
  EXPECT_EQ(c->xi_Data, hyperbolic.xi_Data);
  EXPECT_EQ(w->numPoints(), 4);
  expectPlaced(w);
}

// New preferences recolour both controls of every step (the highlight the desktop's), before
// any repaint; the four-colour form changes only the point colours.
TEST_F(ZijPlotWindowTest, ResetColorsRecoloursEveryPair) {
  SampleListWindow* list = openMade({{"M1", specimen("M1", evenSteps(2))}});
  ASSERT_TRUE(list);
  Zij_Plot_Window* w = zijOf(list);
  VellPrefs& prefs = site->sitePrefs();
  prefs.OrthoInclVisColor = RGBColor(1, 0, 0);
  prefs.OrthoInclSelColor = RGBColor(2, 0, 0);
  prefs.OrthoDeclVisColor = RGBColor(3, 0, 0);
  prefs.OrthoDeclSelColor = RGBColor(4, 0, 0);
  prefs.OrthoScreenPointSize = 5.5;
  w->resetColors();
  EXPECT_EQ(w->ZijderPlot()->StandardSymbolSize, 5.5) << "copied unchanged";
  for (std::int64_t i = 1; i <= w->numPoints(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w->pointControl(2 * i - 1)->ColorVisible, QColor(1, 0, 0));
    EXPECT_EQ(w->pointControl(2 * i - 1)->ColorSelected, QColor(2, 0, 0));
    EXPECT_EQ(w->pointControl(2 * i)->ColorVisible, QColor(3, 0, 0));
    EXPECT_EQ(w->pointControl(2 * i)->ColorSelected, QColor(4, 0, 0));
    EXPECT_EQ(w->pointControl(2 * i)->ColorHilite,
              QApplication::palette().color(QPalette::Highlight));
    EXPECT_EQ(w->pointControl(2 * i)->size(), QSize(7, 7)) << "the point size moves no control";
  }
  w->resetColors(QColor(9, 9, 1), QColor(9, 9, 2), QColor(9, 9, 3), QColor(9, 9, 4));
  EXPECT_EQ(w->ZijderPlot()->ColorDeclSelect, QColor(9, 9, 4));
  EXPECT_EQ(w->pointControl(1)->ColorVisible, QColor(9, 9, 1));
  EXPECT_EQ(w->ZijderPlot()->StandardSymbolSize, 5.5);
  EXPECT_EQ(w->ZijderPlot()->ColorFill, toQColor(prefs.ZijBackColor));
}

// The zoom-cursor poll: the magnifying glass while the canvas's zoom key is held, the plain
// pointer otherwise, in both windows; Option is Alt, Command is Ctrl.
TEST_F(ZijPlotWindowTest, TheZoomKeyShowsTheMagnifyingGlass) {
  SampleListWindow* list = openMade({{"M1", specimen("M1", evenSteps(2))}});
  ASSERT_TRUE(list);
  ModifierKeysFake keys;
  setModifierKeys(&keys);
  struct Case {
    const char* zoomKey;
    Qt::KeyboardModifiers held;
    bool glass;
  } cases[] = {{"Option", Qt::AltModifier, true},      {"Option", Qt::ShiftModifier, false},
               {"Option", Qt::ControlModifier, false}, {"option", Qt::AltModifier, true},
               {"Shift", Qt::ShiftModifier, true},     {"Command", Qt::ControlModifier, true},
               {"Command", Qt::NoModifier, false}};
  for (SpecimenPlotWindow* w : {static_cast<SpecimenPlotWindow*>(zijOf(list)),
                                static_cast<SpecimenPlotWindow*>(eqOf(list))}) {
    ScrollableCanvas* canvas = w->findChild<ScrollableCanvas*>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->ZoomKey, "Option");
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.zoomKey) + " " + std::to_string(int(c.held)));
      canvas->ZoomKey = c.zoomKey;
      keys.held = c.held;
      w->Timer1_Action();
      EXPECT_EQ(canvas->cursor().shape(),
                c.glass ? AppResources::MagGlasscursor().shape() : Qt::ArrowCursor);
      EXPECT_EQ(canvas->cursor().pixmap().cacheKey() ==
                    AppResources::MagGlasscursor().pixmap().cacheKey(),
                c.glass);
    }
  }
  setModifierKeys(nullptr);
}

// The orthogonal window polls every 50 ms while active only; the equal-area one every second,
// whatever its state.
TEST_F(ZijPlotWindowTest, PollsRunAsTheWindowsAsk) {
  SampleListWindow* list = openMade({{"M1", specimen("M1", evenSteps(2))}});
  ASSERT_TRUE(list);
  Zij_Plot_Window* z = zijOf(list);
  EQ_Plot_Window* e = eqOf(list);
  EXPECT_EQ(z->Timer1()->interval(), 50);
  EXPECT_EQ(e->Timer1()->interval(), 1000);
  EXPECT_TRUE(e->Timer1()->isActive());
  z->Event_Deactivate();
  EXPECT_FALSE(z->Timer1()->isActive());
  z->Event_Activate();
  EXPECT_TRUE(z->Timer1()->isActive());
}

}  // namespace
}  // namespace plottest
