// The fit list and its site: the site window that a list finds or opens hidden for itself
// (through an open site window, the site file beside the fit file, or the folder's laboratory
// data), and the site window's Window > Least Squares List, which opens the site's list and
// makes its fit file when there is none.

#include "windows/fits/FitListTestSupport.h"

#include "core/FixedColumns.h"

using namespace fittest;
using Answer = Prompter::Answer;
using testsupport::readFile;

namespace {

const std::string kCitWithoutSam =
    "You have somehow made it seem that you have CIT format without a .SAM file.  Please "
    "contact the developer";

// A line of blanks with texts put at their 1-based columns.
std::string columns(std::initializer_list<std::pair<std::size_t, std::string>> fields,
                    std::size_t width) {
  std::string out(width, ' ');
  for (const auto& [column, text] : fields) out.replace(column - 1, text.size(), text);
  return out;
}

// An APP file of one specimen, A1 at level 2.5: the site line (locality, latitude 45.2,
// longitude -122.5, declination 12.3), the specimen's first line and one step.
std::string appFile() {
  using FixedColumns::rightAlign;
  const std::string site =
      columns({{6, "Lago Verde  "}, {18, " 45.2"}, {23, "-122.5"}, {30, " 12.3"}}, 34);
  const std::string header = columns({{1, "A1"},
                                      {14, "    2.5"},
                                      {23, "   30"},
                                      {29, "   45"},
                                      {35, "    0"},
                                      {41, "   90"},
                                      {46, " 10"}},
                                     60);
  const std::string step = columns({{1, "A1"},
                                    {15, "NRM"},
                                    {21, "  10.0"},
                                    {27, "  20.0"},
                                    {33, "  11.0"},
                                    {39, "  21.0"},
                                    {46, "1.00E-04"}},
                                   60);
  return testsupport::joinLines({site, header, step}, "\r\n");
}

const std::string kA1Fit = "A1            L  a    10.0  20.0  11.0  21.0 A-C     3   1.5";

class LSQListSiteTest : public FitListTest {
 protected:
  // A list loaded without a site window, so that it looks for its own.
  LSQListWindow* listOf(const fs::path& file) { return openList(file); }
};

}  // namespace

// ---- The list's site window ----

TEST_F(LSQListSiteTest, AnOpenSiteWindowOfTheSiteFileIsTakenAsItIs) {
  QPointer<SiteWindow> site = openSite(writeSite("SITE.SAM", {"BR04a    12.5", "BR04b"}));
  QPointer<LSQListWindow> w = listOf(writeFits({kLineFit, kPlaneFit}));
  EXPECT_EQ(w->mySiteWindow(), site.data());
  EXPECT_EQ(w->SAMfilename, "SITE.SAM");
  EXPECT_TRUE(site->isVisible());
  EXPECT_EQ(siteWindows().size(), 1u);
  // The fits take their specimens' levels and the list the site's position.
  EXPECT_DOUBLE_EQ(w->LSQmeasure().fit(1).stratLevel, site->site().StratLevelOf("BR04a"));
  EXPECT_TRUE(w->LSQmeasure().hasSite);
  EXPECT_DOUBLE_EQ(w->LSQmeasure().latitude, 44.2);
  EXPECT_DOUBLE_EQ(w->LSQmeasure().longitude, 238.7);
  // Asked again, the list answers the same window without looking.
  w->SAMfilename.clear();
  EXPECT_EQ(w->mySAMwindow(), site.data());
  EXPECT_TRUE(w->SAMfilename.isEmpty());
}

TEST_F(LSQListSiteTest, TheSiteFileBesideTheFitFileOpensHidden) {
  writeSite("SITE.SAM", {"BR04a    7.25"});
  QPointer<LSQListWindow> w = listOf(writeFits({kLineFit}));
  ASSERT_EQ(siteWindows().size(), 1u);
  SiteWindow* site = siteWindows().front();
  EXPECT_EQ(w->mySiteWindow(), site);
  EXPECT_FALSE(site->isVisible());
  EXPECT_EQ(site->localityName(), "SITE.SAM");
  EXPECT_DOUBLE_EQ(w->LSQmeasure().fit(1).stratLevel, 7.25);
  EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(LSQListSiteTest, ASiteFileNamedInOtherLettersIsFoundAsWell) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path folder = copyTestSite("PI47");
  QPointer<LSQListWindow> w = listOf(writeFits({kLineFit}, "PI47-.LSQ", folder));
  ASSERT_TRUE(w->mySiteWindow());
  EXPECT_EQ(qobject_cast<SiteWindow*>(w->mySiteWindow())->localityName(), "PI47-.sam");
  EXPECT_DOUBLE_EQ(w->LSQmeasure().latitude, 48.7);
}

TEST_F(LSQListSiteTest, AnAppFolderGivesItsSingleAppFile) {
  testsupport::writeFile(dir / "LAGO.APP", appFile());
  const std::string fit = "A1            L  a    10.0  20.0  11.0  21.0 A-C     3   1.5";
  QPointer<LSQListWindow> w = listOf(writeFits({fit}));
  ASSERT_TRUE(w->mySiteWindow());
  auto* site = qobject_cast<SiteWindow*>(w->mySiteWindow());
  EXPECT_FALSE(site->isVisible());
  EXPECT_EQ(site->site().siteType, Site::kAPP);
  EXPECT_EQ(site->localityName(), "LAGO.SAM");
  EXPECT_DOUBLE_EQ(w->LSQmeasure().fit(1).stratLevel, 2.5);
  EXPECT_DOUBLE_EQ(w->LSQmeasure().latitude, 45.2);
  EXPECT_DOUBLE_EQ(w->LSQmeasure().longitude, -122.5);
}

TEST_F(LSQListSiteTest, AnAppFileNamedLikeTheFitFileComesFirst) {
  testsupport::writeFile(dir / "SITE.APP", appFile());
  testsupport::writeFile(dir / "OTHER.app", appFile());
  QPointer<LSQListWindow> w = listOf(writeFits({kA1Fit}));
  ASSERT_TRUE(w->mySiteWindow());
  EXPECT_EQ(qobject_cast<SiteWindow*>(w->mySiteWindow())->localityName(), "SITE.SAM");
}

TEST_F(LSQListSiteTest, FoldersThatGiveNoSiteLeaveTheFitsWithoutLevels) {
  struct Case {
    std::vector<std::string> files;  // besides the fit file
    std::vector<std::string> messages;
    const char* rule;
  } cases[] = {
      {{"ONE.APP", "TWO.APP"}, {}, "two APP files and none named like the fit file"},
      {{"OTHER.SAM"}, {kCitWithoutSam}, "a CIT site whose site file is named otherwise"},
      {{"notes.txt"}, {}, "a folder whose kind cannot be told"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    testsupport::TempDir folder;
    for (const std::string& name : c.files)
      testsupport::writeFile(folder / name, name == "OTHER.SAM" ? "CIT\rLocality\r" : appFile());
    scripted.messages.clear();
    QPointer<LSQListWindow> w = listOf(writeFits({kLineFit, kPlaneFit}, "SITE.LSQ", folder.path()));
    EXPECT_EQ(w->mySiteWindow(), nullptr);
    EXPECT_TRUE(siteWindows().empty());
    EXPECT_FALSE(w->LSQmeasure().hasSite);
    EXPECT_EQ(w->LSQmeasure().fit(2).stratLevel, 0.0);
    // The site is asked for at every line, and each time tells why there is none.
    std::vector<std::string> expected;
    for (int line = 0; line < 2; ++line)
      expected.insert(expected.end(), c.messages.begin(), c.messages.end());
    EXPECT_EQ(scripted.messages, expected);
    w->close();
  }
}

TEST_F(LSQListSiteTest, AnUnreadableSiteFileIsReported) {
  fs::create_directories(dir / "SITE.SAM");
  QPointer<LSQListWindow> w = listOf(writeFits({kLineFit}));
  EXPECT_EQ(w->mySiteWindow(), nullptr);
  ASSERT_EQ(scripted.messages.size(), 2u);
  EXPECT_EQ(scripted.messages[1], "Problem opening locality window");
}

// ---- Window > Least Squares List of the site window ----

TEST_F(LSQListSiteTest, WithoutAFitFileTheSiteMakesAnEmptyOneAndOpensItsList) {
  QPointer<SiteWindow> site = openSite(writeSite("Site1.SAM", {"A1"}));
  scripted.messages.clear();
  ASSERT_TRUE(site->OpenLSQWindow());
  EXPECT_EQ(scripted.beeps, 1);
  EXPECT_EQ(scripted.messages, std::vector<std::string>{"Making new Site1.LSQ"});
  ASSERT_TRUE(fs::exists(dir / "Site1.LSQ"));
  EXPECT_EQ(readFile(dir / "Site1.LSQ"), "");
  QPointer<LSQListWindow> list = qobject_cast<LSQListWindow*>(site->LSQwindow.data());
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->numLSQ(), 0);
  EXPECT_EQ(list->SAMfilename, "Site1.SAM");
  EXPECT_EQ(list->mySiteWindow(), site.data());
  EXPECT_FALSE(list->hasChanged);

  // The second time only shows the list.
  list->hide();
  EXPECT_TRUE(site->OpenLSQWindow());
  EXPECT_EQ(scripted.messages.size(), 1u);
  EXPECT_EQ(site->LSQwindow.data(), list.data());
  EXPECT_TRUE(list->isVisible());
  int lists = 0;
  for (QWidget* w : WindowRegistry::instance().windows())
    lists += qobject_cast<LSQListWindow*>(w) != nullptr;
  EXPECT_EQ(lists, 1);
}

TEST_F(LSQListSiteTest, TheWindowMenuItemOpensTheListOfTheSiteInFront) {
  QPointer<SiteWindow> site = openSite(writeSite("SITE.SAM", {"BR04a"}));
  writeFits({kLineFit});
  WindowRegistry::instance().bringToFront(site);
  app->EnableMenuItems();
  EXPECT_TRUE(MenuItems::WindowLSQList()->isEnabled());
  app->routeCommand("WindowLSQList");
  QPointer<LSQListWindow> list = qobject_cast<LSQListWindow*>(site->LSQwindow.data());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->numLSQ(), 1);
  EXPECT_TRUE(scripted.messages.empty());
  // The list closes: the site lets go of it.
  list->close();
  EXPECT_TRUE(site->LSQwindow.isNull());
}

TEST_F(LSQListSiteTest, AListOfTheFitFileOpenAlreadyBecomesTheSites) {
  QPointer<LSQListWindow> open = listOf(writeFits({kLineFit}));
  const std::string fits = readFile(dir / "SITE.LSQ");
  QPointer<SiteWindow> site = openSite(writeSite("SITE.SAM", {"BR04a"}));
  site->LSQwindow = nullptr;
  ASSERT_TRUE(site->OpenLSQWindow());
  EXPECT_EQ(site->LSQwindow.data(), open.data());
  EXPECT_EQ(readFile(dir / "SITE.LSQ"), fits) << "the file is not made anew";
}

// A fit list and a site belong together only in one folder: a site and a fit list of the same
// names in two folders keep apart, whichever opened first.
TEST_F(LSQListSiteTest, ANamesakeInAnotherFolderBelongsToAnotherSite) {
  testsupport::TempDir elsewhere;
  QPointer<SiteWindow> otherSite =
      openSite(writeSite("SITE.SAM", {"BR04a    9.5"}, elsewhere.path()));
  writeSite("SITE.SAM", {"BR04a    7.25"});
  // This folder's fit list takes this folder's site, opened hidden for it.
  QPointer<LSQListWindow> list = listOf(writeFits({kLineFit}));
  ASSERT_TRUE(list->mySiteWindow());
  EXPECT_NE(list->mySiteWindow(), otherSite.data());
  EXPECT_DOUBLE_EQ(list->LSQmeasure().fit(1).stratLevel, 7.25);
  // The other folder's site makes its own fit file rather than take this folder's list.
  ASSERT_TRUE(otherSite->OpenLSQWindow());
  EXPECT_NE(otherSite->LSQwindow.data(), list.data());
  EXPECT_TRUE(fs::exists(elsewhere / "SITE.LSQ"));
}

TEST_F(LSQListSiteTest, AFitFileThatCannotBeMadeOrIsAFolderOpensNoList) {
  {
    SCOPED_TRACE("read-only folder");
    QPointer<SiteWindow> site = openSite(writeSite("Site1.SAM", {"A1"}));
    scripted.messages.clear();
    fileOps.failing = {"create"};
    EXPECT_FALSE(site->OpenLSQWindow());
    fileOps.failing.clear();
    EXPECT_EQ(scripted.messages,
              (std::vector<std::string>{
                  "Making new Site1.LSQ",
                  "Cannot make a new .LSQ file in the current data directory (read only?)"}));
    EXPECT_TRUE(site->LSQwindow.isNull());
    site->close();
  }
  {
    SCOPED_TRACE("a folder of that name");
    testsupport::TempDir folder;
    fs::create_directories(folder / "Site2.LSQ");
    QPointer<SiteWindow> site = openSite(writeSite("Site2.SAM", {"A1"}, folder.path()));
    scripted.messages.clear();
    scripted.beeps = 0;
    EXPECT_FALSE(site->OpenLSQWindow());
    EXPECT_EQ(scripted.beeps, 1);
    EXPECT_EQ(scripted.messages, std::vector<std::string>{"File Site2.LSQ is a directory"});
    EXPECT_TRUE(site->LSQwindow.isNull());
  }
  for (QWidget* w : WindowRegistry::instance().windows())
    EXPECT_EQ(qobject_cast<LSQListWindow*>(w), nullptr);
}

TEST_F(LSQListSiteTest, ASiteNamedAfterItsAppFileKeepsItsFitFileApart) {
  // A site whose name ends in APP: the fit file replaces the first "APP" of the name, and its
  // backup is never the fit file itself.
  QPointer<SiteWindow> site = openSite(writeSite("APPLE.APP", {"A1"}));
  scripted.messages.clear();
  ASSERT_TRUE(site->OpenLSQWindow());
  EXPECT_EQ(scripted.messages, std::vector<std::string>{"Making new LSQLE.APP"});
  QPointer<LSQListWindow> list = qobject_cast<LSQListWindow*>(site->LSQwindow.data());
  ASSERT_TRUE(list);
  list->addRow(LSQStep::fromLine(kA1Fit));
  ASSERT_TRUE(list->SaveFile());
  EXPECT_EQ(readFile(dir / "LSQLE.APP"), kA1Fit + "\n");
  // The empty file the list was made with stays as its backup.
  EXPECT_TRUE(fs::is_regular_file(dir / "LSQLE.APPtmp.LST"));
  EXPECT_EQ(readFile(dir / "LSQLE.APPtmp.LST"), "");
  EXPECT_TRUE(fs::exists(dir / "APPLE.APP"));
}
