// The list window and its dependants: who is told of a step's state and in which order, who
// reloads after a change of data, opening and closing them, Hide Unselected and Show All,
// raising the specimen's windows and turning directions with the bedding.

#include "windows/specimen/SampleListTestSupport.h"

#include "app/MenuItems.h"
#include "core/Angles.h"

#include <QTest>

#include <algorithm>
#include <cmath>

namespace specimentest {
namespace {

using States = std::vector<long long>;
using Log = std::vector<std::string>;

class DependentWindowsTest : public SampleListTest {
 protected:
  void SetUp() override {
    SampleListTest::SetUp();
    registerRecordingDependants();
    SiteWindow* site = open(citSite("Site", {{"S1", citSpecimen("S1", errors(5))}}, 12));
    w = openSpecimen(site, "S1");
    ASSERT_TRUE(w);
  }
  // Opens every dependant and forgets what the log holds.
  void openAll() {
    EXPECT_TRUE(w->OpenOrthoWindow());
    EXPECT_TRUE(w->OpenEQareaWindow());
    EXPECT_TRUE(w->OpenJJ0Window());
    EXPECT_FALSE(w->OpenCurrentFitWindow());
    log.clear();
  }
  RecordingDependant* dependantOf(SampleDependantKind kind) {
    return static_cast<RecordingDependant*>(w->dependant(kind));
  }

  QPointer<SampleListWindow> w;
};

// A step's state reaches the specimen first, then its row, then the orthogonal, equal-area
// and J/J0 windows and last the current fit, as a point clicked in a plot would have it.
TEST_F(DependentWindowsTest, AStateIsToldInOrder) {
  openAll();
  w->changeState(3, 0);
  w->changeState(3, 2);
  EXPECT_TRUE(selected(w, 2));
  EXPECT_FALSE(italic(w, 2));
  EXPECT_EQ(log, (Log{"Ortho 3=0", "EQarea 3=0", "JJ0 3=0", "CurrentFit 3=0", "Ortho 3=2",
                      "EQarea 3=2", "JJ0 3=2", "CurrentFit 3=2"}));
  // The list's own selection handler kept out of it: no other step changed.
  EXPECT_EQ(states(w), (States{1, 1, 2, 1, 1, 1}));
}

// Any state is stored and told; only 0, 1 and 2 touch the row. Nothing compares the old state
// with the new.
TEST_F(DependentWindowsTest, EveryStateIsStoredAndToldEvenTheSame) {
  openAll();
  w->changeState(2, 2);
  log.clear();
  w->changeState(2, 5);
  EXPECT_EQ(on(w, 2), 5);
  EXPECT_TRUE(selected(w, 1));
  EXPECT_EQ(log, (Log{"Ortho 2=5", "EQarea 2=5", "JJ0 2=5", "CurrentFit 2=5"}));
  log.clear();
  w->changeState(4, 1);
  EXPECT_EQ(log, (Log{"Ortho 4=1", "EQarea 4=1", "JJ0 4=1", "CurrentFit 4=1"}));
  // A step that does not exist changes nothing and tells nobody.
  log.clear();
  w->changeState(0, 2);
  w->changeState(7, 2);
  EXPECT_TRUE(log.empty());
}

// After a change of data every open dependant reloads once, from the list's specimen:
// orthogonal, equal-area, current fit, then J/J0.
TEST_F(DependentWindowsTest, ADataChangeReloadsInItsOwnOrder) {
  openAll();
  w->updateDependentWindows();
  EXPECT_EQ(log, (Log{"Ortho reload", "EQarea reload", "CurrentFit reload", "JJ0 reload"}));
  for (SampleDependantKind kind : kKinds)
    EXPECT_EQ(dependantOf(kind)->loadedWith, &w->thisSample());
  // Only open dependants are reached.
  dependantOf(SampleDependantKind::EQarea)->close();
  log.clear();
  w->updateDependentWindows();
  EXPECT_EQ(log, (Log{"Ortho reload", "CurrentFit reload", "JJ0 reload"}));
}

// A reload of the specimen keeps the Sample object the dependants hold.
TEST_F(DependentWindowsTest, ALoadKeepsTheSampleObject) {
  openAll();
  Sample* held = &w->thisSample();
  w->changeState(2, 2);
  log.clear();
  ASSERT_TRUE(w->LoadSampleFromFile(toQString(w->sampleFile()), w->mySiteWindow()));
  EXPECT_EQ(&w->thisSample(), held);
  EXPECT_EQ(states(w), States(6, 1));
  // The loader tells nobody; its callers do.
  EXPECT_TRUE(log.empty());
}

// Each kind opens once, loaded first with the specimen and the list; opening it again brings
// it forward without loading it. The answers: orthogonal and J/J0 their load's, equal-area
// true, current fit false.
TEST_F(DependentWindowsTest, OpeningADependantOnceAndBringingItForward) {
  EXPECT_TRUE(w->OpenOrthoWindow());
  RecordingDependant* ortho = dependantOf(SampleDependantKind::Ortho);
  ASSERT_TRUE(ortho);
  EXPECT_EQ(ortho->listWindow(), w);
  EXPECT_EQ(ortho->firstLoadList, w);
  EXPECT_EQ(ortho->loadedWith, &w->thisSample());
  EXPECT_EQ(ortho->mySiteWindow(), w->mySiteWindow());
  ortho->hide();
  EXPECT_TRUE(w->OpenOrthoWindow());
  EXPECT_TRUE(ortho->isVisible());
  EXPECT_EQ(log, Log{"Ortho first"});
  EXPECT_EQ(made.size(), 1u);

  // A load that fails leaves its window open and held.
  SampleDependentWindow::setFactory(SampleDependantKind::JJ0, [this] {
    auto* d = new RecordingDependant(SampleDependantKind::JJ0, log);
    d->firstLoadAnswer = false;
    return d;
  });
  EXPECT_FALSE(w->OpenJJ0Window());
  EXPECT_TRUE(w->JJ0Wind());
  EXPECT_TRUE(w->OpenJJ0Window());
  SampleDependentWindow::setFactory(SampleDependantKind::EQarea, [this] {
    auto* d = new RecordingDependant(SampleDependantKind::EQarea, log);
    d->firstLoadAnswer = false;
    return d;
  });
  EXPECT_TRUE(w->OpenEQareaWindow());
  EXPECT_FALSE(w->OpenCurrentFitWindow());
  EXPECT_FALSE(w->OpenCurrentFitWindow());
  EXPECT_EQ(log, (Log{"Ortho first", "JJ0 first", "EQarea first", "CurrentFit first"}));
}

// Until its window registers a factory a kind cannot open, and its Window item is disabled.
TEST_F(DependentWindowsTest, AKindWithoutAFactoryStaysClosedAndDisabled) {
  SampleDependentWindow::setFactory(SampleDependantKind::JJ0, {});
  SampleDependentWindow::setFactory(SampleDependantKind::CurrentFit, {});
  app->EnableMenuItems();
  ASSERT_EQ(app->frontWindow(), w);
  EXPECT_TRUE(MenuItems::WindowOrtho()->isEnabled());
  EXPECT_TRUE(MenuItems::WindowEQarea()->isEnabled());
  EXPECT_FALSE(MenuItems::WindowJJ0()->isEnabled());
  EXPECT_FALSE(MenuItems::WindowCurrentFit()->isEnabled());
  EXPECT_FALSE(w->OpenJJ0Window());
  EXPECT_FALSE(w->JJ0Wind());
  // The list's own items.
  for (QAction* item : {MenuItems::SelectAll(), MenuItems::SampleHideUnselected(),
                        MenuItems::SampleShowAll(), MenuItems::WindowLocalityList()})
    EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
  // Window > Orthographic from the menu opens the window.
  app->routeCommand("WindowOrtho");
  EXPECT_TRUE(w->OrthoWind());
}

// A closing dependant clears its reference, whatever the letter case of its kind; a kind that
// is none of the four changes nothing.
TEST_F(DependentWindowsTest, WindowGoneClearsTheKindItNames) {
  openAll();
  w->windowGone("eqarea");
  EXPECT_FALSE(w->EQareaWind());
  w->windowGone("Locality");
  EXPECT_TRUE(w->OrthoWind());
  EXPECT_TRUE(w->JJ0Wind());
  EXPECT_TRUE(w->myFitWindow());
  // Closing a window reports it.
  QPointer<SampleDependentWindow> ortho = w->OrthoWind();
  ortho->close();
  EXPECT_FALSE(w->OrthoWind());
  // The next opening makes a new window.
  EXPECT_TRUE(w->OpenOrthoWindow());
  EXPECT_NE(w->OrthoWind(), ortho.data());
}

// A hidden list window closes when the last of its four dependants goes, the current fit
// included; a visible one stays.
TEST_F(DependentWindowsTest, AHiddenListGoesWithItsLastDependant) {
  EXPECT_FALSE(w->OpenCurrentFitWindow());
  EXPECT_TRUE(w->OpenOrthoWindow());
  w->OrthoWind()->close();
  w->myFitWindow()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w);
  EXPECT_TRUE(w->isVisible());

  EXPECT_FALSE(w->OpenCurrentFitWindow());
  EXPECT_TRUE(w->OpenOrthoWindow());
  w->hide();
  w->OrthoWind()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w);
  w->myFitWindow()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w);
}

// A list window that has closed (as a quit closes it, ahead of its dependants) is not asked to
// close again when they go after it.
TEST_F(DependentWindowsTest, AClosedListIsNotAskedAgainByItsDependants) {
  class CountingList : public SampleListWindow {
   public:
    int asked = 0;
    bool Event_CancelClose(bool appQuitting) override {
      (void)appQuitting;
      ++asked;
      return false;
    }
  };
  testsupport::writeFile(dir / "Site" / "S2", citSpecimen("S2", errors(2)));
  QPointer<CountingList> counting = new CountingList;
  ASSERT_TRUE(counting->LoadSampleFromFile(toQString(dir / "Site" / "S2"), w->mySiteWindow()));
  EXPECT_TRUE(counting->OpenOrthoWindow());
  EXPECT_FALSE(counting->OpenCurrentFitWindow());
  counting->close();
  EXPECT_EQ(counting->asked, 1);
  counting->OrthoWind()->close();
  counting->myFitWindow()->close();
  EXPECT_EQ(counting->asked, 1);
}

// Hide Unselected hides every step but the selected ones, the origin included, and tells of
// hidden ones again; with no row selected it refuses.
TEST_F(DependentWindowsTest, HideUnselectedKeepsTheSelection) {
  openAll();
  WindowRegistry::instance().bringToFront(w);
  app->routeCommand("SampleHideUnselected");
  EXPECT_EQ(events.events, std::vector<std::string>{"Must keep at least one point visible"});
  EXPECT_EQ(states(w), States(6, 1));
  EXPECT_TRUE(log.empty());

  w->changeState(2, 0);
  w->changeState(4, 2);
  log.clear();
  app->routeCommand("SampleHideUnselected");
  EXPECT_EQ(states(w), (States{0, 0, 0, 2, 0, 0}));
  EXPECT_EQ(italic(w, 5), true);
  // Step 2 was hidden already and is told again.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Ortho 2=0"), 1);
  EXPECT_EQ(log.size(), 5u * 4u);
}

// Show All shows every hidden step and leaves the selected ones selected.
TEST_F(DependentWindowsTest, ShowAllShowsTheHiddenSteps) {
  openAll();
  w->changeState(1, 0);
  w->changeState(3, 2);
  w->changeState(6, 0);
  log.clear();
  WindowRegistry::instance().bringToFront(w);
  app->routeCommand("SampleShowAll");
  EXPECT_EQ(states(w), (States{1, 1, 2, 1, 1, 1}));
  EXPECT_FALSE(italic(w, 0));
  EXPECT_TRUE(selected(w, 2));
  EXPECT_EQ(log, (Log{"Ortho 1=1", "EQarea 1=1", "JJ0 1=1", "CurrentFit 1=1", "Ortho 6=1",
                      "EQarea 6=1", "JJ0 6=1", "CurrentFit 6=1"}));
}

// States set in the specimen and applied with changeState(): every row follows and every step
// is told once, in step order.
TEST_F(DependentWindowsTest, ApplyingTheStatesTheSpecimenHolds) {
  EXPECT_TRUE(w->OpenOrthoWindow());
  log.clear();
  ASSERT_TRUE(w->thisSample().selectFromString("B-D"));
  w->changeState();
  EXPECT_EQ(selectedRows(w), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(log,
            (Log{"Ortho 1=1", "Ortho 2=2", "Ortho 3=2", "Ortho 4=2", "Ortho 5=1", "Ortho 6=1"}));
}

// bringSampleToFront raises the orthogonal, equal-area and current-fit windows, and the list
// window only while it is visible; the J/J0 window stays where it is.
TEST_F(DependentWindowsTest, BringingTheSpecimenForward) {
  openAll();
  for (SampleDependantKind kind : kKinds) dependantOf(kind)->hide();
  w->hide();
  w->bringSampleToFront();
  EXPECT_TRUE(w->OrthoWind()->isVisible());
  EXPECT_TRUE(w->EQareaWind()->isVisible());
  EXPECT_TRUE(w->myFitWindow()->isVisible());
  EXPECT_FALSE(w->JJ0Wind()->isVisible());
  EXPECT_FALSE(w->isVisible());
  w->show();
  w->bringSampleToFront();
  EXPECT_EQ(WindowRegistry::instance().Window(0), w);
}

// Minimised windows of the specimen come out of their minimised state when it is brought
// forward, as hidden ones are shown.
TEST_F(DependentWindowsTest, BringingTheSpecimenForwardRestoresItsMinimisedWindows) {
  openAll();
  const SampleDependantKind raised[] = {SampleDependantKind::Ortho, SampleDependantKind::EQarea,
                                        SampleDependantKind::CurrentFit};
  for (SampleDependantKind kind : raised) dependantOf(kind)->showMinimized();
  w->showMinimized();
  w->bringSampleToFront();
  for (SampleDependantKind kind : raised) {
    SCOPED_TRACE(SampleDependentWindow::kindName(kind).toStdString());
    EXPECT_TRUE(dependantOf(kind)->isVisible());
    EXPECT_FALSE(dependantOf(kind)->isMinimized());
  }
  EXPECT_FALSE(w->isMinimized());
  EXPECT_EQ(WindowRegistry::instance().frontWindow(), w);
}

// A direction turned into tilt-corrected coordinates with the specimen's bedding and the
// site's declination, and back, is the direction it was.
TEST_F(DependentWindowsTest, Geo2TiltGoesThereAndBack) {
  Sample& s = w->thisSample();
  s.bedStr = 40;
  s.bedDip = 35;
  for (const auto& [dec, inc] :
       std::vector<std::pair<double, double>>{{10, 20}, {200, -45}, {359.5, 80}, {90, 0}}) {
    const myVector tilted = w->geo2tilt(true, dec, inc);
    // The site's declination (12) counts, not the specimen's.
    const myVector direct = s.geo2tilt(dec, inc, 12.0, true);
    EXPECT_NEAR(tilted.declination(), direct.declination(), 1e-9);
    // Back within what the program's own angle constants allow.
    const myVector back = w->geo2tilt(false, tilted.declination(), tilted.inclination());
    EXPECT_NEAR(std::remainder(back.declination() - dec, 360.0), 0.0, 1e-5) << dec;
    EXPECT_NEAR(back.inclination(), inc, 1e-5) << dec;
  }
}

}  // namespace
}  // namespace specimentest
