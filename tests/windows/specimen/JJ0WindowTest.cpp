// The intensity-decay window: its opening and layout, the splitters, loading a specimen into
// its panes and overlays, the site's colours, the readout of J0, step states from the list,
// opening it from the list and closing it.

#include "windows/specimen/SampleListTestSupport.h"

#include "support/VectorHelpers.h"

#include "app/MenuItems.h"
#include "canvas/CanvasScrollBar.h"
#include "canvas/CanvasTestSupport.h"
#include "canvas/J0Canvas.h"
#include "core/NumberText.h"
#include "windows/specimen/JJ0StepOverlay.h"
#include "windows/specimen/JJ0Window.h"
#include "windows/specimen/SplitterBar.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <cmath>
#include <map>

namespace specimentest {
namespace {

using canvastest::countColour;
using testsupport::vec;

struct Geometry {
  int top, height;
  bool operator==(const Geometry&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Geometry& g) {
  return os << g.top << "/" << g.height;
}
Geometry geometryOf(const QWidget* w) {
  return {w->y(), w->height()};
}

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
 public:
  std::map<const QObject*, int> paints;
  void watch(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints[watched];
    return false;
  }
};

class JJ0WindowTest : public SampleListTest {
 protected:
  void SetUp() override {
    SampleListTest::SetUp();
    JJ0Window::registerFactory();
  }

  // A site of one specimen of count steps; its list window.
  SampleListWindow* openSpecimen(int count, const std::string& folder = "Site",
                                 const std::string& name = "S1") {
    site = open(citSite(folder, {{name, citSpecimen(name, errors(count))}}));
    SampleListWindow* list = SampleListTest::openSpecimen(site, QString::fromStdString(name));
    EXPECT_TRUE(list);
    return list;
  }
  static JJ0Window* jj0Of(SampleListWindow* list) {
    return static_cast<JJ0Window*>(list->JJ0Wind());
  }
  // The list's specimen read again from a file of count steps, and its windows told.
  void reloadWith(SampleListWindow* list, int count) {
    testsupport::writeFile(list->sampleFile(), citSpecimen("S1", errors(count)));
    ASSERT_TRUE(list->LoadSampleFromFile(toQString(list->sampleFile()), site));
    list->updateDependentWindows();
  }
  // Puts one step's geographic direction and moment into the specimen.
  static void setStep(SampleListWindow* list, int k, const std::string& id, double dec, double inc,
                      double moment) {
    demagStep& s = *list->thisSample().measure[static_cast<std::size_t>(k)];
    s.id = id;
    s.geoDec = dec;
    s.geoInc = inc;
    s.moment = moment;
  }
  // Resizes the window so that its content (what the layout counts as the window) has height
  // h.
  static void setContentHeight(JJ0Window* j, int h) {
    j->resize(j->width(), j->height() - j->content()->height() + h);
    ASSERT_EQ(j->content()->height(), h);
  }
  // A count of components along the geographic axes, which every reload keeps.
  static void giveComponents(JJ0Window* j, int count) {
    j->numComponents = count;
    j->comp1 = j->comp1source = vec(1, 0, 0);
    j->comp2 = j->comp2source = vec(0, 1, 0);
    j->comp3 = j->comp3source = vec(0, 0, 1);
    j->comp1Geo = j->comp2Geo = j->comp3Geo = true;
  }
  // Shows the panes and splitters of a count of components with the component flow's shares
  // and lays them out, as the Components button will.
  static void useComponents(JJ0Window* j, int count) {
    giveComponents(j, count);
    j->Separator1Percent = count == 0 ? 0 : count == 1 ? 0.5 : 2.0 / 3;
    j->Separator2Percent = count >= 2 ? 1.0 / 3 : 0;
    j->Separator1()->setVisible(count >= 1);
    j->JJ0Panel1()->setVisible(count >= 1);
    j->Separator2()->setVisible(count >= 2);
    j->JJ0Panel2()->setVisible(count >= 2);
    j->RescalePanes();
  }
  // Counts the re-frames of every pane (each DataChanged and every recompute ends in one).
  void countReframes(JJ0Window* j) {
    J0Canvas* panes[] = {j->JJ0Plot(), j->JJ0Panel1(), j->JJ0Panel2()};
    for (int k = 0; k < 3; ++k) {
      std::function<void()> inner = panes[k]->plotOn.Resize;
      panes[k]->plotOn.Resize = [this, k, inner] {
        ++reframes[k];
        inner();
      };
    }
  }

  SiteWindow* site = nullptr;
  int reframes[3] = {0, 0, 0};
};

// ---- Opening and layout ----

// A new window: the main pane fills the band between the Components button and the horizontal
// bar, every component control hidden and their bars disabled, no components and no shares.
TEST_F(JJ0WindowTest, ANewWindowShowsTheMainPaneAlone) {
  QPointer<JJ0Window> j = new JJ0Window;
  QCoreApplication::processEvents();
  EXPECT_EQ(j->content()->size(), QSize(494, 324));
  EXPECT_EQ(j->topEdge, 18);
  EXPECT_EQ(j->bottomEdge, 15);
  EXPECT_EQ(geometryOf(j->JJ0Plot()), (Geometry{18, 291}));
  EXPECT_EQ(geometryOf(j->VertScrollBar()), (Geometry{18, 291}));
  EXPECT_EQ(j->JJ0Plot()->scHeight, 291);
  EXPECT_EQ(j->JJ0Plot()->scWidth, j->JJ0Plot()->width());
  EXPECT_TRUE(j->JJ0Plot()->unzoomed);
  EXPECT_EQ(j->horScrollBar()->y(), 309);
  for (QWidget* hidden :
       std::initializer_list<QWidget*>{j->Separator1(), j->Separator2(), j->JJ0Panel1(),
                                       j->JJ0Panel2(), j->VertPanel1SB(), j->VertPanel2SB()})
    EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
  EXPECT_FALSE(j->VertPanel1SB()->isEnabled());
  EXPECT_FALSE(j->VertPanel2SB()->isEnabled());
  EXPECT_EQ(j->numComponents, 0);
  EXPECT_EQ(j->Separator1Percent, 0.0);
  EXPECT_EQ(j->Separator2Percent, 0.0);
  EXPECT_EQ(j->title(), "Untitled");
  EXPECT_EQ(j->IDtext()->text(), "ID");
  EXPECT_EQ(j->ComponentsButtone()->text(), "Components...");
  EXPECT_EQ(j->numPoints, 0);
  EXPECT_EQ(j->pointControls.size(), 1u);
  // Each pane is bound to its own vertical bar and the shared horizontal one; zooms scale the
  // two axes apart.
  EXPECT_EQ(j->JJ0Panel1()->vScrollBar, j->VertPanel1SB());
  EXPECT_EQ(j->JJ0Panel2()->vScrollBar, j->VertPanel2SB());
  for (J0Canvas* pane : {j->JJ0Plot(), j->JJ0Panel1(), j->JJ0Panel2()}) {
    EXPECT_EQ(pane->hScrollBar, j->horScrollBar());
    EXPECT_FALSE(pane->AspectFixed);
  }

  // The smallest window.
  j->resize(10, 10);
  EXPECT_GE(j->content()->width(), 64);
  EXPECT_GE(j->content()->height(), 80);

  // A window that never had a list window closes without a report and without fault.
  j->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(j.isNull());
}

// Right after opening the horizontal bar drives the main pane alone, though every pane linked
// itself to it as it opened.
TEST_F(JJ0WindowTest, TheHorizontalBarScrollsTheMainPaneAlone) {
  auto* j = new JJ0Window;
  CanvasScrollBar* bar = j->horScrollBar();
  ASSERT_EQ(bar->mCanvas.size(), 1);
  EXPECT_EQ(bar->mCanvas[0].data(), j->JJ0Plot());
  bar->setMaximum(100);
  bar->setValue(30);
  EXPECT_EQ(j->JJ0Plot()->scLeft, -30);
  EXPECT_EQ(j->JJ0Panel1()->scLeft, 0);
  EXPECT_EQ(j->JJ0Panel2()->scLeft, 0);
}

struct LayoutCase {
  const char* rule;
  int components;
  int height;
  int sep1, sep2;
  Geometry main, panel1, panel2;
};

// The layout from the shares the component flow gives, at the created height and at the
// smallest; the bars keep the tops and heights of their panes.
TEST_F(JJ0WindowTest, PanesAreLaidOutFromTheShares) {
  const LayoutCase cases[] = {
      {"no component: splitters at the top strip, the main pane below them",
       0,
       324,
       16,
       16,
       {20, 289},
       {},
       {}},
      {"one component: halves", 1, 324, 161, 16, {165, 144}, {18, 143}, {}},
      {"two components: thirds", 2, 324, 210, 113, {214, 95}, {117, 93}, {18, 95}},
      {"two components in the smallest window", 2, 80, 47, 31, {51, 14}, {35, 12}, {18, 13}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.rule);
    auto* j = new JJ0Window;
    useComponents(j, c.components);
    if (c.height != 324) setContentHeight(j, c.height);
    EXPECT_EQ(j->Separator1()->y(), c.sep1);
    EXPECT_EQ(j->Separator2()->y(), c.sep2);
    EXPECT_EQ(geometryOf(j->JJ0Plot()), c.main);
    EXPECT_EQ(geometryOf(j->VertScrollBar()), c.main);
    EXPECT_EQ(j->horScrollBar()->y(), c.height - 15);
    if (c.components >= 1) {
      EXPECT_EQ(geometryOf(j->JJ0Panel1()), c.panel1);
      EXPECT_EQ(geometryOf(j->VertPanel1SB()), c.panel1);
    }
    if (c.components >= 2) {
      EXPECT_EQ(geometryOf(j->JJ0Panel2()), c.panel2);
      EXPECT_EQ(geometryOf(j->VertPanel2SB()), c.panel2);
    }
    j->close();
  }
}

// Panes not in use keep their geometry through a layout; a width change reaches the panes,
// splitters and bars locked to both sides or to the right.
TEST_F(JJ0WindowTest, ResizesKeepTheEdgeLocks) {
  auto* j = new JJ0Window;
  const QRect panel1 = j->JJ0Panel1()->geometry();
  const QRect panel2 = j->JJ0Panel2()->geometry();
  j->RescalePanes();
  EXPECT_EQ(j->JJ0Panel1()->geometry(), panel1);
  EXPECT_EQ(j->JJ0Panel2()->geometry(), panel2);

  const int wide = j->width() + 100;
  j->resize(wide, j->height() + 50);
  EXPECT_EQ(j->JJ0Plot()->width(), 578);
  EXPECT_EQ(j->Separator1()->width(), 579);
  EXPECT_EQ(j->JJ0Panel2()->width(), 578);
  EXPECT_EQ(j->VertScrollBar()->x(), 579);
  EXPECT_EQ(j->VertPanel1SB()->x(), 577);
  EXPECT_EQ(j->horScrollBar()->width(), 379);
  EXPECT_EQ(j->ComponentsButtone()->pos(), QPoint(8, 0));
  // The readout stays at the bottom left.
  EXPECT_EQ(j->IDtext()->pos(), QPoint(3, 358));
  // A user resize lays the panes out from the shares: the main pane starts 4 rows under the
  // splitter at the top strip.
  EXPECT_EQ(geometryOf(j->JJ0Plot()), (Geometry{20, 339}));
  EXPECT_EQ(j->horScrollBar()->y(), 359);
}

// A computed height below one row is applied as one row: no pane is left without a frame.
TEST_F(JJ0WindowTest, NoPaneIsMadeEmpty) {
  auto* j = new JJ0Window;
  useComponents(j, 1);
  j->Separator1Percent = 0.99;
  setContentHeight(j, 80);
  EXPECT_EQ(j->JJ0Plot()->height(), 1);
  EXPECT_EQ(j->VertScrollBar()->height(), 1);
}

// Recomputing one pane passes its width on to the others on the shared bar, which marks them
// zoomed; a pane that is not zoomed still follows its size through drags and resizes, so that
// its plot fills the room it is given.
TEST_F(JJ0WindowTest, PanesFollowTheirSizeThroughDragsAndResizes) {
  for (int count : {1, 2}) {
    SCOPED_TRACE(count);
    auto* j = new JJ0Window;
    useComponents(j, count);
    j->Event_Resized();
    j->Separator1_MouseDrag(0, 250 - j->Separator1()->y());
    j->resize(j->width() + 120, j->height() + 90);
    for (J0Canvas* pane : {j->JJ0Plot(), j->JJ0Panel1(), j->JJ0Panel2()}) {
      if (pane == j->JJ0Panel2() && count < 2) continue;
      SCOPED_TRACE(pane->objectName().toStdString());
      EXPECT_EQ(pane->scWidth, pane->width());
      EXPECT_EQ(pane->scHeight, pane->height());
      EXPECT_EQ(pane->y_bottom, pane->height() - 35);
    }
    j->close();
  }
}

struct DragCase {
  const char* rule;
  int components;
  int splitter;  // 1 or 2
  int target;
  bool accepted;
};

// A drag moves a splitter's top to the pointer only strictly within 30 rows of its neighbours.
TEST_F(JJ0WindowTest, SplittersAreDraggedWithinTheirLimits) {
  const DragCase cases[] = {
      {"one component: Separator1 just under the top strip's limit", 1, 1, 49, true},
      {"one component: Separator1 at the limit", 1, 1, 48, false},
      {"one component: Separator1 just over the bottom strip's limit", 1, 1, 278, true},
      {"one component: Separator1 at the bottom limit", 1, 1, 279, false},
      {"two components: Separator1 30 rows under Separator2", 2, 1, 144, true},
      {"two components: Separator1 29 rows under Separator2", 2, 1, 143, false},
      {"two components: Separator1 near the bottom", 2, 1, 278, true},
      {"two components: Separator2 near the top", 2, 2, 49, true},
      {"two components: Separator2 at the top limit", 2, 2, 48, false},
      {"two components: Separator2 30 rows over Separator1", 2, 2, 179, true},
      {"two components: Separator2 29 rows over Separator1", 2, 2, 180, false},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.rule);
    auto* j = new JJ0Window;
    useComponents(j, c.components);
    SplitterBar* bar = c.splitter == 1 ? j->Separator1() : j->Separator2();
    const int before = bar->y();
    const double share = c.splitter == 1 ? j->Separator1Percent : j->Separator2Percent;
    // The drag's y is measured from the splitter's top.
    if (c.splitter == 1) {
      EXPECT_TRUE(j->Separator1_MouseDown(3, 2));
      j->Separator1_MouseDrag(3, c.target - before);
    } else {
      EXPECT_TRUE(j->Separator2_MouseDown(3, 2));
      j->Separator2_MouseDrag(3, c.target - before);
    }
    const double after = c.splitter == 1 ? j->Separator1Percent : j->Separator2Percent;
    if (c.accepted) {
      EXPECT_NE(after, share);
      EXPECT_NEAR(bar->y(), c.target, 1);
    } else {
      EXPECT_EQ(after, share);
      EXPECT_EQ(bar->y(), before);
    }
    j->close();
  }
}

// Separator1 stays where it was dropped until the next layout, which puts it back by its
// share, a row higher for the truncation; Separator2 is laid out at once.
TEST_F(JJ0WindowTest, DraggedSplittersMoveTheirPanes) {
  auto* one = new JJ0Window;
  useComponents(one, 1);
  one->Separator1_MouseDrag(0, 58 - one->Separator1()->y());
  EXPECT_EQ(one->Separator1()->y(), 58);
  EXPECT_DOUBLE_EQ(one->Separator1Percent, 42.0 / 291);
  EXPECT_EQ(geometryOf(one->JJ0Panel1()), (Geometry{18, 40}));
  EXPECT_EQ(geometryOf(one->VertPanel1SB()), (Geometry{18, 40}));
  EXPECT_EQ(geometryOf(one->JJ0Plot()), (Geometry{62, 247}));
  EXPECT_EQ(geometryOf(one->VertScrollBar()), (Geometry{62, 247}));
  one->RescalePanes();
  EXPECT_EQ(one->Separator1()->y(), 57);
  EXPECT_EQ(one->JJ0Panel1()->height(), 39);
  EXPECT_EQ(one->JJ0Plot()->y(), 61);

  auto* two = new JJ0Window;
  useComponents(two, 2);
  two->Separator2_MouseDrag(0, 58 - two->Separator2()->y());
  EXPECT_DOUBLE_EQ(two->Separator2Percent, 42.0 / 291);
  EXPECT_EQ(two->Separator2()->y(), 57);
  EXPECT_EQ(two->JJ0Panel2()->height(), 39);
  EXPECT_EQ(geometryOf(two->JJ0Panel1()), (Geometry{61, 149}));
  // The main pane and Separator1 stay.
  EXPECT_EQ(two->Separator1()->y(), 210);
  EXPECT_EQ(geometryOf(two->JJ0Plot()), (Geometry{214, 95}));
}

// A user resize re-frames the panes in use only: the main pane alone, with pane 1 for one
// component, all three for two.
TEST_F(JJ0WindowTest, AResizeRecomputesThePanesInUse) {
  const int expected[][3] = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 1}};
  for (int count = 0; count <= 3; ++count) {
    SCOPED_TRACE(count);
    auto* j = new JJ0Window;
    useComponents(j, count);
    std::fill(std::begin(reframes), std::end(reframes), 0);
    countReframes(j);
    j->resize(j->width(), j->height() + 20);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(reframes[k] > 0, expected[count][k] == 1) << k;
    j->close();
  }
}

// ---- Loading ----

// One overlay per step and pane, none for the origin step; overlay k is the child of its pane
// indexed k. Reloads keep the overlays of the steps that stay, make new ones above the old
// count and close those above the new one.
TEST_F(JJ0WindowTest, OverlaysFollowTheStepCount) {
  SampleListWindow* list = openSpecimen(12);
  ASSERT_FALSE(list->OpenJJ0Window()) << "the load answers false";
  JJ0Window* j = jj0Of(list);
  ASSERT_TRUE(j);
  EXPECT_EQ(j->numPoints, 12);
  EXPECT_EQ(j->listWindow(), list);
  J0Canvas* panes[] = {j->JJ0Plot(), j->JJ0Panel1(), j->JJ0Panel2()};
  auto overlays = [j](int pane) -> std::vector<QPointer<JJ0StepOverlay>>& {
    return pane == 0 ? j->pointControls : pane == 1 ? j->pointPanel1 : j->pointPanel2;
  };
  auto checkPool = [&](int n) {
    for (int p = 0; p < 3; ++p) {
      ASSERT_EQ(overlays(p).size(), std::size_t(n + 1));
      EXPECT_FALSE(overlays(p)[0]);
      EXPECT_EQ(panes[p]->Mag_data.size(), std::size_t(n + 1));
      EXPECT_EQ(panes[p]->findChildren<JJ0StepOverlay*>().size(), n);
      for (int k = 1; k <= n; ++k) {
        ASSERT_TRUE(overlays(p)[k]);
        EXPECT_EQ(overlays(p)[k]->Index(), k);
        EXPECT_EQ(overlays(p)[k]->parentWidget(), panes[p]);
      }
    }
    EXPECT_EQ(j->PlotPointHere(n + 1), nullptr);
    EXPECT_EQ(j->Panel1Point(0), nullptr);
  };
  checkPool(12);
  std::vector<JJ0StepOverlay*> first;
  for (int k = 1; k <= 12; ++k) first.push_back(j->pointControls[k]);

  reloadWith(list, 15);
  EXPECT_EQ(jj0Of(list), j);
  EXPECT_EQ(j->numPoints, 15);
  checkPool(15);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(j->pointControls[k].data(), first[k - 1]) << k;

  std::vector<QPointer<JJ0StepOverlay>> dropped;
  for (int p = 0; p < 3; ++p)
    for (int k = 11; k <= 15; ++k) dropped.push_back(overlays(p)[k]);
  reloadWith(list, 10);
  checkPool(10);
  for (const auto& o : dropped) EXPECT_TRUE(o.isNull());

  reloadWith(list, 12);
  checkPool(12);
  EXPECT_EQ(j->Panel2Point(11)->Index(), 11);
  EXPECT_EQ(j->Panel2Point(12)->Index(), 12);
}

// Step states reach every pane and overlay; the overlays of a component pane show only while
// the pane is in use; each re-frame puts overlay k on its step's pixel.
TEST_F(JJ0WindowTest, StatesAndPlacesOfTheOverlays) {
  SampleListWindow* list = openSpecimen(12);
  list->changeState(2, 0);
  list->changeState(3, 2);
  list->OpenJJ0Window();
  JJ0Window* j = jj0Of(list);
  ASSERT_TRUE(j);
  for (int count = 0; count <= 2; ++count) {
    SCOPED_TRACE(count);
    useComponents(j, count);
    j->UpdateData(list->thisSample(), *list);
    J0Canvas* panes[] = {j->JJ0Plot(), j->JJ0Panel1(), j->JJ0Panel2()};
    JJ0StepOverlay* (JJ0Window::*at[])(std::int64_t)
        const = {&JJ0Window::PlotPointHere, &JJ0Window::Panel1Point, &JJ0Window::Panel2Point};
    for (int p = 0; p < 3; ++p) {
      for (int k = 1; k <= 12; ++k) {
        const long long on = list->thisSample().measure[k]->On;
        JJ0StepOverlay* o = (j->*at[p])(k);
        EXPECT_EQ(panes[p]->pt_vis[k], on);
        EXPECT_EQ(o->SelectState, on);
        EXPECT_EQ(o->SumText, QString::fromStdString(list->thisSample().measure[k]->id));
        // A pane's overlays show while the pane is in use and the step is not hidden.
        EXPECT_EQ(o->visibleFlag(), on != 0 && count >= p) << p << " " << k;
        if (p <= count && on != 0) {
          EXPECT_EQ(o->pos(), QPoint(int(panes[p]->XS(panes[p]->xd_Data[k]) - 3),
                                     int(panes[p]->YS(panes[p]->yd_Data[k]) - 3)));
        }
      }
    }
    EXPECT_EQ(j->PlotPointHere(3)->SelectState, 2);
  }
  // After a resize the overlays are on their steps again, and the readout is cleared.
  useComponents(j, 0);
  j->UpdateData(list->thisSample(), *list);
  j->resize(j->width() + 40, j->height() + 60);
  J0Canvas* plot = j->JJ0Plot();
  EXPECT_EQ(j->PlotPointHere(5)->pos(),
            QPoint(int(plot->XS(plot->xd_Data[5]) - 3), int(plot->YS(plot->yd_Data[5]) - 3)));
  EXPECT_EQ(j->IDtext()->text(), " ");
}

// J0 is the main pane's value at its first shown step; the series sums the vector differences
// from the last shown step back: NRM (3e-5 north) then AF 10 (4e-5 east) give 5e-5 + 4e-5.
TEST_F(JJ0WindowTest, TheReadoutShowsJ0OfTheFirstShownStep) {
  SampleListWindow* list = openSpecimen(2);
  setStep(list, 1, "NRM", 0, 0, 3e-5);
  setStep(list, 2, "AF 10", 90, 0, 4e-5);
  list->OpenJJ0Window();
  JJ0Window* j = jj0Of(list);
  ASSERT_TRUE(j);
  ASSERT_EQ(j->numPoints, 2);
  EXPECT_NEAR(j->JJ0Plot()->yd_Data[1], 9e-5, 1e-12);
  EXPECT_NEAR(j->JJ0Plot()->yd_Data[2], 4e-5, 1e-12);
  EXPECT_EQ(j->IDtext()->text().toStdString(), "J0 is " + NumberText::format(9e-5, "#.00E+"));
  // The vectors are geographic, the same in every pane.
  for (J0Canvas* pane : {j->JJ0Panel1(), j->JJ0Panel2()}) {
    EXPECT_NEAR(pane->Mag_data[2].y, 4e-5, 1e-15);
    EXPECT_EQ(pane->DemagType[2], j->JJ0Plot()->DemagType[2]);
    EXPECT_EQ(pane->Level[2], j->JJ0Plot()->Level[2]);
  }
  const QString t = list->title();
  EXPECT_EQ(j->title(), t);
  EXPECT_EQ(j->JJ0Plot()->Graph_Title, t + " J/J0 plot");
  EXPECT_EQ(j->JJ0Panel1()->Graph_Title, t + " J/J0 component plot");
  EXPECT_EQ(j->JJ0Panel2()->Graph_Title, t + " J/J0 component plot");

  list->changeState(1, 0);
  list->updateDependentWindows();
  EXPECT_EQ(j->IDtext()->text().toStdString(), "J0 is " + NumberText::format(4e-5, "#.00E+"));
  // A step shown again re-frames the main pane, whose re-frame clears the readout: no J0 of
  // the former first step is left standing. A change between shown and selected leaves it.
  list->changeState(2, 2);
  EXPECT_EQ(j->IDtext()->text().toStdString(), "J0 is " + NumberText::format(4e-5, "#.00E+"));
  list->changeState(1, 1);
  EXPECT_EQ(j->IDtext()->text(), " ");

  list->changeState(1, 0);
  list->changeState(2, 0);
  list->updateDependentWindows();
  EXPECT_EQ(j->IDtext()->text(), " ");
  EXPECT_EQ(j->JJ0Plot()->Graph_Title, t + " J/J0 plot");
}

// ---- Colours ----

// The panes draw in the site's J/J0 colours: white ground, dark red line, pink shown steps,
// red selected steps and a light blue derivative.
TEST_F(JJ0WindowTest, PanesDrawInTheSiteColours) {
  SampleListWindow* list = openSpecimen(6);
  list->changeState(3, 2);
  list->OpenJJ0Window();
  JJ0Window* j = jj0Of(list);
  ASSERT_TRUE(j);
  const QImage img = j->JJ0Plot()->grab().toImage();
  const QColor white(255, 255, 255), line(150, 0, 0), shown(255, 200, 200), selected(255, 0, 0),
      derivative(200, 200, 255);
  for (const QColor& c : {white, line, shown, selected, derivative})
    EXPECT_GT(countColour(img, c), 0) << c.name().toStdString();
  // The overlays take their pane's colours.
  EXPECT_EQ(j->PlotPointHere(3)->ColorSelected, selected);
  EXPECT_EQ(j->Panel2Point(1)->ColorVisible, shown);
  EXPECT_EQ(j->PlotPointHere(1)->ColorHilite, j->palette().color(QPalette::Highlight));
  // The hidden component panes are coloured too.
  EXPECT_EQ(j->JJ0Panel2()->ColorFill, white);
  EXPECT_EQ(j->JJ0Panel1()->ColorDer, derivative);
}

// A changed colour in one site's preferences recolours that site's J/J0 windows; those of
// another site keep their own.
TEST_F(JJ0WindowTest, ASiteColourReachesThatSitesWindowsOnly) {
  SampleListWindow* a = openSpecimen(5, "SiteA");
  SiteWindow* siteA = site;
  SampleListWindow* b = openSpecimen(5, "SiteB", "S2");
  ASSERT_NE(a, b);
  a->OpenJJ0Window();
  b->OpenJJ0Window();
  siteA->sitePrefs().JJ0LineColor = {0, 120, 0};
  // What the preferences dialog does for every open J/J0 window.
  for (SampleListWindow* list : {a, b}) {
    jj0Of(list)->resetColors();
    jj0Of(list)->JJ0Plot()->repaint();
  }
  for (J0Canvas* pane : {jj0Of(a)->JJ0Plot(), jj0Of(a)->JJ0Panel1(), jj0Of(a)->JJ0Panel2()})
    EXPECT_EQ(pane->ColorLine, QColor(0, 120, 0));
  EXPECT_EQ(jj0Of(b)->JJ0Plot()->ColorLine, QColor(150, 0, 0));
  EXPECT_GT(countColour(jj0Of(a)->JJ0Plot()->grab().toImage(), QColor(0, 120, 0)), 0);
  EXPECT_EQ(countColour(jj0Of(a)->JJ0Plot()->grab().toImage(), QColor(150, 0, 0)), 0);
  EXPECT_EQ(countColour(jj0Of(b)->JJ0Plot()->grab().toImage(), QColor(0, 120, 0)), 0);
}

// A specimen with no step but its origin: the panes are coloured, no overlay is made, and the
// readout is the blank of the main pane's re-frame.
TEST_F(JJ0WindowTest, ASpecimenWithoutStepsColoursThePanesOnly) {
  SampleListWindow* list = openSpecimen(3);
  list->OpenJJ0Window();
  JJ0Window* j = jj0Of(list);
  ASSERT_TRUE(j);
  Sample& s = list->thisSample();
  std::shared_ptr<demagStep> origin = s.measure[static_cast<std::size_t>(s.numSteps)];
  s.measure = {nullptr, origin};
  s.numSteps = 1;
  site->sitePrefs().JJ0BackColor = {250, 250, 210};
  list->updateDependentWindows();
  EXPECT_EQ(j->numPoints, 0);
  EXPECT_EQ(j->JJ0Plot()->findChildren<JJ0StepOverlay*>().size(), 0);
  EXPECT_EQ(j->JJ0Plot()->ColorFill, QColor(250, 250, 210));
  EXPECT_EQ(j->IDtext()->text(), " ");
  // Every step number is past the end now.
  j->changeStepSel(1, 0);
  EXPECT_EQ(j->JJ0Plot()->pt_vis.size(), 1u);
}

// ---- Step states ----

struct StateCase {
  const char* rule;
  long long before;  // the main overlay's state before
  long long state;   // the state told
  int components;
  bool shownAfter[3];
  int reframed[3];  // the panes that run DataChanged
  int repainted[3];
};

TEST_F(JJ0WindowTest, StepStatesFromTheList) {
  const StateCase cases[] = {
      {"hidden to hidden writes the states only",
       0,
       0,
       1,
       {false, false, false},
       {0, 0, 0},
       {0, 0, 0}},
      {"hidden to shown shows the overlays of the panes in use and recomputes those panes",
       0,
       1,
       1,
       {true, true, false},
       {1, 1, 0},
       {1, 1, 0}},
      {"hidden to selected with two components", 0, 2, 2, {true, true, true}, {1, 1, 1}, {1, 1, 1}},
      {"shown to hidden hides all three overlays, recomputing the panes in use",
       1,
       0,
       0,
       {false, false, false},
       {1, 0, 0},
       {0, 0, 0}},
      {"shown to selected repaints the visible overlays and recomputes nothing",
       1,
       2,
       1,
       {true, true, false},
       {0, 0, 0},
       {1, 1, 0}},
      {"a highlighted step counts as shown", 3, 2, 0, {true, false, false}, {0, 0, 0}, {1, 0, 0}},
      {"a highlighted selected step set to shown",
       4,
       1,
       2,
       {true, true, true},
       {0, 0, 0},
       {1, 1, 1}},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.rule);
    SampleListWindow* list = openSpecimen(4);
    const long long stored = c.before >= 3 ? c.before - 2 : c.before;
    list->changeState(2, stored);
    list->OpenJJ0Window();
    JJ0Window* j = jj0Of(list);
    ASSERT_TRUE(j);
    useComponents(j, c.components);
    j->UpdateData(list->thisSample(), *list);
    JJ0StepOverlay* o[] = {j->PlotPointHere(2), j->Panel1Point(2), j->Panel2Point(2)};
    if (c.before >= 3) o[0]->SelectState = c.before;
    PaintCounter paints;
    for (JJ0StepOverlay* x : o) paints.watch(x);
    QCoreApplication::processEvents();
    paints.paints.clear();
    std::fill(std::begin(reframes), std::end(reframes), 0);
    countReframes(j);

    list->thisSample().measure[2]->On = c.state;
    j->changeStepSel(2, c.state);
    for (int p = 0; p < 3; ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(o[p]->visibleFlag(), c.shownAfter[p]);
      EXPECT_EQ(o[p]->SelectState, c.state);
      EXPECT_EQ(reframes[p] > 0, c.reframed[p] == 1);
      EXPECT_EQ(paints.paints[o[p]] > 0, c.repainted[p] == 1);
    }
    for (J0Canvas* pane : {j->JJ0Plot(), j->JJ0Panel1(), j->JJ0Panel2()})
      EXPECT_EQ(pane->pt_vis[2], c.state);
    list->close();
    j->close();
    site->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Step numbers outside 1 .. numPoints change nothing: 0, and the origin step's.
TEST_F(JJ0WindowTest, StepsOutsideThePlotAreIgnored) {
  SampleListWindow* list = openSpecimen(4);
  list->OpenJJ0Window();
  JJ0Window* j = jj0Of(list);
  ASSERT_TRUE(j);
  countReframes(j);
  const std::vector<std::int64_t> before = j->JJ0Plot()->pt_vis;
  for (long long step : {0LL, -3LL, 5LL, 99LL}) {
    j->changeStepSel(step, 0);
    j->changeStepSel(step, 2);
  }
  list->changeState(5, 0);  // the origin step, through the list
  EXPECT_EQ(j->JJ0Plot()->pt_vis, before);
  EXPECT_EQ(reframes[0], 0);
}

// A reload shows the main pane and exactly the component panes in use.
TEST_F(JJ0WindowTest, AReloadShowsThePanesInUse) {
  SampleListWindow* list = openSpecimen(4);
  list->OpenJJ0Window();
  JJ0Window* j = jj0Of(list);
  ASSERT_TRUE(j);
  for (int count : {2, 1, 0, 3}) {
    SCOPED_TRACE(count);
    giveComponents(j, count);
    j->JJ0Panel1()->show();
    j->JJ0Panel2()->hide();
    j->UpdateData(list->thisSample(), *list);
    EXPECT_FALSE(j->JJ0Plot()->isHidden());
    EXPECT_EQ(!j->JJ0Panel1()->isHidden(), count > 0);
    EXPECT_EQ(!j->JJ0Panel2()->isHidden(), count > 1);
  }
}

// ---- Opening from the list and closing ----

// Window > "J/J0" opens the window loaded, then only brings it forward; its close box reports
// it once, and a later command makes a fresh window.
TEST_F(JJ0WindowTest, WindowJJ0OpensOnceAndTheCloseBoxReports) {
  SampleListWindow* list = openSpecimen(6);
  app->EnableMenuItems();
  EXPECT_TRUE(MenuItems::WindowJJ0()->isEnabled());
  app->routeCommand("WindowJJ0");
  QPointer<JJ0Window> j = jj0Of(list);
  ASSERT_TRUE(j);
  EXPECT_EQ(j->numPoints, 6);
  j->numComponents = 2;
  j->Separator1Percent = 0.4;
  // Brought forward, not reloaded: a count the list has not told stays unseen.
  list->thisSample().numSteps = 4;
  list->activateWindow();
  list->OpenJJ0Window();
  EXPECT_EQ(jj0Of(list), j.data());
  EXPECT_EQ(j->numPoints, 6);
  list->thisSample().numSteps = 7;

  j->close();
  EXPECT_FALSE(list->JJ0Wind());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(j.isNull());
  list->OpenJJ0Window();
  ASSERT_TRUE(jj0Of(list));
  EXPECT_EQ(jj0Of(list)->numComponents, 0);
  EXPECT_EQ(jj0Of(list)->Separator1Percent, 0.0);
}

// A hidden list window with no other dependant closes with its J/J0 window; a visible one
// stays.
TEST_F(JJ0WindowTest, AHiddenListGoesWithItsJJ0Window) {
  QPointer<SampleListWindow> list = openSpecimen(3);
  list->OpenJJ0Window();
  jj0Of(list)->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->isVisible());
  list->OpenJJ0Window();
  list->hide();
  jj0Of(list)->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(list.isNull());
}

// A real specimen: every measured step is plotted, and J0 is read out.
TEST_F(JJ0WindowTest, ARealSpecimen) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path folder = copyTestSite("bl9-1");
  site = open(folder / "bl9-1.sam");
  SampleListWindow* list = SampleListTest::openSpecimen(site, "BL9001-1");
  ASSERT_TRUE(list);
  list->OpenJJ0Window();
  JJ0Window* j = jj0Of(list);
  ASSERT_TRUE(j);
  EXPECT_EQ(j->numPoints, list->thisSample().numSteps - 1);
  EXPECT_GT(j->numPoints, 3);
  EXPECT_TRUE(j->IDtext()->text().startsWith("J0 is "));
  // The first step carries the largest remanence.
  const J0Canvas* plot = j->JJ0Plot();
  for (std::int64_t k = 2; k <= j->numPoints; ++k)
    if (plot->pt_vis[k] != 0) {
      EXPECT_LE(plot->yd_Data[k], plot->yd_Data[1] + 1e-15) << k;
    }
}

}  // namespace
}  // namespace specimentest
