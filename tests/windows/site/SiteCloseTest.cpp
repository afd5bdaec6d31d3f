// Closing a site window: the question about unsaved changes, then closing, or hiding while
// the site's fit list, locality window or a window of one of its specimens is open; a save
// that fails keeps the window and its edits.

#include "windows/site/SiteWindowTestSupport.h"

using namespace sitetest;
using Answer = Prompter::Answer;

namespace {

// A CIT site of one specimen whose mean bedding is given, so that it opens unchanged.
std::vector<std::string> citSite(const std::string& specimen) {
  return {"CIT", "Locality", " 44.2 238.7  15.5             32.3  24.3", specimen};
}

class SiteClose : public SiteWindowTest {
 protected:
  // A changed site read from a copy of bl9-1: one level typed in.
  SiteWindow* changedBl9() {
    const fs::path folder = copyTestSite("bl9-1");
    SiteWindow* w = open(folder / "bl9-1.sam");
    samFile = folder / "bl9-1.sam";
    original = testsupport::readFile(samFile);
    // The file gives no mean bedding, which opening computed and told.
    EXPECT_EQ(scripted.messages.size(), 1u);
    scripted.messages.clear();
    QAbstractItemModel* m = w->SiteList()->model();
    m->setData(m->index(0, 1), "12.5");
    EXPECT_TRUE(w->isModified());
    return w;
  }
  // Site1.SAM tagged APP: a site with no .SAM of its own yet.
  SiteWindow* appSite() {
    SiteWindow* w = open(writeSite(
        "Site1.SAM", {"APP", "Site one", " 44.2 238.7  15.5             32.3  24.3", "A1"}));
    EXPECT_TRUE(w->site().SAMFile.empty());
    w->site().isChanged = true;
    w->SetWindowModified(true);
    return w;
  }

  fs::path samFile;
  std::string original;
};

}  // namespace

TEST_F(SiteClose, AnUnchangedWindowClosesWithoutAQuestion) {
  QPointer<SiteWindow> w = open(writeSite("Q.SAM", citSite("Q1")));
  ASSERT_FALSE(w->isModified());
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(scripted.questions.empty());
  EXPECT_TRUE(gone(w));
}

TEST_F(SiteClose, SaveWritesTheChangedSiteAndCloses) {
  VELLACOR_REQUIRE_TESTDATA();
  QPointer<SiteWindow> w = changedBl9();
  scripted.answers = {Answer::OK};
  EXPECT_TRUE(w->close());
  EXPECT_EQ(scripted.questions, std::vector<std::string>{"Save modifications to bl9-1.sam?"});
  EXPECT_EQ(scripted.captions, std::vector<std::string>{"Save/Discard"});
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(testsupport::readFile(samFile.string() + "-old"), original);
  const std::vector<std::string> lines = testsupport::splitLines(testsupport::readFile(samFile));
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "CIT");
  EXPECT_EQ(lines[3], "BL9001-1                 12.5    ");
}

TEST_F(SiteClose, DiscardClosesWithoutWriting) {
  VELLACOR_REQUIRE_TESTDATA();
  QPointer<SiteWindow> w = changedBl9();
  scripted.answers = {Answer::Cancel};
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(testsupport::readFile(samFile), original);
  EXPECT_FALSE(fs::exists(samFile.string() + "-old"));
}

// The question names the site file as the file system spells it (UTF-8), whatever letters the
// name and its folder hold.
TEST_F(SiteClose, TheQuestionNamesTheSiteFileWhole) {
  const struct {
    const char* rule;
    std::string name;
  } cases[] = {
      {"a letter that Latin-1 holds", "Gr\xC3\xA8s-1.sam"},
      {"a letter beyond Latin-1", "\xCE\xA9mega.sam"},
  };
  const fs::path folder = dir / "Gr\xC3\xA8s";
  fs::create_directories(folder);
  for (const auto& c : cases) {
    scripted.questions.clear();
    QPointer<SiteWindow> w = open(writeSite(c.name, citSite("Q1"), folder));
    w->site().isChanged = true;
    w->SetWindowModified(true);
    scripted.answers = {Answer::Cancel};
    w->close();
    EXPECT_EQ(scripted.questions, std::vector<std::string>{"Save modifications to " + c.name + "?"})
        << c.rule;
    delete w.data();
  }
}

TEST_F(SiteClose, ASiteWithoutItsOwnFileAsksForANewOne) {
  SiteWindow* w = appSite();
  w->LSQwindow = new shelltest::FakeWindow(WindowKind::LSQList, "Site1.LSQ");
  scripted.answers = {Answer::OK};
  EXPECT_FALSE(w->close()) << "the fit list keeps the window: it hides";
  EXPECT_EQ(scripted.questions, std::vector<std::string>{"Save a new .SAM for site Site1.SAM?"});
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(w->isModified());
  EXPECT_EQ(w->site().SAMFile, dir / "Site1.SAM");

  // After one save the question names the file written.
  w->site().isChanged = true;
  w->SetWindowModified(true);
  scripted.answers = {Answer::Cancel};
  EXPECT_FALSE(w->close());
  EXPECT_EQ(scripted.questions.back(), "Save modifications to Site1.SAM?");
}

TEST_F(SiteClose, AChangedSiteWithItsFitListOpenAsksThenHides) {
  VELLACOR_REQUIRE_TESTDATA();
  QPointer<SiteWindow> w = changedBl9();
  auto* fits = new shelltest::FakeWindow(WindowKind::LSQList, "bl9-1.LSQ");
  fits->hide();  // a hidden fit list counts as well
  w->LSQwindow = fits;
  scripted.answers = {Answer::Cancel};
  EXPECT_FALSE(w->close());
  EXPECT_FALSE(gone(w));
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(w->site().isChanged) << "Discard leaves the site changed";
  // Asked again, it asks again.
  EXPECT_FALSE(w->close());
  EXPECT_EQ(scripted.questions.size(), 2u);

  // Once the fit list is gone the window closes.
  delete fits;
  EXPECT_TRUE(w->LSQwindow.isNull());
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(gone(w));
}

TEST_F(SiteClose, TheLocalityWindowKeepsItOpenToo) {
  QPointer<SiteWindow> w = open(writeSite("Q.SAM", citSite("Q1")));
  w->myLocalityEQWindow = new shelltest::FakeWindow(WindowKind::SiteEQArea, "Q.SAM");
  EXPECT_FALSE(w->close());
  EXPECT_FALSE(gone(w));
  EXPECT_TRUE(scripted.questions.empty());
}

TEST_F(SiteClose, OnlyAWindowOfThisSitesSpecimensKeepsItOpen) {
  QPointer<SiteWindow> other = open(writeSite("O.SAM", citSite("O1")));
  QPointer<SiteWindow> w = open(writeSite("Q.SAM", citSite("Q1")));
  // A specimen window of another site, in front, and a window that shows no specimen.
  new SpecimenWindowFake(other);
  new shelltest::FakeWindow(WindowKind::Other, "X");
  auto* mine = new SpecimenWindowFake(w);
  // Wherever it stands in the list of windows.
  WindowRegistry::instance().bringToFront(other);
  EXPECT_FALSE(w->close());
  EXPECT_FALSE(gone(w));
  EXPECT_FALSE(w->isVisible());

  delete mine;
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(gone(w));
}

TEST_F(SiteClose, QuittingAsksThenClosesWhateverIsOpen) {
  VELLACOR_REQUIRE_TESTDATA();
  QPointer<SiteWindow> w = changedBl9();
  w->LSQwindow = new shelltest::FakeWindow(WindowKind::LSQList, "bl9-1.LSQ");
  new SpecimenWindowFake(w);
  app->quitting = true;
  scripted.answers = {Answer::Cancel};
  EXPECT_TRUE(w->close());
  EXPECT_EQ(scripted.questions.size(), 1u);
  EXPECT_TRUE(gone(w));
}

TEST_F(SiteClose, AFailedSaveKeepsTheWindowOpenAndMarked) {
  VELLACOR_REQUIRE_TESTDATA();
  QPointer<SiteWindow> w = changedBl9();
  fileOps.failing = {"rename"};
  scripted.answers = {Answer::OK};
  EXPECT_FALSE(w->close());
  EXPECT_FALSE(gone(w));
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->isModified());
  EXPECT_TRUE(w->site().isChanged);
  ASSERT_EQ(scripted.messages.size(), 1u);
  const std::string& message = scripted.messages[0];
  EXPECT_EQ(message.rfind("Problem writing .SAM.  No write permissions? Exception ", 0), 0u)
      << message;
  EXPECT_NE(message.find("permission denied"), std::string::npos) << message;
  EXPECT_EQ(testsupport::readFile(samFile), original);

  // Even when quitting, and also when the window had hidden: it comes back into view.
  w->hide();
  app->quitting = true;
  scripted.answers = {Answer::OK};
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());

  // Saved at last, it closes.
  fileOps.failing.clear();
  scripted.answers = {Answer::OK};
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(gone(w));
}

TEST_F(SiteClose, TheDataFileGuardSpeaksForItself) {
  // A GIL site file whose name has no ".SAM": its data file is the file itself, which the
  // .SAM must never replace.
  const fs::path file = writeSite("XGIL", {"GIL", "X", " 44.2 238.7  15.5             32.3  24.3"});
  QPointer<SiteWindow> w = open(file);
  w->site().isChanged = true;
  w->SetWindowModified(true);
  scripted.answers = {Answer::OK};
  EXPECT_FALSE(w->close());
  EXPECT_EQ(scripted.messages,
            std::vector<std::string>{"Cannot write the .SAM over the site's data file XGIL"});
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->isModified());
}

TEST_F(SiteClose, SaveFromTheMenuFailsWithoutAnswering) {
  VELLACOR_REQUIRE_TESTDATA();
  SiteWindow* w = changedBl9();
  fileOps.failing = {"rename"};
  EXPECT_FALSE(w->_FileSaveAs_Action());
  EXPECT_EQ(scripted.messages.size(), 1u);
  EXPECT_TRUE(saveEnabled());
  EXPECT_EQ(MenuItems::FileSaveAs()->text(), "Save");
  fileOps.failing.clear();
  EXPECT_TRUE(w->_FileSaveAs_Action());
  EXPECT_FALSE(saveEnabled());
  EXPECT_EQ(MenuItems::FileSaveAs()->text(), "Save As...");
}
