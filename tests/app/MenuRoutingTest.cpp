/*
 * Checks how menu commands reach their handlers. The visible front window gets the first chance
 * through handlers added with AddMenuHandler, and the application takes what it declines. Tests
 * create fake windows, put them in front through WindowRegistry, then trigger the shared MenuItems
 * actions or call routeCommand by name. EnableMenuItems is the enabling pass that runs before a
 * menu shows or a shortcut acts: it resets captions and check marks, then enables the items of the
 * application and of the front window. Quit asks the window, then closes every window and ends the
 * loop through exitEventLoop.
 */
#include "ShellTestSupport.h"

#include "app/AboutWindow.h"
#include "app/MainMenuBar.h"
#include "app/MainWindow.h"
#include "app/MenuItems.h"
#include "app/PdfPrintPort.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace shelltest;

namespace {

// Catches the addresses that the application asks the desktop to open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  // Registering handlers for https and mailto makes QDesktopServices::openUrl call open on this
  // object instead of starting a browser or mail program.
  UrlCatcher() {
    QDesktopServices::setUrlHandler("https", this, "open");
    QDesktopServices::setUrlHandler("mailto", this, "open");
  }
  // Unregistering keeps later tests from routing addresses to a destroyed object.
  ~UrlCatcher() override {
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
  }
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

// exitEventLoop only counts its calls here, so Quit can be checked without a running event loop.
class QuitRecordingApp : public App {
 public:
  int exits = 0;

 protected:
  void exitEventLoop() override { ++exits; }
};

class MenuRouting : public ShellTest {
 protected:
  // ShellTest builds its application through this factory, so every test in this fixture gets the
  // counting subclass.
  std::unique_ptr<App> makeApp() override { return std::make_unique<QuitRecordingApp>(); }
  void SetUp() override {
    ShellTest::SetUp();
    // Startup runs before each test, so the main window and its bar exist; the MainWindow test
    // below relies on it.
    app->EarlyStartup();
    app->Event_Open();
    // Printing goes to a PDF file in a temporary folder, and the port counts page setups. TearDown
    // removes the port before the fixture's members are destroyed.
    setPrintPort(&printPort);
  }
  void TearDown() override {
    setPrintPort(nullptr);
    ShellTest::TearDown();
  }
  int exits() const { return static_cast<QuitRecordingApp&>(*app).exits; }

  // A shown window, put in front of the others.
  FakeWindow* window(WindowKind kind = WindowKind::Other, const QString& name = "W") {
    // The window's title is the given name; the kind decides which site or list window it poses
    // as.
    auto* w = new FakeWindow(kind, name);
    w->show();
    // Showing alone does not decide the order; bringToFront sets the registry order that
    // frontWindow reads.
    WindowRegistry::instance().bringToFront(w);
    return w;
  }

  // Runs the enabling pass, then lists the enabled actions in the bar's order. Separators and
  // items without an action are skipped, and symbol members get their index appended, for example
  // "symbolmenu4".
  QStringList enabledItems() {
    app->EnableMenuItems();
    QStringList names;
    for (const MainMenuBar::Item& item : MainMenuBar::instance().items())
      if (item.action && !item.isSeparator() && item.action->isEnabled())
        names.append(item.index >= 0 ? item.name + QString::number(item.index) : item.name);
    return names;
  }

  testsupport::TempDir pdfDir;
  PdfPrintPort printPort{QString::fromStdString((pdfDir / "out.pdf").string())};
};

// With no window and no factories installed, only the items the application can always serve are
// enabled.
TEST_F(MenuRouting, WithNoWindowTheApplicationItemsAreEnabled) {
  // Open, New Means and Preferences wait for the windows they open.
  EXPECT_EQ(enabledItems(),
            (QStringList{"FilePageSetup", "FileQuit", "AppleAboutVellacor", "quickguide"}));
  // Installing an opener and the two factories enables Open, New Means and Preferences.
  app->setDocumentOpener([](const QString&) { return true; });
  app->setMeansListFactory([] {});
  app->setPreferencesDialogFactory([] { return new QDialog; });
  EXPECT_EQ(enabledItems(), (QStringList{"FileOpen", "FileNewMeans", "FilePageSetup", "FileQuit",
                                         "EditPreferences", "AppleAboutVellacor", "quickguide"}));
  // Whatever window is in front; Close comes with it, as it closes any window.
  window();
  // Close is enabled although the fake window binds nothing, because any front window can be
  // closed.
  EXPECT_EQ(enabledItems(),
            (QStringList{"FileOpen", "FileClose", "FileNewMeans", "FilePageSetup", "FileQuit",
                         "EditPreferences", "AppleAboutVellacor", "quickguide"}));
}

// Triggers each application item once and checks the handler behind it: print port, factories, URL
// catcher and the modal dialogs.
TEST_F(MenuRouting, ApplicationItemsReachTheirHandlers) {
  UrlCatcher urls;
  int meansLists = 0;
  QStringList opened;
  app->setMeansListFactory([&] { ++meansLists; });
  app->setDocumentOpener([&](const QString& path) {
    opened.append(path);
    return true;
  });
  QPointer<QDialog> preferences;
  app->setPreferencesDialogFactory([&] {
    preferences = new QDialog;
    preferences->setWindowTitle("Preferences");
    return preferences.data();
  });
  QStringList dialogs;
  // Modal dialogs run through this hook instead of exec. A file dialog is accepted with a chosen
  // file, and every other dialog is rejected at once.
  modal.set([&](QDialog& dialog) {
    dialogs.append(dialog.windowTitle());
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      files->selectFile("/data/site/A1.SAM");
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  app->EnableMenuItems();

  MenuItems::FilePageSetup()->trigger();
  EXPECT_EQ(printPort.pageSetups, 1);
  MenuItems::FileNewMeans()->trigger();
  EXPECT_EQ(meansLists, 1);
  MenuItems::EditPreferences()->trigger();
  // The QPointer is null, which shows that the dialog was deleted after it ran.
  EXPECT_TRUE(preferences.isNull());  // run, closed and deleted
  MenuItems::AppleAboutVellacor()->trigger();
  MenuItems::quickguide()->trigger();
  // About and Quick Guide together sent exactly one address, and it uses https.
  ASSERT_EQ(urls.urls.size(), 1);
  EXPECT_EQ(urls.urls[0].scheme(), "https");
  MenuItems::FileOpen()->trigger();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_TRUE(opened[0].endsWith("A1.SAM"));
  // The dialog titles follow the trigger order. Page Setup, New Means and Quick Guide show no
  // dialog through this hook.
  EXPECT_EQ(dialogs, (QStringList{"Preferences", "About Vellacor", "Open"}));
}

// Rejecting the Open dialog must not call the opener or show a message.
TEST_F(MenuRouting, CancelledOpenOpensNothing) {
  int opened = 0;
  app->setDocumentOpener([&](const QString&) { return ++opened, true; });
  modal.set([](QDialog&) { return int(QDialog::Rejected); });
  EXPECT_FALSE(app->FileOpen_Action());
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(prompter.messages.empty());
}

// A handler that returns true ends the routing; one that returns false passes the command on to
// the application.
TEST_F(MenuRouting, FrontWindowFirstThenTheApplication) {
  FakeWindow* w = window();
  QStringList calls;
  w->AddMenuHandler("FilePageSetup", [&] {
    calls.append("window");
    return true;
  });
  app->routeCommand("FilePageSetup");
  EXPECT_EQ(calls, QStringList{"window"});
  EXPECT_EQ(printPort.pageSetups, 0);  // handled: the application is not asked

  // A second handler for the same name replaces the first: only "window again" is added. It
  // returns false, so the application's page setup runs.
  w->AddMenuHandler("FilePageSetup", [&] {
    calls.append("window again");
    return false;
  });
  app->routeCommand("FilePageSetup");
  EXPECT_EQ(calls, (QStringList{"window", "window again"}));
  EXPECT_EQ(printPort.pageSetups, 1);
}

// The handlers are bound under names written in a different case from the bar's, and they still
// receive their items' commands.
TEST_F(MenuRouting, NamesBoundInOtherCaseAnswerTheirItems) {
  FakeWindow* w = window(WindowKind::MeansList);
  QStringList calls;
  for (const char* name : {"editcut", "editcopy", "editpaste", "fileSaveAs", "selectAll"})
    w->AddMenuHandler(name, [&calls, name] {
      calls.append(name);
      return true;
    });
  // These items are not auto-enabled, so onEnable turns them on during the pass; a disabled action
  // would ignore trigger.
  w->onEnable = [] {
    for (QAction* a : {MenuItems::EditCut(), MenuItems::EditCopy(), MenuItems::EditPaste(),
                       MenuItems::FileSaveAs()})
      a->setEnabled(true);
  };
  app->EnableMenuItems();
  MenuItems::EditCut()->trigger();
  MenuItems::EditCopy()->trigger();
  MenuItems::EditPaste()->trigger();
  MenuItems::FileSaveAs()->trigger();
  // Select All is auto-enabled: bound is enough.
  EXPECT_TRUE(MenuItems::SelectAll()->isEnabled());
  MenuItems::SelectAll()->trigger();
  EXPECT_EQ(calls, (QStringList{"editcut", "editcopy", "editpaste", "fileSaveAs", "selectAll"}));
}

// All nine symbol items route to one handler, which receives the member's index.
TEST_F(MenuRouting, ChangeSymbolMembersArriveByIndex) {
  FakeWindow* w = window(WindowKind::LSQList);
  QList<int> indexes;
  w->AddMenuHandler("symbolmenu", [&](int index) {
    indexes.append(index);
    return true;
  });
  // Both the submenu item and each member must be enabled, or the triggers below are ignored.
  w->onEnable = [] {
    MenuItems::Changesymbol()->setEnabled(true);
    for (int i = 0; i < 9; ++i) MenuItems::symbolmenu(i)->setEnabled(true);
  };
  app->EnableMenuItems();
  MenuItems::symbolmenu(8)->trigger();
  MenuItems::symbolmenu(4)->trigger();
  MenuItems::symbolmenu(0)->trigger();
  EXPECT_EQ(indexes, (QList<int>{8, 4, 0}));

  // The window's own Change Symbol submenu follows the shared item.
  QMenu* submenu = w->menuBar()->findChild<QMenu*>("Changesymbol");
  ASSERT_NE(submenu, nullptr);
  EXPECT_TRUE(submenu->menuAction()->isEnabled());
  // A hidden window is no longer in front, so the next pass enables nothing for it.
  w->hide();
  app->EnableMenuItems();
  EXPECT_FALSE(MenuItems::Changesymbol()->isEnabled());
  EXPECT_FALSE(submenu->menuAction()->isEnabled());
}

// Only the front window is asked, even when a window behind it binds the command.
TEST_F(MenuRouting, AWindowBehindIsNeverAsked) {
  FakeWindow* back = window();
  int backCalls = 0;
  back->AddMenuHandler("EditCopy", [&] { return ++backCalls, true; });
  back->AddMenuHandler("FilePageSetup", [&] { return ++backCalls, true; });
  FakeWindow* front = window();
  EXPECT_EQ(app->frontWindow(), front);
  app->routeCommand("EditCopy");
  app->routeCommand("FilePageSetup");
  EXPECT_EQ(backCalls, 0);
  EXPECT_EQ(printPort.pageSetups, 1);

  // Activation brings a window to the front.
  WindowRegistry::instance().bringToFront(back);
  app->routeCommand("EditCopy");
  EXPECT_EQ(backCalls, 1);
}

// A hidden window does not count as in front, so its handler is skipped and the command goes to
// the application.
TEST_F(MenuRouting, AHiddenWindowIsNotInFront) {
  FakeWindow* hidden = window();
  int calls = 0;
  hidden->AddMenuHandler("FilePageSetup", [&] { return ++calls, true; });
  hidden->hide();
  EXPECT_EQ(app->frontWindow(), nullptr);
  app->routeCommand("FilePageSetup");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(printPort.pageSetups, 1);
}

// The front window's Quit handler runs once, before quitting is set. Every window then closes, and
// the loop is asked to end once.
TEST_F(MenuRouting, QuitRunsTheWindowThenTheApplicationThenQuits) {
  FakeWindow* back = window(WindowKind::Site, "S.SAM");
  // keepOpen false lets this window agree to close when asked.
  back->keepOpen = false;
  FakeWindow* front = window(WindowKind::SampleList, "A1");
  QStringList calls;
  QPointer<FakeWindow> frontGuard = front;
  // The handler hides its own window and returns false, so the application goes on with its own
  // quit.
  front->AddMenuHandler("FileQuit", [&] {
    calls.append(app->quitting ? "window after" : "window before");
    front->hide();
    return false;
  });
  app->EnableMenuItems();
  MenuItems::FileQuit()->trigger();
  EXPECT_EQ(calls, QStringList{"window before"});
  EXPECT_TRUE(app->quitting);
  EXPECT_EQ(exits(), 1);
  // No window names remain, the hidden front window included.
  EXPECT_EQ(app->AllWindowNames(), QStringList());
  // Windows are deleted later; the posted DeferredDelete events must be sent before the guard
  // becomes null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frontGuard.isNull());
}

// A window that refuses to close cancels the whole quit: quitting is reset, and exit is never
// called.
TEST_F(MenuRouting, AWindowThatRefusesStopsTheQuit) {
  FakeWindow* w = window(WindowKind::Site, "S.SAM");
  w->keepOpen = true;
  app->routeCommand("FileQuit");
  // quittingSeen shows the window was asked while the quit was in progress.
  EXPECT_TRUE(w->quittingSeen);
  EXPECT_EQ(exits(), 0);
  EXPECT_FALSE(app->quitting);
  EXPECT_TRUE(WindowRegistry::instance().contains(w));
}

// Enabling follows the front window's bindings and its onEnable, and ends when the window closes.
TEST_F(MenuRouting, EnablingFollowsTheFrontWindow) {
  FakeWindow* w = window();
  w->AddMenuHandler("FileClose", [] { return true; });  // auto-enabled
  w->AddMenuHandler("EditCut", [] { return true; });    // not auto-enabled
  w->AddMenuHandler("EditUndo", [] { return true; });   // not auto-enabled
  w->onEnable = [] { MenuItems::EditCopy()->setEnabled(true); };
  // FileClose is bound and auto-enabled, so it is on. EditCut is bound but not auto-enabled, and
  // onEnable does not set it, so it stays off.
  QStringList items = enabledItems();
  EXPECT_TRUE(items.contains("FileClose"));
  EXPECT_TRUE(items.contains("EditCopy"));
  EXPECT_FALSE(items.contains("EditCut"));
  EXPECT_FALSE(MainMenuBar::instance().find("EditUndo")->isEnabled());

  // Gone from the front, its items go too.
  w->close();
  // The closed window is deleted only after these events are sent, so the next pass sees no front
  // window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  items = enabledItems();
  EXPECT_FALSE(items.contains("FileClose"));
  EXPECT_FALSE(items.contains("EditCopy"));
}

// File > Close is offered with any window in front, bound or not, and closes that window by its
// own close rules; a window whose handler closed itself leaves the window behind it alone.
TEST_F(MenuRouting, CloseClosesTheFrontWindowByItsOwnRules) {
  // QPointers tell whether each window was deleted or still exists.
  QPointer<FakeWindow> behind = window(WindowKind::Site, "S.SAM");
  QPointer<FakeWindow> refusing = window();
  refusing->keepOpen = true;
  // Close is offered even though no window binds it.
  EXPECT_TRUE(enabledItems().contains("FileClose")) << "no window binds it";
  app->routeCommand("FileClose");
  EXPECT_TRUE(refusing && refusing->isVisible()) << "a window that refuses stays";

  QPointer<FakeWindow> plain = window();
  // A plain window accepts the close, so after the deferred deletes run, its pointer is null.
  app->routeCommand("FileClose");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(plain.isNull()) << "a window without rules of its own closes";

  QPointer<FakeWindow> self = window();
  // The handler closes its own window and returns false. The application must not then close
  // whatever is in front after it.
  self->AddMenuHandler("FileClose", [w = self.data()] {
    w->close();
    return false;
  });
  // This makes sure the self-closing window, not the refusing one, is in front when Close is
  // routed.
  WindowRegistry::instance().bringToFront(self);
  app->routeCommand("FileClose");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(self.isNull());
  EXPECT_TRUE(refusing && refusing->isVisible()) << "the window behind is not closed as well";
  EXPECT_TRUE(behind && behind->isVisible());
}

// Captions and check marks that a window sets are restored by the next pass once another window is
// in front.
TEST_F(MenuRouting, CaptionsAndCheckMarksBelongToTheFrontWindow) {
  FakeWindow* site = window(WindowKind::Site, "S.SAM");
  site->onEnable = [] {
    MenuItems::EditSample()->setText("Edit Locality");
    MenuItems::EditSample()->setCheckable(true);
    MenuItems::EditSample()->setChecked(true);
  };
  app->EnableMenuItems();
  EXPECT_EQ(MenuItems::EditSample()->text(), "Edit Locality");
  EXPECT_TRUE(MenuItems::EditSample()->isChecked());

  // Another window in front, which sets nothing: the bar's own caption, no check mark.
  window();
  // The new front window sets nothing, so the pass puts back the bar's caption and clears the
  // check.
  app->EnableMenuItems();
  EXPECT_EQ(MenuItems::EditSample()->text(), "Sample");
  EXPECT_FALSE(MenuItems::EditSample()->isChecked());
  // Save As keeps its single ellipsis character after the reset.
  EXPECT_EQ(MenuItems::FileSaveAs()->text(), QString::fromUtf8("Save As\u2026"));
}

// Showing a menu runs the pass: EditCopy, switched on by hand, is off again because the front
// window enables nothing.
TEST_F(MenuRouting, OpeningAMenuRunsTheEnablingPass) {
  FakeWindow* w = window();
  app->EnableMenuItems();
  MenuItems::EditCopy()->setEnabled(true);
  QMenu* edit = w->menuBar()->findChild<QMenu*>("EditMenu");
  ASSERT_NE(edit, nullptr);
  emit edit->aboutToShow();
  EXPECT_FALSE(MenuItems::EditCopy()->isEnabled());
}

// A shortcut runs the pass before acting, so it sees the window's current state, not the state of
// the last pass.
TEST_F(MenuRouting, AShortcutActsOnWhatTheFrontWindowEnablesNow) {
  FakeWindow* w = window();
  bool selection = false;
  int copies = 0;
  w->AddMenuHandler("EditCopy", [&copies] {
    ++copies;
    return true;
  });
  w->onEnable = [&selection] {
    if (selection) MenuItems::EditCopy()->setEnabled(true);
  };
  w->activateWindow();
  // The shortcut reaches the action only through the active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  app->EnableMenuItems();
  ASSERT_FALSE(MenuItems::EditCopy()->isEnabled());

  // Something to copy now, and no menu was opened nor window changed since.
  selection = true;
  // Ctrl+C runs the pass, which now enables Copy, and the handler runs exactly once.
  QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(MenuItems::EditCopy()->isEnabled());
  EXPECT_EQ(copies, 1);
  // onEnable captures locals of this test by reference, so it is cleared before they go out of
  // scope.
  w->onEnable = {};
}

// The main window shows only while no other window is visible, and closing it works as File >
// Quit.
TEST_F(MenuRouting, MainWindowCarriesTheBarOnlyWhileNoDocumentShows) {
  ASSERT_TRUE(app->mainWindow()->isVisible());
  FakeWindow* w = window();
  EXPECT_FALSE(app->mainWindow()->isVisible());
  w->hide();
  EXPECT_TRUE(app->mainWindow()->isVisible());
  // Closing it is File > Quit.
  app->mainWindow()->close();
  EXPECT_TRUE(app->quitting);
  EXPECT_EQ(exits(), 1);
}

// title() keeps the logical name, while the shown title gains "*" while the window is marked
// modified.
TEST(VellWindowTitle, LogicalTitleApartFromTheShownOne) {
  auto* w = new FakeWindow(WindowKind::MeansList, "Means 1");
  EXPECT_EQ(w->title(), "Means 1");
  EXPECT_EQ(w->windowTitle(), "Means 1");
  w->setModified(true);
  EXPECT_EQ(w->title(), "Means 1");
  EXPECT_EQ(w->windowTitle(), "Means 1*");
  w->setModified(false);
  EXPECT_EQ(w->windowTitle(), "Means 1");
  // No fixture owns this window, so the test deletes it.
  delete w;
}

}  // namespace

#include "MenuRoutingTest.moc"

namespace {

// A fixture without the counting override, so the application's own exitEventLoop ends a real
// loop.
class QuitForReal : public ShellTest {};

// File > Quit in a running event loop: every window closes and the loop ends.
TEST_F(QuitForReal, EndsTheEventLoopOnceEveryWindowHasClosed) {
  app->EarlyStartup();
  app->Event_Open();
  QPointer<FakeWindow> hidden = new FakeWindow(WindowKind::SampleList, "A1");
  QPointer<FakeWindow> shown = new FakeWindow(WindowKind::Site, "S.SAM");
  shown->show();
  bool timedOut = false;
  // Quit is triggered from inside the running loop.
  QTimer::singleShot(0, app.get(), [this] { MenuItems::FileQuit()->trigger(); });
  // If Quit never ends the loop, this timer ends it with code 1 after five seconds, so the test
  // fails instead of hanging.
  QTimer::singleShot(5000, app.get(), [&] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  // A result of 0 means the loop was ended by Quit, not by the timeout.
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(app->quitting);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(hidden.isNull());
  EXPECT_TRUE(shown.isNull());
  EXPECT_EQ(WindowRegistry::instance().WindowCount(), 0);
  // Once quitting, the main window stays hidden although no other window is left.
  EXPECT_FALSE(app->mainWindow()->isVisible());
}

}  // namespace
