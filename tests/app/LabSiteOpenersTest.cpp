// The application's openers of laboratory files: which open site comes forward instead of a
// new window, what the windows' reader is handed, and what happens when no window can be made.
// The reader is a stand-in; the site window's readers have their own tests. Also the kind of
// site data of a folder as the application tells it.

#include "ShellTestSupport.h"

#include "app/QtPaths.h"
#include "core/Site.h"

#include <new>

using namespace shelltest;
namespace fs = std::filesystem;

namespace {

struct Call {
  App::LabSite kind;
  QString path;
};

class LabSiteOpeners : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    app->setLabSiteReader([this](App::LabSite kind, const QString& path) {
      calls.push_back({kind, path});
      if (failCreation) throw std::bad_alloc();
      return readerResult;
    });
  }
  // A hidden site window of the site file of that name in the test's folder (an untitled one,
  // without a file, for no name).
  FakeWindow* openSite(const QString& name) {
    auto* w = new FakeWindow(WindowKind::Site, name);
    if (!name.isEmpty()) w->file = file(name.toStdString());
    w->hide();
    return w;
  }
  QString file(const std::string& name) const { return toQString(dir / name); }

  std::vector<Call> calls;
  bool readerResult = true;
  bool failCreation = false;
  testsupport::TempDir dir;
};

using OpenerFn = bool (App::*)(const QString&);

struct Case {
  const char* rule;
  const char* fileName;
  OpenerFn open;
  App::LabSite kind;
  const char* siteName;  // the name the kind's reader gives the site
};

const Case kCases[] = {
    {"X.APP gives the site X.SAM", "X.APP", &App::OpenAppFile, App::LabSite::APP, "X.SAM"},
    {"X.JRA gives the site X.SAM", "X.JRA", &App::OpenJRAfile, App::LabSite::JRA, "X.SAM"},
    {"X.GIL gives the site X.SAM", "X.GIL", &App::OpenGILfile, App::LabSite::GIL, "X.SAM"},
    {"a name without the extension gets .SAM appended", "dataAPP", &App::OpenAppFile,
     App::LabSite::APP, "dataAPP.SAM"},
    {"a .DAT file gives the common start of its folder's .DAT names", "ABC01.DAT",
     &App::Open2GBinarySite, App::LabSite::TwoG, "ABC.SAM"},
};

void writeFolder(const testsupport::TempDir& dir) {
  for (const char* name : {"ABC01.DAT", "ABC02.DAT", "ABC11.DAT"})
    testsupport::writeFile(dir / name, "");
}

TEST_F(LabSiteOpeners, ANewSiteIsReadByTheReaderOfTheKind) {
  writeFolder(dir);
  for (const Case& c : kCases) {
    calls.clear();
    for (bool result : {true, false}) {
      readerResult = result;
      EXPECT_EQ((app.get()->*c.open)(file(c.fileName)), result) << c.rule;
    }
    ASSERT_EQ(calls.size(), 2u) << c.rule;
    EXPECT_EQ(calls[0].kind, c.kind) << c.rule;
    EXPECT_EQ(calls[0].path, file(c.fileName)) << c.rule;
  }
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(LabSiteOpeners, AnOpenSiteOfTheReadersNameComesForwardAndNothingIsRead) {
  writeFolder(dir);
  for (const Case& c : kCases) {
    calls.clear();
    FakeWindow* site = openSite(c.siteName);
    EXPECT_TRUE((app.get()->*c.open)(file(c.fileName))) << c.rule;
    EXPECT_TRUE(calls.empty()) << c.rule;
    EXPECT_TRUE(site->isVisible()) << c.rule;
    EXPECT_EQ(app->frontWindow(), site) << c.rule;
    closeAllWindows();
  }
}

TEST_F(LabSiteOpeners, AnOpenSiteNamedLikeTheFileItselfComesForward) {
  for (const Case& c : kCases) {
    calls.clear();
    FakeWindow* site = openSite(c.fileName);
    EXPECT_TRUE((app.get()->*c.open)(file(c.fileName))) << c.rule;
    EXPECT_TRUE(calls.empty()) << c.rule;
    EXPECT_TRUE(site->isVisible()) << c.rule;
    closeAllWindows();
  }
}

// A site is known by its file: a site window of the same name in another folder is another
// site, whose file is read anew; the same file reached through a link to its folder is the
// same site.
TEST_F(LabSiteOpeners, ASiteIsKnownByItsFileNotByItsName) {
  writeFolder(dir);
  testsupport::TempDir other;
  fs::create_directory_symlink(dir.path(), other / "link");
  for (const Case& c : kCases) {
    calls.clear();
    auto* namesake = new FakeWindow(WindowKind::Site, c.siteName);
    namesake->file = toQString(other / c.siteName);
    namesake->hide();
    EXPECT_TRUE((app.get()->*c.open)(file(c.fileName))) << c.rule;
    EXPECT_EQ(calls.size(), 1u) << c.rule << ": another folder's site of that name";
    EXPECT_FALSE(namesake->isVisible()) << c.rule;

    calls.clear();
    FakeWindow* site = openSite(c.siteName);
    EXPECT_TRUE((app.get()->*c.open)(toQString(other / "link" / c.fileName))) << c.rule;
    EXPECT_TRUE(calls.empty()) << c.rule << ": the same file through a link";
    EXPECT_TRUE(site->isVisible()) << c.rule;
    closeAllWindows();
  }
}

TEST_F(LabSiteOpeners, OnlyASiteWindowOfThatNameCounts) {
  (new FakeWindow(WindowKind::LSQList, "X.SAM"))->file = file("X.SAM");
  openSite("Y.SAM");
  EXPECT_TRUE(app->OpenAppFile(file("X.APP")));
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(LabSiteOpeners, NoFileOrNoReaderOpensNothing) {
  EXPECT_FALSE(app->OpenAppFile(QString()));
  EXPECT_FALSE(app->Open2GBinarySite(QString()));
  // An untitled site window has no name: an empty one must not find it.
  openSite(QString());
  EXPECT_FALSE(app->OpenGILfile(QString()));
  EXPECT_TRUE(calls.empty());
  app->setLabSiteReader({});
  EXPECT_FALSE(app->OpenJRAfile(file("X.JRA")));
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(LabSiteOpeners, DelimitedTextIsFoundOnlyUnderItsOwnName) {
  // Its reader names no site: an untitled site window is not taken for it.
  openSite(QString());
  EXPECT_TRUE(app->OpenTextSiteFile(file("site.csv")));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, App::LabSite::Text);
  EXPECT_EQ(calls[0].path, file("site.csv"));
  FakeWindow* named = openSite("site.csv");
  EXPECT_TRUE(app->OpenTextSiteFile(file("site.csv")));
  EXPECT_EQ(calls.size(), 1u) << "a site window of the file itself comes forward";
  EXPECT_TRUE(named->isVisible());
  EXPECT_FALSE(app->OpenTextSiteFile(QString()));
}

TEST_F(LabSiteOpeners, AWindowThatCannotBeMadeIsReported) {
  failCreation = true;
  EXPECT_FALSE(app->OpenAppFile(file("X.APP")));
  EXPECT_EQ(
      prompter.messages,
      std::vector<std::string>{"Couldn't create new site window--too many windows or memory low"});
}

TEST_F(LabSiteOpeners, TheKindOfSiteDataOfAFolder) {
  testsupport::writeFile(dir / "S.SAM", "GIL\r\nLocality\r\n");
  testsupport::writeFile(dir / "a.APP", "");
  EXPECT_EQ(App::siteType(toQString(dir.path())), Site::kAPP)
      << "a GIL tag decides nothing: the .APP file does";
  EXPECT_EQ(App::siteType(file("b.JRA")), Site::kJRA) << "the item's own name before the counts";
  testsupport::writeFile(dir / "c.DAT", "");
  EXPECT_EQ(App::siteType(toQString(dir.path())), -999) << "two kinds of data: none";
}

TEST_F(LabSiteOpeners, TheKindOfTheRealSites) {
  VELLACOR_REQUIRE_TESTDATA();
  const fs::path data = testsupport::testDataDir();
  EXPECT_EQ(App::siteType(toQString(data / "cit" / "bl9-1")), Site::kCIT);
  EXPECT_EQ(App::siteType(toQString(data / "2g" / "mn1")), Site::k2G);
  EXPECT_EQ(App::siteType(toQString(data / "2g" / "mn1" / "mn001-1a.dat")), Site::k2G);
}

}  // namespace
