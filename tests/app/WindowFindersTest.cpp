/*
 * Tests the finders that look up registered windows by kind together with a name or a file. Tests
 * open FakeWindows through the ShellTest fixture, and the registry keeps them ordered front to
 * back. Name lookups ignore case and include hidden windows, and of two matches the frontmost
 * wins. Creation, activation, showing again and bringToFront all bring a window to the front.
 * Closing drops a window from the registry at once unless the window refuses to close, and file
 * lookups compare resolved paths so links reach the same document.
 */
#include "ShellTestSupport.h"

#include "app/AlertDialog.h"
#include "app/QtPaths.h"
#include "app/SplashScr.h"
#include "app/WindowLookups.h"

#include <QTest>

#include <filesystem>

using namespace shelltest;
namespace fs = std::filesystem;

namespace {

class WindowFinders : public ShellTest {
 protected:
  // Windows come in front of the ones made before them.
  FakeWindow* open(WindowKind kind, const QString& name, bool visible = true) {
    auto* w = new FakeWindow(kind, name);
    // Hidden windows are still registered, so tests can look them up without showing them.
    if (visible) w->show();
    return w;
  }
};

TEST_F(WindowFinders, NothingOpenFindsNothing) {
  EXPECT_EQ(app->FindSiteWindow("S.SAM"), nullptr);
  EXPECT_EQ(app->FindLSQListWindow("S.LSQ"), nullptr);
  EXPECT_TRUE(app->FindLSQEQareaWindows().isEmpty());
  EXPECT_TRUE(app->FindMeansWindows().isEmpty());
  EXPECT_TRUE(app->AllWindowNames().isEmpty());
  EXPECT_EQ(Utilities::findSamplesWindow("AB123"), nullptr);
}

TEST_F(WindowFinders, HiddenWindowsAreFoundWithoutRegardToCase) {
  FakeWindow* site = open(WindowKind::Site, "Lake.SAM", false);
  FakeWindow* fits = open(WindowKind::LSQList, "Lake.LSQ", false);
  FakeWindow* sample = open(WindowKind::SampleList, "AB123", false);
  EXPECT_EQ(app->FindSiteWindow("lake.sam"), site);
  EXPECT_EQ(app->FindSiteWindow("LAKE.SAM"), site);
  // A bare name without its extension finds nothing: the whole name must match.
  EXPECT_EQ(app->FindSiteWindow("Lake"), nullptr);
  EXPECT_EQ(app->FindLSQListWindow("LAKE.lsq"), fits);
  EXPECT_EQ(Utilities::findSamplesWindow("ab123"), sample);
  // A fit list is not a site, whatever its name.
  EXPECT_EQ(app->FindSiteWindow("Lake.LSQ"), nullptr);
}

TEST_F(WindowFinders, TheFrontmostOfTwoNamesakesWins) {
  FakeWindow* older = open(WindowKind::Site, "S.SAM");
  FakeWindow* newer = open(WindowKind::Site, "S.SAM");
  // The window opened last stands in front.
  EXPECT_EQ(app->FindSiteWindow("S.SAM"), newer);
  // bringToFront reorders the registry without hiding or showing the window.
  WindowRegistry::instance().bringToFront(older);
  EXPECT_EQ(app->FindSiteWindow("S.SAM"), older);

  FakeWindow* a = open(WindowKind::SampleList, "A1");
  FakeWindow* b = open(WindowKind::SampleList, "a1");
  // "A1" and "a1" both match, and b was opened later, so it is in front.
  EXPECT_EQ(Utilities::findSamplesWindow("A1"), b);
  // Activated, or hidden and shown again, a window comes to the front.
  a->activateWindow();
  // Activation reaches the registry only once events are processed, so the test waits for the
  // order to change.
  EXPECT_TRUE(QTest::qWaitFor([a] { return Utilities::findSamplesWindow("A1") == a; }));
  EXPECT_EQ(Utilities::findSamplesWindow("A1"), a);
  b->hide();
  b->show();
  EXPECT_EQ(Utilities::findSamplesWindow("A1"), b);
}

TEST_F(WindowFinders, ASampleWindowWithoutItsFileIsPassedOver) {
  // A sample window with an empty name is never returned, even for an empty search name.
  FakeWindow* loading = open(WindowKind::SampleList, "");
  (void)loading;
  EXPECT_EQ(Utilities::findSamplesWindow(""), nullptr);
}

TEST_F(WindowFinders, CollectingFindersListEveryMatchFrontToBack) {
  FakeWindow* eq1 = open(WindowKind::LSQEQPlot, "EQ 1");
  FakeWindow* means1 = open(WindowKind::MeansList, "Means 1");
  FakeWindow* eq2 = open(WindowKind::LSQEQPlot, "EQ 2", false);
  FakeWindow* means2 = open(WindowKind::MeansList, "Means 2", false);
  open(WindowKind::Site, "S.SAM");
  // Later windows come first, hidden ones included, and the site window is left out of both kind
  // lists but still named first in AllWindowNames.
  EXPECT_EQ(app->FindLSQEQareaWindows(), (QList<VellWindow*>{eq2, eq1}));
  EXPECT_EQ(app->FindMeansWindows(), (QList<VellWindow*>{means2, means1}));
  EXPECT_EQ(app->AllWindowNames(), (QStringList{"S.SAM", "Means 2", "EQ 2", "Means 1", "EQ 1"}));
}

TEST_F(WindowFinders, AllWindowNamesHasEveryWindowHiddenOnesToo) {
  // After startup the splash screen is hidden but stays registered, so "Splash" stays among the
  // names.
  app->EarlyStartup();
  app->Event_Open();
  SplashScr::shared()->hide();
  FakeWindow* means = open(WindowKind::MeansList, "Means 1");
  means->setModified(true);  // the logical title, without the modified mark
  // Making the shared alert dialog puts a "Message" window in front of the others.
  AlertDialog* alert = AlertDialog::shared();
  EXPECT_EQ(app->AllWindowNames(), (QStringList{"Message", "Means 1", "Splash"}));
  alert->close();
  EXPECT_EQ(app->AllWindowNames(), (QStringList{"Means 1", "Splash"}));
}

TEST_F(WindowFinders, ClosedWindowsLeaveTheList) {
  FakeWindow* site = open(WindowKind::Site, "S.SAM", false);
  // The count includes the hidden window.
  EXPECT_EQ(WindowRegistry::instance().WindowCount(), 1);
  site->close();
  // Gone at once, although Qt deletes it later.
  EXPECT_EQ(WindowRegistry::instance().WindowCount(), 0);
  EXPECT_EQ(app->FindSiteWindow("S.SAM"), nullptr);
}

TEST_F(WindowFinders, AWindowThatHidesInsteadOfClosingStays) {
  FakeWindow* site = open(WindowKind::Site, "S.SAM");
  // With keepOpen set, close() refuses and the window stays registered and findable.
  site->keepOpen = true;
  EXPECT_FALSE(site->close());
  EXPECT_EQ(app->FindSiteWindow("S.SAM"), site);
}

// A document's window is found by the document's file, links resolved, hidden windows too: a
// file of the same name in another folder is another document, and a file not written yet is
// known by its folder, links resolved, and its name.
TEST_F(WindowFinders, AWindowIsFoundByItsFileNotByItsName) {
  testsupport::TempDir dir;
  // Two files of one name in separate folders, so only the folder tells them apart.
  for (const char* folder : {"one", "two"}) testsupport::writeFile(dir / folder / "S.SAM", "");
  // A link to folder "one", and below it a link to the file itself.
  fs::create_directory_symlink(dir / "one", dir / "link");
  fs::create_symlink(dir / "one" / "S.SAM", dir / "alias.SAM");
  FakeWindow* site = open(WindowKind::Site, "S.SAM", false);
  // The file field, not the window's name, is what findWindowOfFile compares.
  site->file = toQString(dir / "one" / "S.SAM");
  // No file is written at this path, so it can only be matched through its folder and name.
  FakeWindow* unsaved = open(WindowKind::Site, "N.SAM", false);
  unsaved->file = toQString(dir / "one" / "N.SAM");
  // A site window with no file, which the empty-path case must not match.
  open(WindowKind::Site, "Untitled");

  const struct {
    const char* rule;
    fs::path path;
    FakeWindow* found;
  } cases[] = {
      {"the file itself", dir / "one" / "S.SAM", site},
      {"through a link to its folder", dir / "link" / "S.SAM", site},
      {"by a path that goes round about", dir / "two" / ".." / "one" / "S.SAM", site},
      {"through a link to the file itself", dir / "alias.SAM", site},
      {"another folder's file of the same name", dir / "two" / "S.SAM", nullptr},
      {"a file not written yet, by its path", dir / "one" / "N.SAM", unsaved},
      {"a file not written yet, through a link to its folder", dir / "link" / "N.SAM", unsaved},
      {"another folder's file not written yet", dir / "two" / "N.SAM", nullptr},
      {"no file: not a window without one", fs::path(), nullptr},
  };
  // Each case also passes through toQString, so the empty path becomes an empty string.
  for (const auto& c : cases)
    EXPECT_EQ(Utilities::findWindowOfFile(WindowKind::Site, toQString(c.path)), c.found) << c.rule;
  // A window of another kind is not the document's, whatever its file.
  EXPECT_EQ(Utilities::findWindowOfFile(WindowKind::LSQList, toQString(dir / "one" / "S.SAM")),
            nullptr);
}

// Of two windows of one file the frontmost wins, unless the caller's test passes it over.
TEST_F(WindowFinders, TheFrontmostWindowOfTheFileThatTheCallerTakesWins) {
  testsupport::TempDir dir;
  testsupport::writeFile(dir / "A1", "");
  FakeWindow* older = open(WindowKind::SampleList, "A1");
  FakeWindow* newer = open(WindowKind::SampleList, "A1");
  // Both windows share one file, so only the front-to-back order and the predicate pick between
  // them.
  older->file = newer->file = toQString(dir / "A1");
  const QString file = toQString(dir / "A1");
  EXPECT_EQ(Utilities::findWindowOfFile(WindowKind::SampleList, file), newer);
  // The predicate rejects newer, so the next matching window behind it is returned.
  EXPECT_EQ(Utilities::findWindowOfFile(WindowKind::SampleList, file,
                                        [newer](VellWindow* w) { return w != newer; }),
            older);
}

TEST_F(WindowFinders, TheWindowBehind) {
  FakeWindow* back = open(WindowKind::Site, "S.SAM");
  FakeWindow* front = open(WindowKind::SampleList, "A1");
  WindowRegistry& registry = WindowRegistry::instance();
  // Index 0 is the frontmost, and any index out of range, negative included, gives null.
  EXPECT_EQ(registry.Window(0), front);
  EXPECT_EQ(registry.Window(1), back);
  EXPECT_EQ(registry.Window(2), nullptr);
  EXPECT_EQ(registry.Window(-1), nullptr);
  EXPECT_EQ(registry.windowBehind(front), back);
  EXPECT_EQ(registry.windowBehind(back), nullptr);
  // Deleting a window outright also removes it from the registry.
  delete front;
  EXPECT_EQ(registry.Window(0), back);
  EXPECT_EQ(registry.WindowCount(), 1);
}

}  // namespace
