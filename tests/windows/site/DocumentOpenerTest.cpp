// Opening documents: a site file opens its site window, or brings forward the one that is
// open under its name; other files are not opened.

#include "windows/site/SiteWindowTestSupport.h"

#include "windows/DocumentOpener.h"

using namespace sitetest;

namespace {

std::vector<std::string> lines() {
  return {"CIT", "Locality", " 44.2 238.7  15.5             32.3  24.3", "D1"};
}

class DocumentOpening : public SiteWindowTest {
 protected:
  void SetUp() override {
    SiteWindowTest::SetUp();
    DocumentOpener::install(*app);
  }
  SiteWindow* siteWindow(const QString& name) {
    return qobject_cast<SiteWindow*>(app->FindSiteWindow(name));
  }
};

}  // namespace

TEST_F(DocumentOpening, ASiteFileOpensWhateverTheCaseOfItsExtension) {
  const fs::path file = writeSite("abc.sam", lines());
  EXPECT_TRUE(app->OpenAFile(toQString(file)));
  SiteWindow* w = siteWindow("abc.sam");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->site().rows.size(), 1u);
  EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(DocumentOpening, AnOpenSiteComesForwardAndIsNotReadAgain) {
  const fs::path file = writeSite("D.SAM", lines());
  ASSERT_TRUE(app->OpenAFile(toQString(file)));
  SiteWindow* w = siteWindow("D.SAM");
  ASSERT_NE(w, nullptr);
  w->site().rows.clear();
  w->hide();

  // The same name in another folder counts as the same site.
  const fs::path elsewhere = writeSite("D.SAM", lines(), dir / "other");
  EXPECT_TRUE(app->OpenAFile(toQString(elsewhere)));
  EXPECT_EQ(WindowRegistry::instance().WindowCount(), 1);
  EXPECT_TRUE(w->isVisible()) << "a hidden site window is shown again";
  EXPECT_TRUE(w->site().rows.empty()) << "nothing is read";
  EXPECT_EQ(app->frontWindow(), w);
}

TEST_F(DocumentOpening, ASiteOpenedForASpecimenIsLeftAsItIs) {
  const fs::path file = writeSite("D.SAM", lines());
  ASSERT_TRUE(app->OpenAFile(toQString(file)));
  SiteWindow* w = siteWindow("D.SAM");
  w->hide();
  EXPECT_TRUE(DocumentOpener::openSite(toQString(file), {}, DocumentOpener::OpenMode::Step));
  EXPECT_FALSE(w->isVisible());
  // Specimens have no window of their own yet.
  EXPECT_FALSE(DocumentOpener::openSite(toQString(file), "D1", DocumentOpener::OpenMode::Specimen));
  EXPECT_FALSE(w->isVisible());
}

TEST_F(DocumentOpening, OtherFilesAndNoFileOpenNothing) {
  testsupport::writeFile(dir / "R1.APP", "anything\n");
  EXPECT_FALSE(app->OpenAFile(toQString(dir / "R1.APP")));
  EXPECT_FALSE(app->OpenAFile(QString()));
  EXPECT_EQ(WindowRegistry::instance().WindowCount(), 0);
  EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(DocumentOpening, AnUnreadableSiteFileOpensNoWindow) {
  fs::create_directories(dir / "folder.SAM");
  EXPECT_FALSE(app->OpenAFile(toQString(dir / "folder.SAM")));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(WindowRegistry::instance().WindowCount(), 0);
  ASSERT_EQ(scripted.messages.size(), 1u);
  EXPECT_EQ(scripted.messages[0].rfind("Cannot read folder.SAM: ", 0), 0u);
}

TEST_F(DocumentOpening, FileOpenIsEnabledOnceTheOpenerIsThere) {
  app->EnableMenuItems();
  EXPECT_TRUE(MenuItems::FileOpen()->isEnabled());
}

TEST_F(DocumentOpening, TheExampleOpensQuietlyAndUnmarked) {
  ASSERT_TRUE(
      app->OpenAFile(toQString(fs::path(VELLACOR_EXAMPLES_DIR) / "redbeds" / "redbeds.SAM")));
  SiteWindow* w = siteWindow("redbeds.SAM");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(scripted.messages.empty());
  EXPECT_FALSE(w->isModified());
  EXPECT_EQ(w->windowTitle(), "redbeds.SAM");
}
