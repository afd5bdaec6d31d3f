// Laboratory files read into a site window: APP, JRA and GIL files and the folder of a 2G file
// give the window its specimens, its locality fields, its title, its modified mark and an open
// fit list of the site; what a file does not give is left for the user to type.

#include "windows/site/SiteWindowTestSupport.h"

#include "formats/HostileText.h"
#include "windows/site/LabSiteFiles.h"

#include <QAbstractItemModel>

#include <functional>

using namespace sitetest;
using namespace labsite;

namespace {

constexpr double kTolerance = 1e-6;

// Fixture over SiteWindowTest whose helpers write laboratory files into the test folder `dir` and
// check the window's list cells and locality fields after a reader has run.
class LabSiteWindow : public SiteWindowTest {
 protected:
  // Joins the lines with "\r\n" line ends into dir/name and returns the path, so a test can pass
  // the same path to the reader it exercises.
  fs::path write(const std::string& name, const std::vector<std::string>& lines) {
    const fs::path file = dir / name;
    testsupport::writeFile(file, testsupport::joinLines(lines, "\r\n"));
    return file;
  }
  // Column 1 of the site list holds the level. The check reads the model's flags for that cell, so
  // it reports whether editing is allowed, not whether an editor happens to be open.
  static bool levelEditable(const SiteWindow& w, int row) {
    const QAbstractItemModel* m = w.SiteList()->model();
    return m->flags(m->index(row, 1)).testFlag(Qt::ItemIsEditable);
  }
  // The fields a site without locality data leaves for the user: editable, empty, showing
  // what they ask for.
  static void expectAskedFor(const SiteWindow& w) {
    // Each field is paired with the placeholder it must show; the same text is streamed on failure
    // to name the field that broke the rule.
    const std::pair<QLineEdit*, QString> asked[] = {
        {w.SiteInfo(), "Info"}, {w.SiteLatitude(), "Latitude"}, {w.SiteLongitude(), "Longitude"}};
    for (const auto& [field, asks] : asked) {
      EXPECT_FALSE(field->isReadOnly()) << asks.toStdString();
      EXPECT_EQ(field->text(), "") << asks.toStdString();
      EXPECT_EQ(field->placeholderText(), asks);
    }
  }
  // Compares the fields with the site's own coordinateTexts(false) rather than with literals, so
  // the test follows whatever formatting the site chooses; all four fields, the locality included,
  // must then be read-only.
  static void expectCoordinatesShown(const SiteWindow& w) {
    const Site::CoordinateTexts texts = w.site().coordinateTexts(false);
    EXPECT_EQ(text(w.SiteLatitude()).toStdString(), texts.latitude);
    EXPECT_EQ(text(w.SiteLongitude()).toStdString(), texts.longitude);
    EXPECT_EQ(text(w.SiteMagDec()).toStdString(), texts.magdec);
    for (QLineEdit* f : {w.SiteInfo(), w.SiteLatitude(), w.SiteLongitude(), w.SiteMagDec()})
      EXPECT_TRUE(f->isReadOnly()) << f->objectName().toStdString();
  }
};

// ---- APP ----

TEST_F(LabSiteWindow, AnAppFileGivesItsLocalityCoordinatesAndLevels) {
  // An APP file of a site line (locality, latitude, longitude, declination) and two specimens, A1
  // and B2, each a header line followed by one step line.
  const fs::path file = write(
      "X.APP", {appSiteLine("Lago Verde  ", "45.2", "-122.5", "12.3"), appHeader("A1", "   12.5"),
                appStep("A1"), appHeader("B2", "    2.0", "40"), appStep("B2")});
  auto* w = new SiteWindow;
  // ASSERT rather than EXPECT, so a failed read stops the test before rows and cells are read from
  // an empty window.
  ASSERT_TRUE(w->LoadAppSiteFromFile(toQString(file)));
  // The expected text ends in the same two blanks the site line was built with: the locality is
  // taken as it stands in its columns.
  EXPECT_EQ(text(w->SiteInfo()), "Lago Verde  ") << "columns 6-17, untrimmed";
  EXPECT_NEAR(w->site().latitude, 45.2, kTolerance);
  EXPECT_NEAR(w->site().longitude, -122.5, kTolerance);
  EXPECT_NEAR(w->site().magdec, 12.3, kTolerance);
  expectCoordinatesShown(*w);
  ASSERT_EQ(w->SiteList()->model()->rowCount(), 2);
  EXPECT_EQ(cell(*w, 0, 0), "A1");
  EXPECT_EQ(cell(*w, 0, 1), "   12.5") << "the level keeps its blanks";
  EXPECT_EQ(cell(*w, 1, 0), "B2");
  // A file that gives levels keeps them locked until the editing mode; contrast the JRA and 2G
  // tests, where the level column is open at once.
  EXPECT_FALSE(levelEditable(*w, 0)) << "the file's levels wait for the editing mode";
  EXPECT_EQ(w->siteType(), Site::kAPP);
  // The site is named after the laboratory file with its extension replaced: X.APP gives X.SAM,
  // both as the title and as the locality name.
  EXPECT_EQ(w->title(), "X.SAM");
  EXPECT_EQ(w->localityName(), "X.SAM");
  // Two beds of one strike (dip direction 120) average their dips; the mean marks the site.
  EXPECT_NEAR(w->site().MeanStr, 30.0, kTolerance);
  EXPECT_NEAR(w->site().MeanDip, 30.0, kTolerance);
  // Marked modified, with Save enabled, because the mean bedding was computed on reading; the next
  // test, with no specimens, opens unmarked.
  EXPECT_TRUE(w->isModified());
  EXPECT_TRUE(saveEnabled());
  EXPECT_TRUE(scripted.messages.empty());
}

// A site line alone gives no specimens, so no mean bedding is formed: no rows, the window is
// unmarked and Save stays disabled.
TEST_F(LabSiteWindow, AnAppFileWithoutSpecimensOpensUnmarked) {
  const fs::path file = write("X.APP", {appSiteLine("Lago Verde  ", "45.2", "-122.5", "12.3")});
  auto* w = new SiteWindow;
  ASSERT_TRUE(w->LoadAppSiteFromFile(toQString(file)));
  EXPECT_EQ(w->SiteList()->model()->rowCount(), 0);
  EXPECT_FALSE(w->isModified());
  EXPECT_FALSE(saveEnabled());
}

// ---- JRA ----

TEST_F(LabSiteWindow, AJraFileWithoutInfoLeavesTheLocalityToTheUser) {
  // Five lines: S1 appears twice, once at AF 10, and one line has a blank name. Only one row may
  // come from the repeated S1, and none from the blank name.
  const fs::path file = write("X.JRA", {jraLine("S1"), jraLine("S2"), jraLine("S1", "AF 10"),
                                        jraLine("", "AF 20"), jraLine("S3")});
  auto* w = new SiteWindow;
  ASSERT_TRUE(w->LoadJRAsiteFromFile(toQString(file)));
  ASSERT_EQ(w->SiteList()->model()->rowCount(), 3) << "one row per name, none for a blank one";
  EXPECT_EQ(cell(*w, 0, 0), "S1");
  EXPECT_EQ(cell(*w, 1, 0), "S2");
  EXPECT_EQ(cell(*w, 2, 0), "S3");
  for (int row = 0; row < 3; ++row) {
    // With no level in the file, each row starts with the text "0".
    EXPECT_EQ(cell(*w, row, 1), "0");
    EXPECT_TRUE(levelEditable(*w, row)) << "the file gives no level: it is the user's to type";
  }
  // kMissing marks a coordinate the file did not give; the fields then show nothing and ask for a
  // value.
  EXPECT_EQ(w->site().latitude, Site::kMissing);
  EXPECT_EQ(w->site().longitude, Site::kMissing);
  expectAskedFor(*w);
  EXPECT_TRUE(w->site().SiteInfo.empty()) << "what the field asks for is no locality";
  // The declination goes to the specimens' files only through a confirmed change of a CIT
  // site: a field that took a typed value and dropped it would lose it.
  EXPECT_TRUE(w->SiteMagDec()->isReadOnly());
  EXPECT_EQ(text(w->SiteMagDec()), "0") << "the site's declination, plain";
  EXPECT_EQ(w->title(), "X.SAM");
  EXPECT_FALSE(w->isModified());

  // What the user types is the site's.
  w->SiteLatitude()->setText("-33.5");
  w->SiteInfo()->setText("Quebrada Honda");
  EXPECT_NEAR(w->site().latitude, -33.5, kTolerance);
  EXPECT_EQ(w->site().SiteInfo, "Quebrada Honda");
  // Only the typed fields change; the longitude, never typed, keeps its missing mark.
  EXPECT_EQ(w->site().longitude, Site::kMissing);
  EXPECT_TRUE(w->isModified());
}

// A companion file X.JRAinfo beside X.JRA gives, on four lines, the locality, latitude, longitude
// and declination.
TEST_F(LabSiteWindow, AJraInfoFileGivesTheLocalityAndItsNumbers) {
  testsupport::writeFile(dir / "X.JRAinfo",
                         testsupport::joinLines({"Laguna Seca", "-33.5", "289.5", "12.3"}));
  const fs::path file = write("X.JRA", {jraLine("S1"), jraLine("S2")});
  auto* w = new SiteWindow;
  ASSERT_TRUE(w->LoadJRAsiteFromFile(toQString(file)));
  EXPECT_EQ(text(w->SiteInfo()), "Laguna Seca");
  EXPECT_NEAR(w->site().latitude, -33.5, kTolerance);
  EXPECT_NEAR(w->site().longitude, 289.5, kTolerance);
  EXPECT_NEAR(w->site().magdec, 12.3, kTolerance);
  // Once the file gives the coordinates, the fields are filled and locked rather than left for the
  // user to type.
  expectCoordinatesShown(*w);
  EXPECT_FALSE(w->isModified()) << "the computed mean bedding leaves a JRA site unmarked";
  EXPECT_TRUE(scripted.messages.empty());
}

// ---- GIL ----

TEST_F(LabSiteWindow, AGilFileListsItsHeaderLinesWithTheirLevels) {
  // The header line built for specimen 9 is shortened by one character; G3's header is lengthened
  // by one blank. The assertion message gives these lengths as 119 and 121, so neither counts as a
  // header.
  std::string h119 = gilHeader("9", "NOT119");
  h119.pop_back();
  const fs::path file =
      write("SITE1.GIL",
            {gilHeader("1", "G1", "  12.5"), gilStep("1"), gilStep("1"), h119, gilHeader("2", "G2"),
             gilStep("2"), gilHeader("3", "G3") + " ", gilHeader("4", "G4"), gilStep("4")});
  auto* w = new SiteWindow;
  ASSERT_TRUE(w->LoadGILsiteFromFile(toQString(file)));
  // Of the five header-built lines only G1, G2 and G4 keep their length, so three rows; the steps
  // of the broken headers attach to no row.
  ASSERT_EQ(w->SiteList()->model()->rowCount(), 3) << "lines of 119 and 121 are no headers";
  EXPECT_EQ(cell(*w, 0, 0), "G1");
  EXPECT_EQ(cell(*w, 1, 0), "G2");
  EXPECT_EQ(cell(*w, 2, 0), "G4");
  EXPECT_EQ(cell(*w, 0, 1), "  12.5") << "the level keeps its blanks";
  EXPECT_TRUE(levelEditable(*w, 0));
  EXPECT_NEAR(w->site().latitude, -33.5, kTolerance);
  EXPECT_NEAR(w->site().longitude, 289.5, kTolerance);
  EXPECT_NEAR(w->site().magdec, 12.3, kTolerance);
  expectCoordinatesShown(*w);
  EXPECT_EQ(text(w->SiteInfo()), "") << "a GIL file names no locality";
  EXPECT_EQ(w->siteType(), Site::kGIL);
  // SITE1.GIL gives the site SITE1.SAM as its title.
  EXPECT_EQ(w->title(), "SITE1.SAM");
  EXPECT_FALSE(w->isModified());
}

// ---- 2G ----

TEST_F(LabSiteWindow, A2GFolderListsItsDatFilesAndAsksForTheLocality) {
  // ABC11.DAT is written before ABC01.DAT, yet the list comes out in name order. notes.txt is in
  // the same folder but is no .DAT file and must not be listed.
  testsupport::writeFile(dir / "ABC11.DAT", datFile("-3.5"));
  testsupport::writeFile(dir / "ABC01.DAT", datFile("-3.5"));
  testsupport::writeFile(dir / "ABC02.DAT", datFile("8"));
  testsupport::writeFile(dir / "notes.txt", "not a specimen");
  auto* w = new SiteWindow;
  // Opening one .DAT file loads the whole folder as the site.
  ASSERT_TRUE(w->Load2GSite(toQString(dir / "ABC01.DAT")));
  ASSERT_EQ(w->SiteList()->model()->rowCount(), 3);
  EXPECT_EQ(cell(*w, 0, 0), "ABC01.DAT");
  EXPECT_EQ(cell(*w, 1, 0), "ABC02.DAT");
  EXPECT_EQ(cell(*w, 2, 0), "ABC11.DAT");
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(cell(*w, row, 1), "0");
    EXPECT_TRUE(levelEditable(*w, row));
  }
  EXPECT_EQ(w->title(), "ABC.SAM");
  EXPECT_EQ(w->siteType(), Site::k2G);
  // ABC01.DAT and ABC02.DAT carry different declinations (-3.5 and 8); the field shows the one of
  // the file that was opened.
  EXPECT_EQ(text(w->SiteMagDec()), "-3.5") << "the opened file's declination, plain";
  EXPECT_TRUE(w->SiteMagDec()->isReadOnly());
  expectAskedFor(*w);
  EXPECT_EQ(w->site().latitude, Site::kMissing);
  EXPECT_EQ(w->site().longitude, Site::kMissing);
  EXPECT_TRUE(w->isModified()) << "a 2G site has no site file yet";
}

TEST_F(LabSiteWindow, TheMn1FolderOpensAtOneOfItsFiles) {
  // Skips the test when the real test data folder is not present.
  VELLACOR_REQUIRE_TESTDATA();
  // Copies the real mn1 folder into the test folder, so the window works on a copy and the test
  // data stays untouched.
  fs::copy(twog::realFile("mn1"), dir.path(), fs::copy_options::recursive);
  auto* w = new SiteWindow;
  ASSERT_TRUE(w->Load2GSite(toQString(dir / "mn001-1a.dat")));
  EXPECT_EQ(w->title(), "mn0.SAM");
  EXPECT_EQ(w->SiteList()->model()->rowCount(), 6);
  EXPECT_EQ(cell(*w, 0, 0), "mn001-1a.dat");
  EXPECT_DOUBLE_EQ(w->site().magdec, -0.9);
  EXPECT_EQ(text(w->SiteMagDec()), "-0.9");
  // The mean strike and dip are computed from the six real specimens; 0.01 allows for rounding in
  // the second decimal.
  EXPECT_NEAR(w->site().MeanStr, 233.88, 0.01);
  EXPECT_NEAR(w->site().MeanDip, 6.17, 0.01);
  EXPECT_TRUE(w->isModified());
  EXPECT_TRUE(scripted.messages.empty());
}

// ---- Every reader ----

struct Reader {
  const char* kind;
  const char* fileName;
  std::vector<std::string> lines;  // of a valid file; 2G files are written apart
  std::function<bool(SiteWindow&, const QString&)> read;
};

// The minimal valid file of each format names specimen A1. The 2G entry has no lines because its
// .DAT is built with datFile.
std::vector<Reader> readers() {
  return {
      {"APP",
       "X.APP",
       {appSiteLine("Loc", "1", "2", "3"), appHeader("A1"), appStep("A1")},
       [](SiteWindow& w, const QString& f) { return w.LoadAppSiteFromFile(f); }},
      {"JRA",
       "X.JRA",
       {jraLine("A1"), jraLine("A1", "AF 10")},
       [](SiteWindow& w, const QString& f) { return w.LoadJRAsiteFromFile(f); }},
      {"GIL",
       "X.GIL",
       {gilHeader("1", "A1"), gilStep("1")},
       [](SiteWindow& w, const QString& f) { return w.LoadGILsiteFromFile(f); }},
      {"2G", "X.DAT", {}, [](SiteWindow& w, const QString& f) { return w.Load2GSite(f); }},
  };
}

// Each reader must adopt as the site's fit list an open LSQList window whose file is X.LSQ in the
// same folder as X.SAM. It must pass over Y.LSQ, and over elsewhere/X.LSQ, which has the same
// title and was made last.
TEST_F(LabSiteWindow, AnOpenFitListOfTheSiteBecomesTheSitesFitList) {
  for (const Reader& r : readers()) {
    if (std::string(r.kind) == "2G")
      testsupport::writeFile(dir / r.fileName, datFile("1"));
    else
      write(r.fileName, r.lines);
    // Makes a fake fit-list window titled with the bare file name and holding the full path.
    // Because the namesake shares its title, only the path can tell it apart.
    auto list = [](const fs::path& file) {
      auto* w = new shelltest::FakeWindow(WindowKind::LSQList, toQString(file.filename()));
      w->file = toQString(file);
      return QPointer<VellWindow>(w);
    };
    QPointer<VellWindow> other = list(dir / "Y.LSQ");
    QPointer<VellWindow> fits = list(dir / "X.LSQ");
    // In front: the fit list of another folder's site of the same name.
    QPointer<VellWindow> namesake = list(dir / "elsewhere" / "X.LSQ");
    auto* w = new SiteWindow;
    ASSERT_TRUE(r.read(*w, toQString(dir / r.fileName))) << r.kind;
    EXPECT_EQ(w->LSQwindow, fits) << r.kind << ": the fit list of X.SAM is X.LSQ beside it";
    // Closes every window and removes the data file, so the next reader's loop starts without this
    // one's windows or file.
    shelltest::closeAllWindows();
    fs::remove(dir / r.fileName);
  }
}

// An empty path makes every reader return false without a message. The APP, JRA and GIL readers
// delete their window; the 2G reader leaves it alive, empty and Untitled.
TEST_F(LabSiteWindow, WithoutAFileNothingIsRead) {
  for (const Reader& r : readers()) {
    QPointer<SiteWindow> w = new SiteWindow;
    EXPECT_FALSE(r.read(*w, QString())) << r.kind;
    if (std::string(r.kind) == "2G") {
      ASSERT_FALSE(gone(w)) << "the 2G reader leaves its window, empty";
      EXPECT_EQ(w->SiteList()->model()->rowCount(), 0);
      EXPECT_EQ(w->title(), "Untitled");
      // The 2G reader leaves its window alive, so the test deletes it itself.
      delete w.data();
    } else {
      EXPECT_TRUE(gone(w)) << r.kind;
    }
  }
  EXPECT_TRUE(scripted.messages.empty());
}

// Each format is read from a path that does not exist and from a folder named with its extension.
// Both must fail with exactly one message and close the window.
TEST_F(LabSiteWindow, AFileThatCannotBeReadIsReportedAndItsWindowCloses) {
  // A file that is not there, and a folder where a file should be.
  for (const Reader& r : readers()) {
    const std::string extension = fs::path(r.fileName).extension().string();
    // A folder named like a data file, e.g. folder.APP, so the reader is handed a path that exists
    // but cannot be read as a file.
    fs::create_directory(dir / ("folder" + extension));
    for (const std::string& name : {"gone" + extension, "folder" + extension}) {
      scripted.messages.clear();
      QPointer<SiteWindow> w = new SiteWindow;
      EXPECT_FALSE(r.read(*w, toQString(dir / name))) << r.kind << " " << name;
      EXPECT_TRUE(gone(w)) << r.kind << " " << name;
      ASSERT_EQ(scripted.messages.size(), 1u) << r.kind << " " << name;
      // rfind(prefix, 0) == 0 checks that the message starts with "Cannot read <name>: ".
      EXPECT_EQ(scripted.messages[0].rfind("Cannot read " + name + ": ", 0), 0u)
          << scripted.messages[0];
      // "Cannot read " is 12 characters, so the search starts just past the prefix and its name;
      // for gone.APP it starts at 12 + 8 = 20. The name must therefore appear a second time, in
      // the reader's own reason.
      EXPECT_NE(scripted.messages[0].find(name, 12 + name.size()), std::string::npos)
          << "the reader's own text names the file too: " << scripted.messages[0];
    }
  }
}

TEST_F(LabSiteWindow, HostileFilesOpenAsSitesTheListShowsWhole) {
  for (const Reader& r : readers()) {
    if (std::string(r.kind) == "2G") continue;  // binary: the header walk has its own tests
    const std::string valid = testsupport::joinLines(r.lines, "\r\n");
    // hostile::variants builds altered forms of the valid file, given the specimen name it holds,
    // A1. Each form must still open as a site titled X.SAM.
    for (const hostile::Content& h : hostile::variants(valid, "A1")) {
      testsupport::writeFile(dir / r.fileName, h.bytes);
      auto* w = new SiteWindow;
      ASSERT_TRUE(r.read(*w, toQString(dir / r.fileName))) << r.kind << " " << h.what;
      // The list must show exactly the site's rows, none dropped and none added, whatever the
      // altered file made of them.
      EXPECT_EQ(w->SiteList()->model()->rowCount(), static_cast<int>(w->site().rows.size()))
          << r.kind << " " << h.what;
      EXPECT_EQ(w->title(), "X.SAM") << r.kind << " " << h.what;
      shelltest::closeAllWindows();
    }
  }
}

// An APP, JRA or GIL site saved once has a site file; opened again through it, the site lists
// the specimens the laboratory file named, blanks in their names and all, and each of them
// opens from the laboratory file.
TEST_F(LabSiteWindow, ASavedSiteOpenedThroughItsSiteFileListsAndOpensEverySpecimen) {
  // Specimen names holding blanks ("AB 12", "Pine Ridge 1", and for JRA "Pine Rdg 1") beside a
  // plain P1, so the round trip through the .SAM must keep blanks inside names.
  const std::vector<Reader> kinds = {
      {"APP",
       "X.APP",
       {appSiteLine("Loc", "1", "2", "3"), appHeader("AB 12", "    1.5"), appStep("AB 12"),
        appHeader("Pine Ridge 1", "     -3"), appStep("Pine Ridge 1"), appHeader("P1"),
        appStep("P1")},
       [](SiteWindow& w, const QString& f) { return w.LoadAppSiteFromFile(f); }},
      {"JRA",
       "X.JRA",
       {jraLine("AB 12"), jraLine("Pine Rdg 1"), jraLine("AB 12", "AF 10")},
       [](SiteWindow& w, const QString& f) { return w.LoadJRAsiteFromFile(f); }},
      {"GIL",
       "X.GIL",
       {gilHeader("1", "AB 12"), gilStep("1"), gilHeader("2", "Pine Ridge 1"), gilStep("2"),
        gilHeader("3", "P1"), gilStep("3")},
       [](SiteWindow& w, const QString& f) { return w.LoadGILsiteFromFile(f); }},
  };
  for (const Reader& k : kinds) {
    SCOPED_TRACE(k.kind);
    // A fresh temporary folder per format, so the X.SAM written for one kind is never reopened by
    // the next.
    testsupport::TempDir folder;
    const fs::path file = folder / k.fileName;
    testsupport::writeFile(file, testsupport::joinLines(k.lines, "\r\n"));
    auto* read = new SiteWindow;
    ASSERT_TRUE(k.read(*read, toQString(file)));
    // WriteSAM writes X.SAM beside the laboratory file; the site is then reopened through that
    // file alone.
    ASSERT_TRUE(read->WriteSAM());
    const std::vector<Site::Row> listed = read->site().rows;
    // At least two rows, so that the order of the names is checked as well as their values.
    ASSERT_GE(listed.size(), 2u);

    SiteWindow* again = open(folder / "X.SAM");
    EXPECT_EQ(again->siteType(), read->siteType());
    ASSERT_EQ(again->site().rows.size(), listed.size());
    for (std::size_t r = 0; r < listed.size(); ++r) {
      EXPECT_EQ(again->site().rows[r].name, listed[r].name);
      EXPECT_EQ(again->site().rows[r].level, listed[r].level);
      // Each listed name, blanks included, must still open a specimen window from the laboratory
      // file.
      EXPECT_NE(again->OpenSampleWindow(QString::fromStdString(listed[r].name)), nullptr)
          << listed[r].name;
    }
    // gtest evaluates the streamed message only when the expectation fails, so front() is reached
    // only when the list holds a message.
    EXPECT_TRUE(scripted.messages.empty()) << scripted.messages.front();
    shelltest::closeAllWindows();
  }
}

// H1.DAT is an altered form of a valid 2G file and H2.DAT a valid one. Opening through H1 must
// still list both files and title the site H.SAM.
TEST_F(LabSiteWindow, Hostile2GFilesOpenTheirFolder) {
  const std::string valid = datFile("7");
  for (const hostile::Content& h : hostile::variants(valid, "S1")) {
    testsupport::writeFile(dir / "H1.DAT", h.bytes);
    testsupport::writeFile(dir / "H2.DAT", valid);
    auto* w = new SiteWindow;
    ASSERT_TRUE(w->Load2GSite(toQString(dir / "H1.DAT"))) << h.what;
    EXPECT_EQ(w->SiteList()->model()->rowCount(), 2) << h.what;
    EXPECT_EQ(w->title(), "H.SAM") << h.what;
    shelltest::closeAllWindows();
  }
}

}  // namespace
