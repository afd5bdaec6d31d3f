// The application's openers of laboratory files with the site window behind them: a file
// opens its site once; opened again, from the same file or another file of the same site, the
// window comes forward and nothing is read; a file that cannot be read leaves no window.

#include "windows/site/SiteWindowTestSupport.h"

#include "windows/DocumentOpener.h"
#include "windows/site/LabSiteFiles.h"

using namespace sitetest;
using namespace labsite;

namespace {

// Fixture that puts the application's document opener on the base fixture's app, finds a site
// window by its name (null if the name finds nothing or a window that is not a SiteWindow) and
// counts every registered window.
class LabSiteOpening : public SiteWindowTest {
 protected:
  // The base setup runs before the opener is installed on the fixture's app.
  void SetUp() override {
    SiteWindowTest::SetUp();
    DocumentOpener::install(*app);
  }
  SiteWindow* siteWindow(const QString& name) {
    return qobject_cast<SiteWindow*>(app->FindSiteWindow(name));
  }
  static int windowCount() { return WindowRegistry::instance().WindowCount(); }
};

// One row per format: a label for failure messages, the file written in the test folder, its
// content, the site window name expected, and the App member that opens it.
struct Opener {
  const char* kind;
  const char* fileName;
  std::string content;
  const char* siteName;
  bool (App::*open)(const QString&);
};

// Text formats are joined with CRLF line ends; 2G content is binary and used as built; every row
// expects the site R1.SAM.
std::vector<Opener> openers() {
  const auto lines = [](const std::vector<std::string>& l) {
    return testsupport::joinLines(l, "\r\n");
  };
  return {
      {"APP", "R1.APP", lines({appSiteLine("Loc", "1", "2", "3"), appHeader("A1"), appStep("A1")}),
       "R1.SAM", &App::OpenAppFile},
      {"JRA", "R1.JRA", lines({jraLine("A1"), jraLine("B2")}), "R1.SAM", &App::OpenJRAfile},
      {"GIL", "R1.GIL", lines({gilHeader("1", "A1"), gilStep("1")}), "R1.SAM", &App::OpenGILfile},
      {"2G", "R1.DAT", datFile("4"), "R1.SAM", &App::Open2GBinarySite},
  };
}

// Emptying the rows and hiding the window before the second open lets the test tell a reopen that
// only shows the window (rows stay empty) from one that reads again. JRA expects 2 rows because
// its content has two specimen lines.
TEST_F(LabSiteOpening, AFileOpenedTwiceHasOneWindowBroughtForward) {
  for (const Opener& o : openers()) {
    testsupport::writeFile(dir / o.fileName, o.content);
    const QString file = toQString(dir / o.fileName);
    ASSERT_TRUE((app.get()->*o.open)(file)) << o.kind;
    SiteWindow* w = siteWindow(o.siteName);
    ASSERT_NE(w, nullptr) << o.kind;
    EXPECT_TRUE(w->isVisible()) << o.kind;
    EXPECT_EQ(w->site().rows.size(), o.kind == std::string("JRA") ? 2u : 1u) << o.kind;

    w->site().rows.clear();
    w->hide();
    EXPECT_TRUE((app.get()->*o.open)(file)) << o.kind;
    EXPECT_EQ(windowCount(), 1) << o.kind;
    EXPECT_TRUE(w->isVisible()) << o.kind << ": a hidden site window is shown again";
    EXPECT_TRUE(w->site().rows.empty()) << o.kind << ": nothing is read";
    EXPECT_EQ(app->frontWindow(), w) << o.kind;
    // Closing all windows and deleting the file lets the next format start from zero windows.
    shelltest::closeAllWindows();
    fs::remove(dir / o.fileName);
  }
}

// Three DAT files share the prefix ABC; opening ABC02 names the site ABC.SAM, and opening ABC11
// must reuse that window.
TEST_F(LabSiteOpening, AnotherDatFileOfAnOpen2GSiteBringsItForward) {
  for (const char* name : {"ABC01.DAT", "ABC02.DAT", "ABC11.DAT"})
    testsupport::writeFile(dir / name, datFile("4"));
  ASSERT_TRUE(app->Open2GBinarySite(toQString(dir / "ABC02.DAT")));
  SiteWindow* w = siteWindow("ABC.SAM");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(app->Open2GBinarySite(toQString(dir / "ABC11.DAT")));
  EXPECT_EQ(windowCount(), 1);
}

TEST_F(LabSiteOpening, TheSiteFileOfALaboratorySiteIsTheSameSite) {
  // Saved once, the APP site's .SAM names the window as the APP file's reader does.
  testsupport::writeFile(dir / "R1.APP", openers()[0].content);
  writeSite("R1.SAM", {"APP", "Loc", "  1.0   2.0   3.0             30.0  20.0", "A1"});
  ASSERT_TRUE(app->OpenAFile(toQString(dir / "R1.SAM")));
  ASSERT_EQ(windowCount(), 1);
  EXPECT_TRUE(app->OpenAppFile(toQString(dir / "R1.APP")));
  EXPECT_EQ(windowCount(), 1);
}

// The openers' files are not written here, so every open fails.
TEST_F(LabSiteOpening, AFileThatCannotBeReadIsReportedAndLeavesNoWindow) {
  for (const Opener& o : openers()) {
    scripted.messages.clear();
    EXPECT_FALSE((app.get()->*o.open)(toQString(dir / o.fileName))) << o.kind;
    // Flushes deferred deletes so windows scheduled for deletion are gone before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windowCount(), 0) << o.kind;
    ASSERT_EQ(scripted.messages.size(), 1u) << o.kind;
    // rfind with position 0 checks that the message starts with the prefix.
    EXPECT_EQ(scripted.messages[0].rfind("Cannot read " + std::string(o.fileName) + ": ", 0), 0u)
        << scripted.messages[0];
  }
}

// Needs the mn1 test data; opening one of its DAT files must give mn0.SAM with six rows and no
// messages.
TEST_F(LabSiteOpening, TheMn1FolderOpensAsASite) {
  VELLACOR_REQUIRE_TESTDATA();
  fs::copy(twog::realFile("mn1"), dir.path(), fs::copy_options::recursive);
  ASSERT_TRUE(app->Open2GBinarySite(toQString(dir / "mn004-2b.dat")));
  SiteWindow* w = siteWindow("mn0.SAM");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->SiteList()->model()->rowCount(), 6);
  EXPECT_TRUE(scripted.messages.empty());
}

}  // namespace
