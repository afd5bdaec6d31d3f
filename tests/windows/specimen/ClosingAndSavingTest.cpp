// Closing a list window and saving its specimen: the window hides while a plot of its specimen
// is open, asks about unsaved changes only when it really closes, keeps everything when a save
// fails, and takes its remaining dependants with it; each site type's writer, the previous
// version kept, and GIL specimens refused.

#include "windows/specimen/SampleListTestSupport.h"

#include "formats/SpecimenSave.h"

#include <QCoreApplication>

#include <algorithm>

namespace specimentest {
namespace {

using Answer = Prompter::Answer;

class ClosingAndSavingTest : public SampleListTest {
 protected:
  void SetUp() override {
    SampleListTest::SetUp();
    registerRecordingDependants();
    site = open(citSite("Site", {{"S1", citSpecimen("S1", errors(4))}}, 12));
    w = openSpecimen(site, "S1");
    ASSERT_TRUE(w);
    original = testsupport::readFile(dir / "Site" / "S1");
  }
  // Unsaved changes: one step cut.
  void change() {
    w->changeState(2, 2);
    events.answers.push_front(Answer::OK);
    w->_EditCut_Action();
    ASSERT_TRUE(w->isChanged);
    events.questions.clear();
    events.captions.clear();
    events.messages.clear();
  }
  template <class Window>
  static bool gone(const QPointer<Window>& window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
  }
  bool written() const { return fs::exists(dir / "Site" / "S1-old"); }

  SiteWindow* site = nullptr;
  QPointer<SampleListWindow> w;
  std::string original;
};

// While its orthogonal, equal-area or J/J0 window is open a visible list window hides instead
// of closing, asking nothing whatever it holds; the current fit does not keep it.
TEST_F(ClosingAndSavingTest, APlotWindowKeepsTheListHidden) {
  for (SampleDependantKind kind :
       {SampleDependantKind::Ortho, SampleDependantKind::EQarea, SampleDependantKind::JJ0}) {
    SCOPED_TRACE(SampleDependentWindow::kindName(kind).toStdString());
    w->show();
    change();
    switch (kind) {
      case SampleDependantKind::Ortho:
        w->OpenOrthoWindow();
        break;
      case SampleDependantKind::EQarea:
        w->OpenEQareaWindow();
        break;
      default:
        w->OpenJJ0Window();
        break;
    }
    QPointer<SampleDependentWindow> plot = w->dependant(kind);
    WindowRegistry::instance().bringToFront(w);
    app->routeCommand("FileClose");
    EXPECT_FALSE(gone(w));
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(events.questions.empty());
    EXPECT_TRUE(w->isChanged);
    ASSERT_TRUE(plot);
    EXPECT_TRUE(plot->isVisible());
    plot->close();
    // The list, hidden, now really closes: it asks, and Cancel keeps it open and hidden.
    EXPECT_EQ(events.questions, std::vector<std::string>{"Save changes to S1?"});
    EXPECT_FALSE(gone(w));
    EXPECT_FALSE(w->isVisible());
    events.questions.clear();
  }
}

// The question when the window really closes, and its three answers; the current-fit window
// goes with the list window, which leaves it nobody to answer to.
TEST_F(ClosingAndSavingTest, TheSaveQuestion) {
  struct Case {
    const char* answer;
    Answer given;
    bool closes;
    bool writes;
  };
  const Case cases[] = {{"Save", Answer::OK, true, true},
                        {"No", Answer::No, true, false},
                        {"Cancel", Answer::Cancel, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    testsupport::writeFile(dir / "Site" / "S1", original);
    fs::remove(dir / "Site" / "S1-old");
    QPointer<SampleListWindow> list = openSpecimen(site, "S1");
    w = list;
    change();
    EXPECT_FALSE(w->OpenCurrentFitWindow());
    QPointer<SampleDependentWindow> fit = w->myFitWindow();
    events.answers = {c.given};
    w->close();
    EXPECT_EQ(events.questions, std::vector<std::string>{"Save changes to S1?"});
    EXPECT_EQ(events.captions, std::vector<std::string>{"Save/Cancel/No"});
    EXPECT_EQ(gone(list), c.closes);
    EXPECT_EQ(gone(fit), c.closes);
    EXPECT_EQ(written(), c.writes);
    if (c.writes) {
      EXPECT_EQ(testsupport::readFile(dir / "Site" / "S1-old"), original);
      EXPECT_NE(testsupport::readFile(dir / "Site" / "S1"), original);
    } else {
      EXPECT_EQ(testsupport::readFile(dir / "Site" / "S1"), original);
    }
    if (!c.closes) {
      EXPECT_TRUE(list->isVisible());
      EXPECT_TRUE(list->isModified());
      shelltest::closeAllWindows();
      site = open(dir / "Site" / "Site.SAM");
    }
  }
}

// Nothing to save and no plot open: the window closes at once, asking nothing, and its
// current-fit window with it.
TEST_F(ClosingAndSavingTest, AnUnchangedWindowClosesAtOnce) {
  EXPECT_FALSE(w->OpenCurrentFitWindow());
  QPointer<SampleDependentWindow> fit = w->myFitWindow();
  w->close();
  EXPECT_TRUE(events.questions.empty());
  EXPECT_TRUE(gone(w));
  EXPECT_TRUE(gone(fit));
}

// A save that fails says why, once, and keeps the window where the user sees it, marked, with
// its changes; nothing of the file changed.
TEST_F(ClosingAndSavingTest, AFailedSaveKeepsTheWindowAndItsChanges) {
  change();
  w->hide();
  fileOps.failing.insert("rename");
  events.answers = {Answer::OK};
  w->close();
  ASSERT_EQ(events.messages.size(), 1u);
  EXPECT_EQ(events.messages[0].rfind("Problem saving S1: ", 0), 0u) << events.messages[0];
  EXPECT_NE(events.messages[0].find("permission denied"), std::string::npos);
  EXPECT_FALSE(gone(w));
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->isChanged);
  EXPECT_TRUE(w->isModified());
  EXPECT_EQ(testsupport::readFile(dir / "Site" / "S1"), original);

  // File > Save likewise.
  events.messages.clear();
  WindowRegistry::instance().bringToFront(w);
  app->routeCommand("FileSaveAs");
  EXPECT_EQ(events.messages.size(), 1u);
  EXPECT_TRUE(w->isChanged);
  fileOps.failing.clear();
  app->routeCommand("FileSaveAs");
  EXPECT_FALSE(w->isChanged);
  EXPECT_FALSE(w->isModified());
  EXPECT_EQ(events.messages.size(), 1u);
}

// Quitting: File > Quit first puts the window out of sight and leaves the command to the
// application; while the application quits the window asks even with a plot open, and Cancel
// keeps it.
TEST_F(ClosingAndSavingTest, QuittingAsksInsteadOfHiding) {
  change();
  EXPECT_TRUE(w->OpenOrthoWindow());
  EXPECT_EQ(w->menuHandlers().call("FileQuit", -1), std::optional<bool>(false));
  EXPECT_FALSE(w->isVisible());
  app->quitting = true;
  events.answers = {Answer::Cancel};
  w->close();
  app->quitting = false;
  EXPECT_EQ(events.questions, std::vector<std::string>{"Save changes to S1?"});
  EXPECT_FALSE(gone(w));
  EXPECT_FALSE(w->isVisible());
}

// Each site type's writer: a CIT specimen's own file with its "-old" version; in an APP or JRA
// file only that specimen's records change; a GIL specimen is not written.
TEST_F(ClosingAndSavingTest, EachSiteTypeSavesWithItsOwnWriter) {
  std::vector<std::string> gil = gilSpecimen("1", "S1", {"NRM", "AF 10"});
  for (const std::string& l : gilSpecimen("2", "S2", {"NRM"})) gil.push_back(l);
  struct Case {
    const char* tag;
    const char* extension;
    std::vector<std::string> data;
    std::vector<std::size_t> changedLines;  // the lines of S1 that hold its orientation
  };
  const std::vector<Case> cases = {
      {"APP",
       ".APP",
       {"     RED CLIFFS  45.5 123.4  -5.0", appHeader("S1", "7.5"), appStep("S1", "NRM", "100"),
        appStep("S1", "AF 10", "110"), appHeader("S2", "2"), appStep("S2", "NRM", "120")},
       {1}},
      {"JRA",
       ".JRA",
       {jraLine("S1", "NRM", "1"), jraLine("S1", "AF 10", "2"), jraLine("S2", "NRM", "3")},
       {0}},
      {"GIL", ".GIL", gil, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    testsupport::TempDir here;
    const fs::path folder = here / "Ridge5";
    const fs::path data = folder / (std::string("SITE") + c.extension);
    testsupport::writeFile(data, testsupport::joinLines(c.data));
    const fs::path file = writeSite(
        "SITE.SAM", {c.tag, "Ridge five", coordinates(10), siteRow("S1", "1"), siteRow("S2", "2")},
        folder);
    SiteWindow* lab = open(file);
    SampleListWindow* list = openSpecimen(lab, "S1");
    ASSERT_TRUE(list);
    list->thisSample().plateStr += 20;
    list->thisSample().bedDip = 12;
    list->isChanged = true;
    list->SetWindowModified(true);
    events.messages.clear();
    const bool saved = list->SaveSample();
    if (c.changedLines.empty()) {
      EXPECT_FALSE(saved);
      EXPECT_EQ(events.messages,
                std::vector<std::string>{"GIL files cannot be written: S1 was not saved"});
      EXPECT_TRUE(list->isChanged);
      EXPECT_TRUE(list->isModified());
      EXPECT_EQ(testsupport::readFile(data), testsupport::joinLines(c.data));
    } else {
      EXPECT_TRUE(saved);
      EXPECT_TRUE(events.messages.empty());
      EXPECT_FALSE(list->isChanged);
      EXPECT_FALSE(list->isModified());
      const std::vector<std::string> now = testsupport::splitLines(testsupport::readFile(data));
      ASSERT_EQ(now.size(), c.data.size());
      for (std::size_t k = 0; k < now.size(); ++k) {
        const bool orientationLine =
            std::find(c.changedLines.begin(), c.changedLines.end(), k) != c.changedLines.end();
        if (orientationLine) {
          EXPECT_NE(now[k], c.data[k]) << k;
        } else if (c.data[k].rfind("S2", 0) == 0 || k == 0) {
          EXPECT_EQ(now[k], c.data[k]) << k;
        }
      }
      EXPECT_EQ(testsupport::readFile(oldVersionOf(data)), testsupport::joinLines(c.data));
    }
    shelltest::closeAllWindows();
  }
}

// A 2G specimen is written back into its own .DAT file, each entry's step index as the
// laboratory wrote it.
TEST_F(ClosingAndSavingTest, A2GSpecimenKeepsItsFilesLayout) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path folder = dir / "mn1";
  fs::create_directories(folder);
  const fs::path from = testsupport::testDataDir() / "2g" / "mn1" / "mn001-1a.dat";
  fs::copy_file(from, folder / "mn001-1a.dat");
  const fs::path file = writeSite(
      "mn1.SAM", {"2G", "Minnesota", coordinates(0), siteRow("mn001-1a.dat", "1")}, folder);
  SampleListWindow* list = openSpecimen(open(file), "mn001-1a.dat");
  ASSERT_TRUE(list);
  ASSERT_TRUE(list->SaveSample());
  const std::string before = testsupport::readFile(from);
  const std::string after = testsupport::readFile(folder / "mn001-1a.dat");
  EXPECT_EQ(testsupport::readFile(folder / "mn001-1a.dat-old"), before);
  // Entries run from the end of the fixed header; each starts with its index length.
  ASSERT_EQ(after.size(), before.size());
  auto word = [](const std::string& b, std::size_t at) {
    return static_cast<std::size_t>(static_cast<unsigned char>(b[at]) |
                                    (static_cast<unsigned char>(b[at + 1]) << 8));
  };
  const std::size_t l1 = word(before, 0);
  const std::size_t l2 = word(before, 6 + l1);
  std::size_t entries = 0;
  for (std::size_t at = 10 + l1 + l2 + 132; at + 2 <= before.size(); ++entries) {
    const std::size_t length = word(before, at);
    EXPECT_EQ(after.substr(at, 2 + length), before.substr(at, 2 + length)) << entries + 1;
    at += 2 + length + 2 + 205;
  }
  EXPECT_GT(entries, 10u);
}

}  // namespace
}  // namespace specimentest
