// The Components button of the J/J0 window: the dialog's count and directions become the
// panes' roles, components, labels and series; the layout, the horizontal bar's links and the
// overlays follow the count; tilt-corrected directions follow each specimen's bedding; a count
// that the matrix cannot keep is laid out as the lower count.

#include "windows/specimen/SampleListTestSupport.h"

#include "canvas/CanvasScrollBar.h"
#include "canvas/CanvasTestSupport.h"
#include "canvas/J0Canvas.h"
#include "core/Angles.h"
#include "support/VectorHelpers.h"
#include "windows/specimen/JJ0CompWindow.h"
#include "windows/specimen/JJ0StepOverlay.h"
#include "windows/specimen/JJ0Window.h"
#include "windows/specimen/SplitterBar.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace specimentest {
namespace {

using testsupport::expectNear;
using testsupport::vec;

// One row of the dialog as the user fills it.
struct Row {
  QString azimuth, plunge;
  bool geo = true;
};

class JJ0ComponentsButtonTest : public SampleListTest {
 protected:
  void SetUp() override {
    SampleListTest::SetUp();
    JJ0Window::registerFactory();
    // Every test starts from a new dialog, as a new run does.
    delete JJ0CompWindow::shared();
  }

  // A site of specimens of count steps each with these bedding dips (strike 0); the first
  // specimen's list window with its J/J0 window open.
  JJ0Window* openWindow(int count, const std::vector<double>& dips = {0}) {
    std::vector<std::pair<std::string, std::string>> specimens;
    for (std::size_t k = 0; k < dips.size(); ++k) {
      Orientation o;
      o.bedDip = dips[k];
      const std::string name = "S" + std::to_string(k + 1);
      specimens.push_back({name, citSpecimen(name, errors(count), o)});
    }
    site = open(citSite("Site", specimens));
    list = SampleListTest::openSpecimen(site, "S1");
    if (!list) return nullptr;
    list->OpenJJ0Window();
    return static_cast<JJ0Window*>(list->JJ0Wind());
  }

  // Clicks the window's Components button; the dialog is answered with the count and rows,
  // then OK (or Cancel).
  void define(JJ0Window* j, int count, std::vector<Row> rows = {}, bool ok = true) {
    runs = 0;
    modal.set([&](QDialog& shown) {
      ++runs;
      auto& d = static_cast<JJ0CompWindow&>(shown);
      EXPECT_EQ(&d, JJ0CompWindow::shared());
      EXPECT_EQ(d.parentWidget(), nullptr) << "shown on its own";
      QRadioButton* counts[] = {d.NoCompButton(), d.OneCompButton(), d.TwoCompButton(),
                                d.ThreeCompButton()};
      counts[count]->click();
      for (std::size_t k = 0; k < rows.size(); ++k) {
        const int r = int(k) + 1;
        d.Azimuth(r)->setText(rows[k].azimuth);
        d.Plunge(r)->setText(rows[k].plunge);
        (rows[k].geo ? d.GeoButton(r) : d.TiltButton(r))->click();
      }
      (ok ? d.OKButton() : d.CancelButton())->click();
      return shown.result();
    });
    QTest::mouseClick(j->ComponentsButtone(), Qt::LeftButton);
    EXPECT_EQ(runs, 1);
  }

  // Step k of the specimen given as the geographic vector v (moment and direction read back
  // through the degree constant, so that the window sees v itself).
  void setVector(int k, const myVector& v) {
    demagStep& s = *list->thisSample().measure[std::size_t(k)];
    s.moment = v.length();
    s.geoDec = std::atan2(v.y, v.x) / Utilities::kDegToRad;
    s.geoInc = std::atan2(v.z, std::hypot(v.x, v.y)) / Utilities::kDegToRad;
  }
  // Only step k shown: its series value is the value of its own vector.
  void showOnly(int k) { showOnly(std::vector<int>{k}); }
  // Only these steps shown: a component's series value at each is the share of its own vector,
  // the differences between shown steps summing up to it.
  void showOnly(const std::vector<int>& shown) {
    for (long long n = 1; n < list->thisSample().numSteps; ++n)
      list->changeState(n, std::find(shown.begin(), shown.end(), n) != shown.end());
    list->updateDependentWindows();
  }
  static std::vector<const ScrollableCanvas*> driven(JJ0Window* j) {
    std::vector<const ScrollableCanvas*> out;
    for (const auto& c : j->horScrollBar()->mCanvas) out.push_back(c.data());
    return out;
  }
  static std::string label(const J0Canvas* pane) { return pane->compLabel.toStdString(); }
  std::vector<std::string> messages() const { return events.messages; }

  SiteWindow* site = nullptr;
  SampleListWindow* list = nullptr;
  int runs = 0;
};

// Two geographic components: pane 2 plots the first, pane 1 the second and the main pane their
// normal; the inverse gives each component's share of a step.
TEST_F(JJ0ComponentsButtonTest, TwoComponentsAndTheirNormal) {
  JJ0Window* j = openWindow(4);
  ASSERT_TRUE(j);
  EXPECT_TRUE(j->ComponentsButtone()->isEnabled());
  define(j, 2, {{"30", "20"}, {"120", "10"}});
  EXPECT_EQ(j->numComponents, 2);
  // The third is their normal as a unit vector (their cross product is 0.9982348 long).
  expectNear(j->comp3, vec(-0.2101103, -0.3097265, 0.9254166).times(1 / 0.9982348), 1e-7);
  EXPECT_NEAR(j->comp3.length(), 1.0, 1e-15);
  expectNear(j->comp3source, j->comp3, 0);
  EXPECT_TRUE(j->comp3Geo);
  EXPECT_EQ(label(j->JJ0Panel2()), "30. 20. Geo");
  EXPECT_EQ(label(j->JJ0Panel1()), "120. 10. Geo");
  EXPECT_EQ(label(j->JJ0Plot()), "235.8 68. Geo");
  EXPECT_EQ(j->JJ0Panel2()->componentNumber, 1);
  EXPECT_EQ(j->JJ0Panel1()->componentNumber, 2);
  EXPECT_EQ(j->JJ0Plot()->componentNumber, 3);
  expectNear(j->JJ0Panel2()->component, j->comp1, 0);
  expectNear(j->JJ0Panel1()->component, j->comp2, 0);
  expectNear(j->JJ0Plot()->component, j->comp3, 0);

  const myVector step = j->comp1.times(2).plus(j->comp2).plus(j->comp3.times(0.5));
  ASSERT_TRUE(j->JJ0CompMat);
  const auto& m = j->JJ0CompMat->emat;
  for (int r = 1; r <= 3; ++r) {
    const double expected[] = {0, 2, 1, 0.5};
    EXPECT_NEAR(m[r][1] * step.x + m[r][2] * step.y + m[r][3] * step.z, expected[r], 1e-12) << r;
  }
  // Plotted: each pane shows the share of its component.
  setVector(3, step);
  showOnly(3);
  EXPECT_NEAR(j->JJ0Panel2()->yd_Data[3], 2.0, 1e-9);
  EXPECT_NEAR(j->JJ0Panel1()->yd_Data[3], 1.0, 1e-9);
  EXPECT_NEAR(j->JJ0Plot()->yd_Data[3], 0.5, 1e-9);
}

// With two components the main pane plots the moment along their normal, a unit vector,
// whatever the angle between them: the same as when the user gives that normal as the third
// component. The component panes show each component's share either way.
TEST_F(JJ0ComponentsButtonTest, TheNormalOfTwoComponentsShowsTheMomentAlongIt) {
  struct Case {
    const char* rule;
    double second;  // azimuth of component 2; component 1 points north, both horizontal
    double share1[2], share2[2];  // each step's share of components 1 and 2
  } cases[] = {
      {"30 degrees apart, steps straight down", 30, {0, 0}, {0, 0}},
      {"10 degrees apart, steps straight down", 10, {0, 0}, {0, 0}},
      {"30 degrees apart, steps with horizontal parts", 30, {1e-3, 0.5e-3}, {2e-3, -1e-3}},
  };
  // Down, each step's moment along the normal of the two.
  const double down[2] = {2e-3, 1e-3};
  JJ0Window* j = openWindow(4);
  ASSERT_TRUE(j);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const QString second = QString::number(c.second);
    for (int k = 0; k < 2; ++k)
      setVector(2 + k, testsupport::dir(0, 0)
                           .times(c.share1[k])
                           .plus(testsupport::dir(c.second, 0).times(c.share2[k]))
                           .plus(vec(0, 0, down[k])));
    showOnly({2, 3});
    const J0Canvas* panes[] = {j->JJ0Panel2(), j->JJ0Panel1(), j->JJ0Plot()};
    const double* shares[] = {c.share1, c.share2, down};

    define(j, 2, {{"0", "0"}, {second, "0"}});
    ASSERT_EQ(j->numComponents, 2);
    std::vector<double> two;
    for (int p = 0; p < 3; ++p)
      for (int k = 0; k < 2; ++k) {
        const double shown = panes[p]->yd_Data[std::size_t(2 + k)];
        EXPECT_NEAR(shown, shares[p][k], 1e-12) << "pane " << p << " step " << 2 + k;
        two.push_back(shown);
      }

    define(j, 3, {{"0", "0"}, {second, "0"}, {"0", "90"}});
    ASSERT_EQ(j->numComponents, 3);
    for (int p = 0; p < 3; ++p)
      for (int k = 0; k < 2; ++k)
        EXPECT_NEAR(panes[p]->yd_Data[std::size_t(2 + k)], two[std::size_t(2 * p + k)], 1e-10)
            << "pane " << p << " step " << 2 + k << ": the normal given as the third";
  }
}

// One component: pane 1 plots it and the main pane the part normal to it; the basis is
// completed by the horizontal direction 90 degrees clockwise (loaded unreduced) and the down
// normal; the labels bring the entered direction into range.
TEST_F(JJ0ComponentsButtonTest, OneComponentAndItsNormalPlane) {
  JJ0Window* j = openWindow(4);
  ASSERT_TRUE(j);
  define(j, 1, {{"0", "0"}});
  ASSERT_TRUE(j->JJ0CompMat);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c)
      EXPECT_NEAR(j->JJ0CompMat->emat[r][c], r == c ? 1.0 : 0.0, 1e-8) << "north: identity";

  define(j, 1, {{"300", "0"}});
  EXPECT_NEAR(j->comp2.declination(), 30.0, 1e-5) << "declination 390 is 30";
  EXPECT_NEAR(j->comp2.inclination(), 0.0, 1e-5);
  setVector(2, vec(1, 2, 3));
  showOnly(2);
  EXPECT_NEAR(j->JJ0Panel1()->yd_Data[2], -1.2320509, 1e-6);
  EXPECT_NEAR(j->JJ0Plot()->yd_Data[2], 3.5329945, 1e-6);
  EXPECT_EQ(j->JJ0Plot()->componentNumber, -1);
  EXPECT_EQ(j->JJ0Panel1()->componentNumber, 1);

  struct Case {
    const char* azimuth;
    const char* plunge;
    const char* label;
  } cases[] = {{"-30", "20", "330. 20. Geo"},
               {"-30", "-100", "150. -80. Geo"},
               {"12abc", "5", "12. 5. Geo"}};  // a text is read as the number it begins with
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    define(j, 1, {{c.azimuth, c.plunge}});
    EXPECT_EQ(label(j->JJ0Panel1()), c.label);
    EXPECT_EQ(label(j->JJ0Plot()), std::string("Normal ") + c.label);
  }
}

// A tilt-corrected component is taken to geographic with the bedding of the specimen shown,
// and again for the next specimen; its label stays as entered. The normal of two
// tilt-corrected components is geographic.
TEST_F(JJ0ComponentsButtonTest, TiltCorrectedComponentsFollowTheBedding) {
  JJ0Window* j = openWindow(4, {30, 0});
  ASSERT_TRUE(j);
  define(j, 1, {{"90", "20", false}});
  EXPECT_NEAR(j->comp1.declination(), 90.0, 1e-6);
  EXPECT_NEAR(j->comp1.inclination(), 50.0, 1e-6);
  EXPECT_FALSE(j->comp1Geo);
  EXPECT_EQ(label(j->JJ0Panel1()), "90. 20. Tilt");
  expectNear(j->JJ0Panel1()->component, j->comp1, 0);

  list->GetAnotherFile(true);
  ASSERT_EQ(list->JJ0Wind(), j);
  EXPECT_NEAR(j->comp1.declination(), 90.0, 1e-6);
  EXPECT_NEAR(j->comp1.inclination(), 20.0, 1e-6);
  expectNear(j->JJ0Panel1()->component, j->comp1, 0);
  EXPECT_EQ(label(j->JJ0Panel1()), "90. 20. Tilt");
  EXPECT_EQ(label(j->JJ0Plot()), "Normal 90. 20. Tilt");

  define(j, 2, {{"90", "20", false}, {"200", "10", false}});
  EXPECT_TRUE(label(j->JJ0Panel2()).ends_with(" Tilt"));
  EXPECT_TRUE(label(j->JJ0Panel1()).ends_with(" Tilt"));
  EXPECT_TRUE(label(j->JJ0Plot()).ends_with(" Geo"));
  EXPECT_TRUE(messages().empty());
}

struct DropCase {
  const char* rule;
  int count;
  std::vector<Row> rows;
  long long kept;
  bool message;
};

// Parallel components (opposite ones included) drop to one with one message; nearly parallel
// ones beyond the tolerance stay; three in one plane lose the third silently. The panes are
// then laid out for the count kept: roles, panes, splitters, shares, links and labels.
TEST_F(JJ0ComponentsButtonTest, ALoweredCountIsLaidOutAsThatCount) {
  const DropCase cases[] = {
      {"identical", 2, {{"45", "30"}, {"45", "30"}}, 1, true},
      {"opposite", 2, {{"0", "0"}, {"180", "0"}}, 1, true},
      {"a thousandth of a degree apart", 2, {{"0", "0"}, {"0.001", "0"}}, 2, false},
      {"three in one plane", 3, {{"0", "45"}, {"180", "45"}, {"0", "90"}}, 2, false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.rule);
    JJ0Window* j = openWindow(4);
    ASSERT_TRUE(j);
    events.messages.clear();
    define(j, c.count, c.rows);
    EXPECT_EQ(j->numComponents, c.kept);
    EXPECT_EQ(messages(), c.message ? std::vector<std::string>{"Components are identical; "
                                                               "dropping to 1 component"}
                                    : std::vector<std::string>{});
    const bool two = c.kept >= 2;
    EXPECT_FALSE(j->Separator1()->isHidden());
    EXPECT_EQ(j->Separator2()->isHidden(), !two);
    EXPECT_EQ(j->JJ0Panel2()->isHidden(), !two);
    EXPECT_EQ(j->VertPanel2SB()->isHidden(), !two);
    EXPECT_EQ(j->VertPanel2SB()->isEnabled(), two);
    EXPECT_EQ(j->Separator2Percent, two ? 1.0 / 3.0 : 0.0);
    EXPECT_EQ(driven(j).size(), two ? 3u : 2u);
    if (!two) {
      EXPECT_EQ(j->Separator1()->y(), 161) << "the middle of the pane band";
      EXPECT_EQ(j->JJ0Plot()->componentNumber, -1);
      EXPECT_EQ(label(j->JJ0Plot()), "Normal " + label(j->JJ0Panel1()));
    } else {
      EXPECT_EQ(j->JJ0Plot()->componentNumber, 3);
      expectNear(j->comp3, j->comp1.cross(j->comp2).unit(), 1e-15);
      EXPECT_TRUE(label(j->JJ0Plot()).ends_with(" Geo"));
    }
    list->close();
    j->close();
    site->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Components that are distinct for one specimen's bedding may be parallel for the next: the
// reload drops to one component with the message and lays the panes out for one.
TEST_F(JJ0ComponentsButtonTest, ComponentsThatMeetOnTheNextSpecimenDropThere) {
  JJ0Window* j = openWindow(4, {0, 30});
  ASSERT_TRUE(j);
  define(j, 2, {{"90", "50", true}, {"90", "20", false}});
  EXPECT_EQ(j->numComponents, 2);
  EXPECT_TRUE(messages().empty());

  list->GetAnotherFile(true);
  EXPECT_EQ(j->numComponents, 1);
  EXPECT_EQ(messages(),
            std::vector<std::string>{"Components are identical; dropping to 1 component"});
  EXPECT_TRUE(j->JJ0Panel2()->isHidden());
  EXPECT_TRUE(j->Separator2()->isHidden());
  EXPECT_EQ(j->Separator1()->y(), 161);
  EXPECT_EQ(driven(j), (std::vector<const ScrollableCanvas*>{j->JJ0Plot(), j->JJ0Panel1()}));
  EXPECT_EQ(j->JJ0Plot()->componentNumber, -1);
  EXPECT_EQ(j->JJ0Panel1()->componentNumber, 1);
  EXPECT_EQ(label(j->JJ0Panel1()), "90. 50. Geo");
  EXPECT_EQ(label(j->JJ0Plot()), "Normal 90. 50. Geo");
  // The count stays lowered: going back says nothing more.
  list->GetAnotherFile(false);
  EXPECT_EQ(j->numComponents, 1);
  EXPECT_EQ(messages().size(), 1u);
}

// The horizontal bar drives pane 1 from one component on and pane 2 from two on; a pane
// coming into use shows an overlay exactly for the steps shown on the main pane.
TEST_F(JJ0ComponentsButtonTest, LinksAndOverlaysFollowTheCount) {
  JJ0Window* j = openWindow(6);
  ASSERT_TRUE(j);
  list->changeState(2, 0);
  list->changeState(4, 2);
  J0Canvas* plot = j->JJ0Plot();
  J0Canvas* one = j->JJ0Panel1();
  J0Canvas* two = j->JJ0Panel2();
  using Driven = std::vector<const ScrollableCanvas*>;
  auto overlaysMatchTheMainPane = [&](JJ0StepOverlay* (JJ0Window::*at)(std::int64_t) const) {
    for (int k = 1; k <= 6; ++k)
      EXPECT_EQ((j->*at)(k)->visibleFlag(), j->PlotPointHere(k)->visibleFlag()) << k;
  };

  define(j, 1, {{"10", "10"}});
  EXPECT_EQ(driven(j), (Driven{plot, one}));
  overlaysMatchTheMainPane(&JJ0Window::Panel1Point);
  EXPECT_FALSE(j->Panel1Point(4)->isHidden());
  EXPECT_TRUE(j->Panel1Point(2)->isHidden());
  EXPECT_EQ(j->Separator1Percent, 0.5);
  j->horScrollBar()->setMaximum(100);
  j->horScrollBar()->setValue(10);
  EXPECT_EQ(one->scLeft, plot->scLeft) << "scrolled together";
  j->horScrollBar()->setValue(0);

  define(j, 2, {{"10", "10"}, {"100", "10"}});
  EXPECT_EQ(driven(j), (Driven{plot, one, two})) << "only pane 2 is newly linked";
  overlaysMatchTheMainPane(&JJ0Window::Panel2Point);

  define(j, 3, {{"10", "10"}, {"100", "10"}, {"0", "80"}});
  EXPECT_EQ(driven(j), (Driven{plot, one, two}));
  define(j, 2, {{"10", "10"}, {"100", "10"}});
  EXPECT_EQ(driven(j), (Driven{plot, one, two}));

  define(j, 1, {{"10", "10"}});
  EXPECT_EQ(driven(j), (Driven{plot, one}));
  EXPECT_TRUE(two->isHidden());
  EXPECT_TRUE(j->Separator2()->isHidden());
  EXPECT_EQ(j->Separator2Percent, 0.0);

  define(j, 0);
  EXPECT_EQ(driven(j), (Driven{plot}));
  EXPECT_TRUE(one->isHidden());
  EXPECT_TRUE(j->VertPanel1SB()->isHidden());
  EXPECT_FALSE(j->VertPanel1SB()->isEnabled());
  EXPECT_EQ(plot->componentNumber, 0);
  EXPECT_EQ(label(plot), "Total");
  EXPECT_EQ(plot->scHeight, plot->height());

  // None while none: no link changes; the main pane is labelled and recomputed.
  plot->compLabel = "stale";
  plot->yd_Data[1] = -1;
  define(j, 0);
  EXPECT_EQ(driven(j), (Driven{plot}));
  EXPECT_EQ(label(plot), "Total");
  EXPECT_GT(plot->yd_Data[1], 0.0);
}

// Every pane in use shows its whole series over its present size after a change of the count,
// though the window was resized while a pane was out of use and pane 1 shrinks from a half to
// a third of the band.
TEST_F(JJ0ComponentsButtonTest, APaneComingIntoUseIsFramedWhole) {
  JJ0Window* j = openWindow(6);
  ASSERT_TRUE(j);
  j->resize(j->width() + 150, j->height() + 200);
  define(j, 1, {{"10", "10"}});
  j->resize(j->width() + 60, j->height() + 40);
  define(j, 3, {{"10", "10"}, {"100", "10"}, {"0", "80"}});
  for (J0Canvas* pane : {j->JJ0Plot(), j->JJ0Panel1(), j->JJ0Panel2()}) {
    SCOPED_TRACE(pane->objectName().toStdString());
    EXPECT_EQ(pane->scLeft, 0);
    EXPECT_EQ(pane->scWidth, pane->width());
    EXPECT_EQ(pane->scHeight, pane->height());
    EXPECT_EQ(pane->scTop, 0);
  }
}

// Cancel changes nothing in the window, though the dialog keeps what was entered; the next
// showing, from another specimen's window, finds it.
TEST_F(JJ0ComponentsButtonTest, CancelChangesNothingAndTheDialogKeepsTheEntries) {
  JJ0Window* j = openWindow(4, {0, 0});
  ASSERT_TRUE(j);
  define(j, 1, {{"10", "10"}});
  const std::string before = label(j->JJ0Plot());
  define(j, 3, {{"20", "20"}, {"30", "30", false}, {"40", "40"}}, false);
  EXPECT_EQ(j->numComponents, 1);
  EXPECT_EQ(label(j->JJ0Plot()), before);
  EXPECT_TRUE(j->JJ0Panel2()->isHidden());
  expectNear(j->comp1, testsupport::dir(10, 10), 1e-12);

  SampleListWindow* other = SampleListTest::openSpecimen(site, "S2");
  ASSERT_TRUE(other);
  other->OpenJJ0Window();
  auto* k = static_cast<JJ0Window*>(other->JJ0Wind());
  ASSERT_TRUE(k);
  EXPECT_EQ(k->numComponents, 0) << "a new window starts with none";
  modal.set([&](QDialog& shown) {
    auto& d = static_cast<JJ0CompWindow&>(shown);
    EXPECT_TRUE(d.ThreeCompButton()->isChecked());
    EXPECT_EQ(d.Azimuth(2)->text(), "30");
    EXPECT_TRUE(d.TiltButton(2)->isChecked());
    d.OKButton()->click();
    return shown.result();
  });
  k->ComponentsButtone_Action();
  EXPECT_EQ(k->numComponents, 3);
  EXPECT_EQ(label(k->JJ0Panel1()), "30. 30. Tilt");
  EXPECT_EQ(j->numComponents, 1) << "the first window is not touched";
}

// A real specimen with one, two and three components: every pane in use is framed and plots
// every shown step.
TEST_F(JJ0ComponentsButtonTest, ARealSpecimen) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path folder = copyTestSite("PI47");
  site = open(folder / "PI47-.sam");
  list = SampleListTest::openSpecimen(site, "PI47-1a");
  ASSERT_TRUE(list);
  list->OpenJJ0Window();
  auto* j = static_cast<JJ0Window*>(list->JJ0Wind());
  ASSERT_TRUE(j);
  const std::vector<Row> rows = {{"0", "60"}, {"180", "30"}, {"90", "0"}};
  for (int count = 1; count <= 3; ++count) {
    SCOPED_TRACE(count);
    define(j, count, rows);
    EXPECT_EQ(j->numComponents, count);
    J0Canvas* panes[] = {j->JJ0Plot(), j->JJ0Panel1(), j->JJ0Panel2()};
    for (int p = 0; p <= std::min(count, 2); ++p) {
      EXPECT_FALSE(panes[p]->isHidden());
      for (std::int64_t k = 1; k <= j->numPoints; ++k)
        EXPECT_TRUE(std::isfinite(panes[p]->yd_Data[std::size_t(k)])) << p << " " << k;
    }
    // With one component the normal part and the component make up the last shown step.
    if (count == 1) {
      auto k = std::size_t(j->numPoints);
      while (k > 1 && j->JJ0Plot()->pt_vis[k] == 0) --k;
      const double along = j->JJ0Panel1()->yd_Data[k];
      const double normal = j->JJ0Plot()->yd_Data[k];
      EXPECT_NEAR(std::hypot(along, normal), j->JJ0Plot()->Mag_data[k].length(),
                  1e-9 * j->JJ0Plot()->Mag_data[k].length());
    }
  }
}

// A real specimen with one component. Away from its remanence (opposite the NRM) J and its
// derivative are never above zero: both ranges keep their extent, mirrored about the zero row
// they share, and the derivative's bars are drawn hanging from it. Along the remanence both
// are never below zero and the bars rise from the bottom row.
TEST_F(JJ0ComponentsButtonTest, ARealSpecimensComponentPaneDrawsItsDerivativeEitherWay) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path folder = copyTestSite("bl9-1");
  site = open(folder / "bl9-1.sam");
  list = SampleListTest::openSpecimen(site, "BL9001-1");
  ASSERT_TRUE(list);
  list->OpenJJ0Window();
  auto* j = static_cast<JJ0Window*>(list->JJ0Wind());
  ASSERT_TRUE(j);
  struct Case {
    const char* rule;
    Row component;
    double sign;  // the sign of every shown J and derivative
  } cases[] = {
      {"away from the remanence", {"356.4", "-79.3"}, -1},
      {"along the remanence", {"176.4", "79.3"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    define(j, 1, {c.component});
    J0Canvas* pane = j->JJ0Panel1();
    double jLow = 0, jHigh = 0, dLow = 0, dHigh = 0;
    for (std::int64_t k = 1; k <= j->numPoints; ++k) {
      const auto i = std::size_t(k);
      if (pane->pt_vis[i] == 0) continue;
      EXPECT_GE(c.sign * pane->yd_Data[i], 0.0) << k;
      EXPECT_GE(c.sign * pane->yi_Data[i], 0.0) << k;
      jLow = std::min(jLow, pane->yd_Data[i]);
      jHigh = std::max(jHigh, pane->yd_Data[i]);
      dLow = std::min(dLow, pane->yi_Data[i]);
      dHigh = std::max(dHigh, pane->yi_Data[i]);
    }
    ASSERT_GT(jHigh - jLow, 0.0);
    ASSERT_GT(dHigh - dLow, 0.0);

    // Each range holds all its values, and J = 0 and derivative 0 share a row.
    EXPECT_LE(pane->y_Min, jLow);
    EXPECT_GE(pane->y_Max, jHigh);
    EXPECT_LE(pane->Yi_Min, dLow);
    EXPECT_GE(pane->Yi_Max, dHigh);
    EXPECT_LE(std::llabs(pane->YS(0) - pane->YiS(0)), 1);

    // The tallest bar is the largest derivative's, reaching from the zero row to the frame's
    // edge on its side (bottom row for a falling J, top row for a rising one), and it is drawn.
    const std::vector<J0Series::Rect> bars =
        J0Series::derivativeBars(*pane, pane->pt_vis, pane->mapping(), pane->derivativeMapping());
    ASSERT_FALSE(bars.empty());
    const J0Series::Rect tallest = *std::max_element(
        bars.begin(), bars.end(), [](const auto& a, const auto& b) { return a.height < b.height; });
    const std::int64_t zero = pane->YiS(0);
    const std::int64_t edge = c.sign < 0 ? pane->y_bottom : pane->y_top;
    EXPECT_NEAR(double(tallest.height), double(std::llabs(edge - zero)), 1.0);
    EXPECT_GT(tallest.height, 20);
    const QImage img = pane->MakePicture();
    int barPixels = 0;
    for (std::int64_t y = tallest.top; y < tallest.top + tallest.height; ++y)
      for (std::int64_t x = tallest.left; x < tallest.left + tallest.width; ++x)
        barPixels += canvastest::hasColourAt(img, int(x), int(y), pane->ColorDer);
    EXPECT_GT(barPixels, tallest.width * tallest.height / 2);
  }
}

}  // namespace
}  // namespace specimentest
