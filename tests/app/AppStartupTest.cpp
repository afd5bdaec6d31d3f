/*
 * Drives start-up through EarlyStartup and then Event_Open, using a TracingApp that logs each
 * overridden step before calling the base. Tests can then check the order of the steps and the
 * state each step meets. Later cases check how preferences load from the fixture's prefsDir:
 * missing, partial, unreadable and reloaded. Others cover file-type registration, quit vetoes,
 * document opening and the splash screen's timer.
 */
#include "ShellTestSupport.h"

#include "app/FileTypes.h"
#include "app/MainWindow.h"
#include "app/SplashScr.h"
#include "formats/PrefsFile.h"

#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

using namespace shelltest;
namespace fs = std::filesystem;

namespace {

// Records the start-up steps as they run, and what each step finds.
class TracingApp : public App {
 public:
  std::vector<std::string> steps;
  bool splashShownAtLoad = false;
  // Starts true, so RunsItsStepsInOrder passes only if LoadPrefs ran and found quitting cleared.
  bool quittingAtLoad = true;
  bool prefsExistedAtLoad = false;

 protected:
  void InitFileTypes() override {
    steps.push_back("file types");
    App::InitFileTypes();
  }
  void NewAppInstance() override {
    steps.push_back("application object");
    App::NewAppInstance();
  }
  void ApplicationAddMenuHandlers() override {
    steps.push_back("menu handlers");
    App::ApplicationAddMenuHandlers();
  }
  void showSplash() override {
    steps.push_back("splash");
    App::showSplash();
  }
  void LoadPrefs() override {
    steps.push_back("preferences");
    // Read before the base call, so these show the state the step is entered with.
    splashShownAtLoad = SplashScr::shared()->isVisible();
    quittingAtLoad = quitting;
    prefsExistedAtLoad = Utilities::globalPrefs != nullptr;
    App::LoadPrefs();
  }
};

class AppStartup : public ShellTest {
 protected:
  // The fixture builds a TracingApp in place of App; tracing()'s static_cast is valid only because
  // of this.
  std::unique_ptr<App> makeApp() override { return std::make_unique<TracingApp>(); }
  TracingApp& tracing() { return static_cast<TracingApp&>(*app); }
  VellPrefs defaults() {
    VellPrefs p;
    p.setDefault();
    return p;
  }
};

TEST_F(AppStartup, RunsItsStepsInOrder) {
  EXPECT_EQ(App::instance(), app.get());
  // quitting is set before start-up; by the time preferences load, Event_Open has cleared it.
  app->quitting = true;
  app->EarlyStartup();
  EXPECT_EQ(tracing().steps,
            (std::vector<std::string>{"file types", "application object", "menu handlers"}));
  // EarlyStartup alone creates no preferences.
  EXPECT_EQ(Utilities::globalPrefs, nullptr);

  app->Event_Open();
  EXPECT_EQ(tracing().steps, (std::vector<std::string>{"file types", "application object",
                                                       "menu handlers", "splash", "preferences"}));
  EXPECT_TRUE(tracing().splashShownAtLoad);
  EXPECT_FALSE(tracing().quittingAtLoad);
  EXPECT_TRUE(tracing().prefsExistedAtLoad);
  EXPECT_FALSE(app->quitting);
}

TEST_F(AppStartup, FirstRunHasTheDefaultsAndOnlyTheSplash) {
  app->EarlyStartup();
  app->Event_Open();
  ASSERT_NE(Utilities::globalPrefs, nullptr);
  EXPECT_EQ(*Utilities::globalPrefs, defaults());
  EXPECT_TRUE(prompter.messages.empty());
  // A first run uses the defaults without writing a preferences file.
  EXPECT_FALSE(fs::exists(prefsDir / PrefsFile::fileName));
  EXPECT_EQ(app->AllWindowNames(), QStringList{"Splash"});
  EXPECT_FALSE(app->PageSettings.isValid());
  // The menu bar stays within reach while no document window is open.
  ASSERT_NE(app->mainWindow(), nullptr);
  EXPECT_TRUE(app->mainWindow()->isVisible());
  EXPECT_NE(app->mainWindow()->menuBar(), nullptr);
  // Six top-level menus.
  EXPECT_EQ(app->mainWindow()->menuBar()->actions().size(), 6);
}

TEST_F(AppStartup, ReadsTheGlobalPreferencesFile) {
  // A PDFtilt of -1 reads as false; keys not in the file keep their defaults.
  testsupport::writeFile(prefsDir / PrefsFile::fileName, "MADThreshold,45\nPDFtilt,-1\n");
  app->EarlyStartup();
  app->Event_Open();
  VellPrefs expected = defaults();
  expected.MADThreshold = 45;
  expected.PDFtilt = false;
  EXPECT_EQ(*Utilities::globalPrefs, expected);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(AppStartup, UnreadablePreferencesGiveOneMessageAndTheDefaults) {
  // A directory where the file should be makes it unreadable, which gives one message and the
  // defaults.
  fs::create_directory(prefsDir / PrefsFile::fileName);
  app->EarlyStartup();
  app->Event_Open();
  EXPECT_EQ(prompter.messages, std::vector<std::string>{"Problem loading preferences"});
  EXPECT_EQ(*Utilities::globalPrefs, defaults());
}

TEST_F(AppStartup, LoadPrefsForgetsEarlierValues) {
  app->EarlyStartup();
  app->Event_Open();
  Utilities::globalPrefs->MADThreshold = 3;
  VellPrefs* record = Utilities::globalPrefs.get();
  // Reloading resets the same object in place: the pointer stays, and since no file exists the
  // values go back to the defaults.
  app->LoadPrefs();
  EXPECT_EQ(Utilities::globalPrefs.get(), record);
  EXPECT_EQ(*Utilities::globalPrefs, defaults());
}

TEST_F(AppStartup, RegistersTheFileTypes) {
  app->EarlyStartup();
  ASSERT_NE(FileTypes::SpecialAny(), nullptr);
  EXPECT_EQ(FileTypes::SpecialAny()->Name, "special/any");
  // Four file types are registered.
  EXPECT_EQ(VellFileTypeGroup::pAllFileTypes().size(), 4u);
}

TEST_F(AppStartup, TheApplicationNeverVetoesAQuit) {
  EXPECT_FALSE(app->Event_CancelClose());
  app->quitting = true;
  EXPECT_FALSE(app->Event_CancelClose());
}

TEST_F(AppStartup, DocumentsGoToTheOpener) {
  app->EarlyStartup();
  app->Event_Open();
  QStringList opened;
  EXPECT_FALSE(app->OpenAFile("/tmp/x.sam"));  // no opener yet
  app->setDocumentOpener([&](const QString& path) {
    opened.append(path);
    return true;
  });
  app->Event_OpenDocument("/data/site/A1.SAM");
  // An empty path gives false without reaching the opener, so opened holds only the document's
  // path.
  EXPECT_FALSE(app->OpenAFile(""));
  EXPECT_EQ(opened, QStringList{"/data/site/A1.SAM"});
}

TEST_F(AppStartup, SplashShowsTheVersionAndHidesOnce) {
  app->EarlyStartup();
  app->Event_Open();
  SplashScr* splash = SplashScr::shared();
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(splash->findChild<QLabel*>("VersionText")->text(), "Vellacor 3.1.1 b2");
  QTimer* timer = splash->Timer1();
  EXPECT_TRUE(timer->isSingleShot());
  EXPECT_EQ(timer->interval(), 1500);
  ASSERT_TRUE(timer->isActive());
  timer->setInterval(0);  // restarts it: fire now rather than in 1.5 s
  EXPECT_TRUE(QTest::qWaitFor([&] { return !splash->isVisible(); }, 2000));
  // A single-shot timer stops after it fires, so the splash hides once.
  EXPECT_FALSE(timer->isActive());
  // Hidden, not closed: still one of the windows, under its title.
  EXPECT_EQ(SplashScr::shared(), splash);
  EXPECT_EQ(app->AllWindowNames(), QStringList{"Splash"});
}

}  // namespace
