// Next and Previous Sample in a copy of a real CIT site: the window shows the neighbour in the
// site list in place, wrapping at the ends, its dependants reloaded and the selected steps
// selected again by their identifiers; unsaved changes are asked about first, from the window
// and from its dependants; a site whose specimens have all gone leaves the window as it was.

#include "windows/specimen/SampleListTestSupport.h"

#include <QCoreApplication>

namespace specimentest {
namespace {

using Answer = Prompter::Answer;
using Log = std::vector<std::string>;

class NextPreviousTest : public SampleListTest {
 protected:
  void SetUp() override {
    SampleListTest::SetUp();
    if (testsupport::testDataDir().empty()) GTEST_SKIP() << "no testdata";
    registerRecordingDependants();
    folder = copyTestSite("PI47");
    site = open(folder / "PI47-.sam");
    w = openSpecimen(site, "PI47-1a");
    ASSERT_TRUE(w);
    events.messages.clear();
  }
  void choose(const char* command) {
    WindowRegistry::instance().bringToFront(w);
    ASSERT_EQ(app->frontWindow(), w);
    app->routeCommand(command);
  }
  // Unsaved changes: one step cut.
  void change() {
    w->changeState(3, 2);
    events.answers.push_front(Answer::OK);
    w->_EditCut_Action();
    ASSERT_TRUE(w->isChanged);
    events.questions.clear();
  }

  fs::path folder;
  SiteWindow* site = nullptr;
  QPointer<SampleListWindow> w;
};

// Next from PI47-1a shows PI47-2a in the same window with its steps A and H selected, as they
// were; the dependants reload from the new specimen before the selection reaches them.
TEST_F(NextPreviousTest, NextKeepsTheSelectedSteps) {
  EXPECT_TRUE(w->OpenOrthoWindow());
  EXPECT_FALSE(w->OpenCurrentFitWindow());
  w->changeState(1, 2);
  w->changeState(8, 2);
  log.clear();
  choose("SampleNextSample");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->title(), "PI47:PI47-2a");
  EXPECT_EQ(w->thisSample().fullname, "PI47-2a");
  EXPECT_EQ(w->sampleFile(), folder / "PI47-2a");
  EXPECT_EQ(selectedRows(w), (std::vector<int>{0, 7}));
  EXPECT_EQ(on(w, 1), 2);
  EXPECT_EQ(on(w, 8), 2);
  EXPECT_EQ(log, (Log{"Ortho reload", "CurrentFit reload", "Ortho 1=2", "CurrentFit 1=2",
                      "Ortho 8=2", "CurrentFit 8=2"}));
  EXPECT_TRUE(events.questions.empty());
  EXPECT_FALSE(w->isModified());
}

// Two selected steps of one identifier ("TT 560", W and X) select only the first shown step
// with it; the origin row selects the next specimen's origin row.
TEST_F(NextPreviousTest, AnIdentifierSelectsItsFirstShownStep) {
  ASSERT_EQ(row(w, 22).mid(2, 6), "TT 560");
  ASSERT_EQ(row(w, 23).mid(2, 6), "TT 560");
  w->changeState(23, 2);
  w->changeState(24, 2);
  w->changeState(w->thisSample().numSteps, 2);
  choose("SampleNextSample");
  EXPECT_EQ(selectedRows(w), (std::vector<int>{22, rowCount(w) - 1}));
  EXPECT_EQ(on(w, 24), 1);
}

// The site list wraps: Previous from the first specimen gives the last, Next from the last the
// first.
TEST_F(NextPreviousTest, TheSiteListWraps) {
  choose("SamplePreviousSample");
  EXPECT_EQ(w->title(), "PI47:PI47-9a");
  choose("SampleNextSample");
  EXPECT_EQ(w->title(), "PI47:PI47-1a");
}

// With unsaved changes the command asks first: Save writes the specimen and moves, No moves
// without writing, Cancel stays with the changes. The dependants' own Next Sample asks alike.
TEST_F(NextPreviousTest, UnsavedChangesAreAskedAbout) {
  struct Case {
    const char* answer;
    Answer given;
    bool fromDependant;
    const char* title;
    bool written;
  };
  const Case cases[] = {
      {"Cancel", Answer::Cancel, false, "PI47:PI47-1a", false},
      {"No", Answer::No, false, "PI47:PI47-2a", false},
      {"Cancel, asked for a dependant", Answer::Cancel, true, "PI47:PI47-1a", false},
      {"No, asked for a dependant", Answer::No, true, "PI47:PI47-2a", false},
      {"Save", Answer::OK, false, "PI47:PI47-2a", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ASSERT_TRUE(w->LoadSampleFromFile(toQString(folder / "PI47-1a"), site));
    change();
    events.answers = {c.given};
    if (c.fromDependant) {
      EXPECT_TRUE(w->OpenEQareaWindow());
      SampleListWindow* list = w->EQareaWind()->listWindow();
      ASSERT_EQ(list, w);
      list->_SampleNextSample_Action();
    } else {
      choose("SampleNextSample");
    }
    EXPECT_EQ(events.questions, std::vector<std::string>{"Save changes to PI47-1a?"});
    EXPECT_EQ(events.captions.back(), "Save/Cancel/No");
    EXPECT_EQ(w->title(), c.title);
    EXPECT_EQ(fs::exists(folder / "PI47-1a-old"), c.written);
    const bool moved = w->title() != "PI47:PI47-1a";
    EXPECT_EQ(w->isChanged, !moved);
    EXPECT_EQ(w->isModified(), !moved);
    w->isChanged = false;
    w->SetWindowModified(false);
  }
}

// When no specimen of the site can be read any more, the search ends after one pass and the
// window keeps its specimen, its selection and its marks.
TEST_F(NextPreviousTest, ASiteWithoutSpecimensLeavesTheWindowAsItWas) {
  change();
  w->changeState(5, 2);
  const QString title = w->title();
  const long long steps = w->thisSample().numSteps;
  const std::vector<int> rows = selectedRows(w);
  for (int k = 1; k <= 9; ++k) fs::remove(folder / ("PI47-" + std::to_string(k) + "a"));
  events.answers = {Answer::No};
  choose("SampleNextSample");
  EXPECT_EQ(w->title(), title);
  EXPECT_EQ(w->thisSample().numSteps, steps);
  EXPECT_EQ(selectedRows(w), rows);
  EXPECT_TRUE(w->isChanged);
  EXPECT_TRUE(w->isModified());
  w->GetAnotherFile(false);
  EXPECT_EQ(w->title(), title);
}

// The neighbour already open in another window: that window comes forward and this one is
// asked to close; nothing else of it changes.
TEST_F(NextPreviousTest, ANeighbourOpenElsewhereComesForward) {
  SampleListWindow* second = openSpecimen(site, "PI47-2a");
  ASSERT_TRUE(second);
  EXPECT_TRUE(w->OpenOrthoWindow());  // so that the close only hides
  second->hide();
  w->GetAnotherFile(true);
  EXPECT_TRUE(second->isVisible());
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->title(), "PI47:PI47-1a");
}

}  // namespace
}  // namespace specimentest
