// The site window: a new window's controls, a site read from its .SAM file, the menus it
// prepares, the locality editing mode, the coordinate texts and the site's preferences.

#include "windows/site/SiteWindowTestSupport.h"

#include "formats/PrefsFile.h"

#include <QHeaderView>
#include <QLabel>

using namespace sitetest;

namespace {

// The degree sign, U+00B0, used in the coordinate texts outside the editing mode.
const QString kDeg = QString(QChar(0xB0));

// A CIT site of three specimens with its mean bedding, so that nothing is computed.
std::vector<std::string> smallSite() {
  return {"CIT",
          "Quarry by the road",
          " 44.2 238.7  15.5             32.3  24.3",
          "Q1                       1.5     ",
          "Q2                       2.5     ",
          "Q3                       3.5     "};
}

// The widget that Tab moves the focus to from this one.
QWidget* nextTabStop(QWidget* from) {
  // Walks the focus chain from the widget after this one until it comes back round. It returns the
  // first widget that accepts Tab focus and would be visible in the window, or nullptr if there is
  // none.
  for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(from->window())) return w;
  return nullptr;
}

}  // namespace

TEST_F(SiteWindowTest, ANewWindowShowsItsPlaceholders) {
  // The constructor shows the window, so it is visible straight after new.
  auto* w = new SiteWindow;
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->title(), "Untitled");
  EXPECT_EQ(w->windowKind(), WindowKind::Site);
  EXPECT_GE(w->width(), 359);
  EXPECT_EQ(w->height(), 423);
  EXPECT_EQ(text(w->SiteInfo()), "Info");
  EXPECT_EQ(text(w->SiteLatitude()), "Latitude");
  EXPECT_EQ(text(w->SiteLongitude()), "Longitude");
  EXPECT_EQ(text(w->SiteMagDec()), "Magnetic Declination");
  EXPECT_EQ(w->StaticText1()->text(), "Lat.:");
  EXPECT_EQ(w->StaticText2()->text(), "Long.:");
  EXPECT_EQ(w->StaticText3()->text(), "Mag. Decl.:");
  for (QLineEdit* f : {w->SiteInfo(), w->SiteLatitude(), w->SiteLongitude(), w->SiteMagDec()})
    EXPECT_TRUE(f->isReadOnly()) << f->objectName().toStdString();
  QAbstractItemModel* m = w->SiteList()->model();
  EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Sample Name");
  EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Strat Level");
  EXPECT_EQ(m->rowCount(), 0);
  EXPECT_FALSE(w->isEditing());
  EXPECT_FALSE(w->site().isChanged);
  EXPECT_FALSE(w->isModified());
  // Every value of the site's preferences stays zero until a reader loads them.
  EXPECT_EQ(w->sitePrefs(), VellPrefs());
  // Focus goes from the list to the locality text and on through the coordinates.
  EXPECT_EQ(nextTabStop(w->SiteList()), w->SiteInfo());
  EXPECT_EQ(nextTabStop(w->SiteInfo()), w->SiteLatitude());
  EXPECT_EQ(nextTabStop(w->SiteLatitude()), w->SiteLongitude());
  EXPECT_EQ(nextTabStop(w->SiteLongitude()), w->SiteMagDec());
}

TEST_F(SiteWindowTest, ReadsPI47ComputingItsMeanBeddingOnce) {
  VELLACOR_REQUIRE_TESTDATA();
  // Works on a copy, because opening this site marks it and it could be written.
  const fs::path folder = copyTestSite("PI47");
  SiteWindow* w = open(folder / "PI47-.sam");
  EXPECT_EQ(w->title(), "PI47-.sam");
  EXPECT_EQ(w->localityName(), "PI47-.sam");
  EXPECT_EQ(w->SiteList()->model()->rowCount(), 9);
  EXPECT_EQ(cell(*w, 0, 0), "PI47-1a");
  EXPECT_EQ(cell(*w, 8, 0), "PI47-9a");
  // The levels come from the specimen files, which marks the site; so does the mean bedding.
  EXPECT_EQ(cell(*w, 0, 1), "0");
  // A single message, so the mean bedding is computed only once while the site loads.
  EXPECT_EQ(scripted.messages,
            std::vector<std::string>{"Calculated the mean bedding for the site"});
  EXPECT_TRUE(w->site().isChanged);
  EXPECT_TRUE(w->isModified());
  EXPECT_TRUE(w->windowTitle().endsWith("*"));
  EXPECT_TRUE(saveEnabled());
  // The Save As item reads "Save" while there is something to save, and "Save As..." otherwise.
  EXPECT_EQ(MenuItems::FileSaveAs()->text(), "Save");
  EXPECT_EQ(text(w->SiteInfo()), "PI47-");
  EXPECT_EQ(text(w->SiteLatitude()), "48.7" + kDeg + "N ");
  // The masks keep the point of whole degrees, and write no digit for a zero.
  EXPECT_EQ(text(w->SiteLongitude()), "87." + kDeg + "W ");
  EXPECT_EQ(text(w->SiteMagDec()), "." + kDeg);
}

TEST_F(SiteWindowTest, TheExampleOpensUnmarkedWithNothingToSave) {
  // A complete example file opens without any message and without a mark.
  SiteWindow* w = open(fs::path(VELLACOR_EXAMPLES_DIR) / "redbeds" / "redbeds.SAM");
  EXPECT_TRUE(scripted.messages.empty());
  EXPECT_EQ(w->title(), "redbeds.SAM");
  EXPECT_FALSE(w->isModified());
  EXPECT_FALSE(saveEnabled());
  EXPECT_EQ(MenuItems::FileSaveAs()->text(), "Save As...");
  EXPECT_EQ(w->SiteList()->model()->rowCount(), 6);
  EXPECT_EQ(cell(*w, 5, 0), "RB06a");
  EXPECT_EQ(cell(*w, 5, 1), "7.2");
  EXPECT_EQ(text(w->SiteLatitude()), "44.2" + kDeg + "N ");
  EXPECT_EQ(text(w->SiteLongitude()), "238.7" + kDeg + "E ");
  EXPECT_EQ(text(w->SiteMagDec()), "15.5" + kDeg);
  EXPECT_EQ(w->site().MeanStr, 32.3);
}

TEST_F(SiteWindowTest, MissingSpecimenFilesShowInItalics) {
  // Only Q2 gets a specimen file, so Q1 and Q3 are missing. Their name cells show in italics,
  // while level cells are never italic.
  testsupport::writeFile(dir / "Q2", "Q2 specimen\r      4.0 0 0 0 0 1\r");
  SiteWindow* w = open(writeSite("Q.SAM", smallSite()));
  QAbstractItemModel* m = w->SiteList()->model();
  EXPECT_TRUE(m->index(0, 0).data(Qt::FontRole).value<QFont>().italic());
  EXPECT_FALSE(m->index(1, 0).data(Qt::FontRole).value<QFont>().italic());
  EXPECT_FALSE(m->index(0, 1).data(Qt::FontRole).value<QFont>().italic());
}

TEST_F(SiteWindowTest, AnUnreadableFileIsToldAndClosesTheWindow) {
  QPointer<SiteWindow> w = new SiteWindow;
  // The message begins with the file name and goes on with the reason. A failed load closes the
  // window through a deferred deletion, which gone runs.
  EXPECT_FALSE(w->LoadSiteFromFile(toQString(dir / "absent.SAM")));
  ASSERT_EQ(scripted.messages.size(), 1u);
  EXPECT_EQ(scripted.messages[0].rfind("Cannot read absent.SAM: ", 0), 0u) << scripted.messages[0];
  EXPECT_TRUE(gone(w));

  QPointer<SiteWindow> none = new SiteWindow;
  // An empty path closes the window too, but tells nothing.
  EXPECT_FALSE(none->LoadSiteFromFile(QString()));
  EXPECT_TRUE(gone(none));
  EXPECT_EQ(scripted.messages.size(), 1u) << "no file is no message";
}

TEST_F(SiteWindowTest, EditLocalityIsCheckedOnlyInTheMode) {
  SiteWindow* w = open(writeSite("Q.SAM", smallSite()));
  // EnableMenuItems sets the Edit Locality item's text, enabled state and check mark for the front
  // window.
  app->EnableMenuItems();
  EXPECT_EQ(MenuItems::EditSample()->text(), "Edit Locality");
  EXPECT_TRUE(MenuItems::EditSample()->isEnabled());
  EXPECT_FALSE(MenuItems::EditSample()->isChecked());
  EXPECT_FALSE(w->isModified());

  // Each EditSample command toggles the mode.
  app->routeCommand("EditSample");
  EXPECT_TRUE(w->isEditing());
  EXPECT_TRUE(MenuItems::EditSample()->isChecked());
  // The four fields and the level cells take edits (a typed declination waits for its
  // confirmation).
  EXPECT_FALSE(w->SiteInfo()->isReadOnly());
  EXPECT_FALSE(w->SiteLatitude()->isReadOnly());
  EXPECT_FALSE(w->SiteLongitude()->isReadOnly());
  EXPECT_FALSE(w->SiteMagDec()->isReadOnly());
  QAbstractItemModel* m = w->SiteList()->model();
  for (int row = 0; row < 3; ++row) {
    EXPECT_TRUE(m->flags(m->index(row, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(row, 0)) & Qt::ItemIsEditable);
  }
  // The numbers show plain; rewriting them marks the window.
  EXPECT_EQ(text(w->SiteLatitude()), "44.2");
  EXPECT_EQ(text(w->SiteLongitude()), "238.7");
  EXPECT_EQ(text(w->SiteMagDec()), "15.5");
  EXPECT_TRUE(w->isModified());
  EXPECT_TRUE(w->site().isChanged);
  // The declination typed into the field is not yet confirmed, so changemag stays false.
  EXPECT_FALSE(w->changemag());

  // Leaving the mode makes the fields read-only again, shows the degree texts and keeps the values
  // read back into the site.
  app->routeCommand("EditSample");
  EXPECT_FALSE(w->isEditing());
  EXPECT_FALSE(MenuItems::EditSample()->isChecked());
  for (QLineEdit* f : {w->SiteInfo(), w->SiteLatitude(), w->SiteLongitude(), w->SiteMagDec()})
    EXPECT_TRUE(f->isReadOnly());
  EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
  EXPECT_EQ(text(w->SiteLatitude()), "44.2" + kDeg + "N ");
  EXPECT_EQ(w->site().latitude, 44.2);
  EXPECT_EQ(w->site().magdec, 15.5);
}

TEST_F(SiteWindowTest, CoordinatesShowWithTheirHemispheres) {
  SiteWindow* w = open(writeSite("Q.SAM", smallSite()));
  w->site().latitude = -33.25;
  w->site().longitude = -70.5;
  w->site().magdec = 12.3;
  // Redraws from the site's values. A negative latitude shows as its absolute value with S, and a
  // negative longitude with W.
  w->setLatLonText();
  EXPECT_EQ(text(w->SiteLatitude()), "33.25" + kDeg + "S ");
  EXPECT_EQ(text(w->SiteLongitude()), "70.5" + kDeg + "W ");
  EXPECT_EQ(text(w->SiteMagDec()), "12.3" + kDeg);
  w->site().latitude = 0.0;
  w->setLatLonText();
  EXPECT_TRUE(text(w->SiteLatitude()).endsWith(kDeg + "N ")) << "the equator counts as north";

  // A latitude typed as a negative number is south.
  w->_EditSample_Action();
  w->SiteLatitude()->setText("-33.5");
  EXPECT_EQ(w->site().latitude, -33.5);
  // Only the leading number counts, so "45.5E" gives 45.5.
  w->SiteLongitude()->setText("45.5E");
  EXPECT_EQ(w->site().longitude, 45.5) << "the leading number counts";
  w->_EditSample_Action();
  EXPECT_EQ(text(w->SiteLatitude()), "33.5" + kDeg + "S ");
  EXPECT_EQ(text(w->SiteLongitude()), "45.5" + kDeg + "E ");
}

TEST_F(SiteWindowTest, EditedLocalityAndCoordinatesAreWhatTheFileGets) {
  const fs::path file = writeSite("Q.SAM", smallSite());
  SiteWindow* w = open(file);
  w->_EditSample_Action();
  w->SiteInfo()->setText("Quarry, upper bench");
  w->SiteLatitude()->setText("-12.5");
  w->SiteLongitude()->setText("-75");
  app->EnableMenuItems();
  ASSERT_TRUE(saveEnabled());
  // With something to save, the FileSaveAs command saves to the same file.
  app->routeCommand("FileSaveAs");
  EXPECT_FALSE(w->isModified());
  EXPECT_FALSE(saveEnabled());
  const std::vector<std::string> lines = testsupport::splitLines(testsupport::readFile(file));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "Quarry, upper bench");
  // The latitude keeps its sign, and the longitude is written from 0 to 360: -75 + 360 = 285.0.
  EXPECT_EQ(lines[2].substr(0, 11), "-12.5 285.0");
  // The previous file is kept beside it with "-old" appended to its name.
  EXPECT_TRUE(fs::exists(dir / "Q.SAM-old"));
}

TEST_F(SiteWindowTest, SitePreferencesFollowTheGlobalOnesOrTheFolder) {
  Utilities::globalPrefs->MADThreshold = 12.0;
  Utilities::globalPrefs->PointEQScreenSize = 7.0;
  SiteWindow* plain = open(writeSite("Q.SAM", smallSite()));
  // With no preferences file in the folder, the site's record equals the global one, including the
  // two changed values.
  EXPECT_EQ(plain->sitePrefs(), *Utilities::globalPrefs) << "no file: the global record";

  // A file of the site's own that names one key: defaults for the others, not global values.
  const fs::path folder = dir / "own";
  testsupport::writeFile(folder / PrefsFile::fileName, "MADThreshold,20\n");
  SiteWindow* own = open(writeSite("R.SAM", smallSite(), folder));
  VellPrefs expected;
  expected.setDefault();
  expected.MADThreshold = 20.0;
  EXPECT_EQ(own->sitePrefs(), expected);
  EXPECT_TRUE(scripted.messages.empty());

  // Loaded again, the record is rebuilt in place.
  VellPrefs* held = &own->sitePrefs();
  testsupport::writeFile(folder / PrefsFile::fileName, "MADThreshold,25\n");
  own->LoadSitePrefs();
  EXPECT_EQ(held->MADThreshold, 25.0);
}

TEST_F(SiteWindowTest, SetWindowModifiedOnlyMarks) {
  SiteWindow* w = open(writeSite("Q.SAM", smallSite()));
  // SetWindowModified sets only the window's mark and the title's asterisk, and leaves
  // site().isChanged alone.
  w->SetWindowModified(true);
  EXPECT_TRUE(w->isModified());
  EXPECT_FALSE(w->site().isChanged) << "the callers set the site's state";
  w->SetWindowModified(false);
  EXPECT_FALSE(w->isModified());
  EXPECT_EQ(w->windowTitle(), "Q.SAM");
}

TEST_F(SiteWindowTest, MeanBeddingOfNoSpecimenMarksNothing) {
  SiteWindow* w = open(writeSite("Q.SAM", smallSite()));
  // With zero specimens both mean values stay kMissing and nothing is marked.
  w->meanstrikedip(0);
  EXPECT_EQ(w->site().MeanStr, Site::kMissing);
  EXPECT_EQ(w->site().MeanDip, Site::kMissing);
  EXPECT_FALSE(w->isModified());
  // Three unreadable specimens count as flat beds: a mean, and a mark.
  w->meanstrikedip(3);
  EXPECT_TRUE(w->site().hasMeanBedding());
  EXPECT_TRUE(w->isModified());
  EXPECT_TRUE(w->site().isChanged);
}

TEST_F(SiteWindowTest, StratLevelOfReadsTheList) {
  SiteWindow* w = open(writeSite("Q.SAM", smallSite()));
  // "q2" finds Q2's level of 2.5, so the match ignores case. A name that is not in the list gives
  // 0.0.
  EXPECT_EQ(w->StratLevelOf("q2"), 2.5);
  EXPECT_EQ(w->StratLevelOf("Q9"), 0.0);
}
