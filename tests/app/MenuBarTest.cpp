/*
 * Checks the shared menu bar against a table written out below. The table gives each menu's title
 * and mnemonic, its object name, and every item's caption, shortcut, auto-enable flag and kind, in
 * display order. Most tests populate a QMenuBar from MainMenuBar::instance() and compare its
 * actions with the table. Others read the item records returned by items() and findItem, and the
 * QAction accessors in MenuItems. One test shows a real window and presses Alt with each title's
 * letter to open its menu.
 */
#include "app/MainMenuBar.h"
#include "app/MenuItems.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One expected item. A "-" caption marks a separator. The kind stays Ordinary unless the row names
// another.
struct Row {
  const char* name;
  const char* caption;
  const char* shortcut;  // as Qt writes it: Cmd is Ctrl here
  bool autoEnabled;
  MenuItemKind kind = MenuItemKind::Ordinary;
};

// One top-level menu. caption is the title with its '&' removed, and autoEnabled is the menu's own
// flag, apart from its items'.
struct Menu {
  const char* name;
  const char* caption;
  const char* title;  // as a window's bar shows it, with its mnemonic
  bool autoEnabled;
  std::vector<Row> rows;
};

// The nine members of the Change Symbol submenu share the name "symbolmenu" and are told apart
// only by index 0 to 8. Only their captions are compared.
const std::vector<Row> changeSymbol = {
    {"symbolmenu", "filled square", "", false}, {"symbolmenu", "filled circle", "", false},
    {"symbolmenu", "open square", "", false},   {"symbolmenu", "star", "", false},
    {"symbolmenu", "point", "", false},         {"symbolmenu", "up triangle", "", false},
    {"symbolmenu", "down triangle", "", false}, {"symbolmenu", "asterisks", "", false},
    {"symbolmenu", "Reset all", "", false},
};

// Every menu and item in display order. Separators carry distinct names so that each can be found
// on its own, and the About item sits at the end of the Window menu with the AppMenu kind.
const std::vector<Menu> bar = {
    {"FileMenu",
     "File",
     "&File",
     false,
     {{"FileOpen", "Open...", "Ctrl+O", true},
      {"FileClose", "Close", "Ctrl+W", true},
      {"FileNewMeans", "New Means...", "", false},
      {"FileSaveAs", "Save As\u2026", "Ctrl+S", false},
      {"FileExport", "Export...", "", false},
      {"UntitledMenu13", "-", "", false},
      {"FilePageSetup", "Page Setup...", "", false},
      {"FilePrint", "Print...", "Ctrl+P", false},
      {"FileQuit", "Quit", "Ctrl+Q", true, MenuItemKind::Quit}}},
    {"EditMenu",
     "Edit",
     "&Edit",
     false,
     {{"EditUndo", "Undo", "Ctrl+Z", false},
      {"UntitledSeparator", "-", "", true},
      {"SelectAll", "Select All", "Ctrl+T", true},
      {"EditCut", "Cut", "Ctrl+X", false},
      {"EditCopySpecial", "Copy Special...", "", false},
      {"EditCopy", "Copy", "Ctrl+C", false},
      {"EditPaste", "Paste", "Ctrl+V", false},
      {"EditClear", "Clear", "", false},
      {"Changesymbol", "Change Symbol", "", false},
      {"UntitledSeparator1", "-", "", true},
      {"EditSample", "Sample", "", true},
      {"UntitledSeparator0", "-", "", true},
      {"EditPreferences", "Preferences...", "Ctrl+,", false, MenuItemKind::Preferences}}},
    {"SampleMenu",
     "Sample",
     "&Sample",
     false,
     {{"SampleLSQFit", "Least Squares Fit...", "Ctrl+L", false},
      {"UntitledMenu7", "-", "", false},
      {"SampleHideUnselected", "Hide Unselected", "Ctrl+H", false},
      {"SampleShowAll", "Show All", "Ctrl+A", false},
      {"UntitledMenu6", "-", "", false},
      {"SampleNextSample", "Next Sample", "Ctrl+N", false},
      {"SamplePreviousSample", "Previous Sample", "Ctrl+-", false}}},
    {"WindowMenu",
     "Window",
     "&Window",
     false,
     {{"WindowList", "List", "", false},
      {"WindowOrtho", "Orthographic", "", false},
      {"WindowEQarea", "Equal area", "", false},
      {"WindowJJ0", "J/J0", "", false},
      {"WindowCurrentFit", "Current Fit", "", false},
      {"UntitledMenu4", "-", "", false},
      {"WindowLSQList", "Least Squares List", "", false},
      {"WindowLSQEQarea", "Least Squares Equal Area", "", false},
      {"WindowLSQStrat", "Least Squares Strat", "", false},
      {"UntitledMenu3", "-", "", false},
      {"WindowLocalityEqualArea", "Locality Equal Area", "", false},
      {"WindowLocalityList", "Locality List", "", true},
      {"UntitledSeparator3", "-", "", true},
      {"AppleAboutVellacor", "About Vellacor...", "", false, MenuItemKind::AppMenu}}},
    {"StatisticsMenu",
     "Statistics",
     "S&tatistics",
     false,
     {{"StatisticsFisher", "Fisher", "", false},
      {"StatisticsBingham", "Bingham", "", false},
      {"StatisticsWatson", "Non-Parametric", "", false},
      {"UntitledMenu1", "-", "", false},
      {"StatisticsDetailWindow", "Detail Window...", "", false},
      {"PDF", "Show Modern Dipole", "", false},
      {"UntitledMenu0", "-", "", false},
      {"StatisticsReversalTest", "Reversal Test...", "", false},
      {"StatisticsplotCSD", "Angular Standard Deviation", "", false},
      {"StatisticsTestforCommonMean", "Test for Common Mean", "Ctrl+M", true}}},
    {"HelpMenu", "Help", "&Help", true, {{"quickguide", "Quick Guide", "Ctrl+?", false}}},
};

// Table strings are UTF-8, since Save As uses the single ellipsis character U+2026, so they are
// converted with fromUtf8.
QString q(const char* text) {
  return QString::fromUtf8(text);
}

// Walks the populated bar menu by menu and row by row. A count mismatch stops the menu at once, so
// later rows are not compared against the wrong actions.
TEST(MenuBar, WindowBarShowsEveryMenuAndItemInOrder) {
  QMenuBar menuBar;
  MainMenuBar::instance().populate(&menuBar);
  const QList<QAction*> menus = menuBar.actions();
  ASSERT_EQ(menus.size(), static_cast<qsizetype>(bar.size()));
  // The top-level actions of the bar carry the menus, and each must have a QMenu.
  for (size_t m = 0; m < bar.size(); ++m) {
    QMenu* menu = menus[m]->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), q(bar[m].title));
    // Removing the '&' from the title must give the caption; for example, "S&tatistics" gives
    // "Statistics". This ties the table's two columns together.
    EXPECT_EQ(QString(q(bar[m].title)).remove('&'), q(bar[m].caption));
    EXPECT_EQ(menu->objectName(), q(bar[m].name));
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(bar[m].rows.size())) << bar[m].caption;
    for (size_t i = 0; i < bar[m].rows.size(); ++i) {
      const Row& row = bar[m].rows[i];
      QAction* action = items[i];
      // Failures inside the loop report the row's name.
      SCOPED_TRACE(row.name);
      // Separators are identified by the table's "-" caption, not by their names.
      if (q(row.caption) == "-") {
        // A line, with no text drawn beside it.
        EXPECT_TRUE(action->isSeparator());
        EXPECT_TRUE(action->text().isEmpty());
        continue;
      }
      EXPECT_FALSE(action->isSeparator());
      EXPECT_EQ(action->text(), q(row.caption));
      // fromString("") gives an empty sequence, so a row without a shortcut expects none.
      EXPECT_EQ(action->shortcut(), QKeySequence::fromString(q(row.shortcut)));
      EXPECT_TRUE(action->isVisible());
      EXPECT_FALSE(action->isChecked());
      // Change Symbol is a submenu whose own actions are the nine symbol items. Each must be the
      // very object that MenuItems::symbolmenu returns for that index, and none has a shortcut.
      if (q(row.name) == "Changesymbol") {
        ASSERT_NE(action->menu(), nullptr);
        const QList<QAction*> symbols = action->menu()->actions();
        ASSERT_EQ(symbols.size(), 9);
        for (int s = 0; s < 9; ++s) {
          EXPECT_EQ(symbols[s]->text(), q(changeSymbol[s].caption));
          EXPECT_EQ(symbols[s], MenuItems::symbolmenu(s));
          EXPECT_TRUE(symbols[s]->shortcut().isEmpty());
        }
      } else {
        // The shared item itself, the same in every window's bar.
        EXPECT_EQ(action, MainMenuBar::instance().find(q(row.name)));
      }
    }
  }
}

// What the user sees in a menu: a separator is a line, never an item reading "-".
TEST(MenuBar, NoItemShowsADashAndSeparatorsAreLines) {
  // A separate bar is populated, so this test does not rely on the one built by the test above.
  QMenuBar menuBar;
  MainMenuBar::instance().populate(&menuBar);
  std::vector<QMenu*> menus;
  // The list grows as submenus are found further down. The index loop re-reads size on each pass
  // and so also visits Change Symbol's members; a range-for would be invalidated by push_back.
  for (QAction* title : menuBar.actions()) menus.push_back(title->menu());
  int separators = 0;
  for (size_t i = 0; i < menus.size(); ++i) {
    ASSERT_NE(menus[i], nullptr);
    for (QAction* action : menus[i]->actions()) {
      EXPECT_NE(action->text(), "-") << menus[i]->objectName().toStdString();
      // Separators are counted in every menu reached, submenus included.
      separators += action->isSeparator();
      if (action->menu()) menus.push_back(action->menu());
    }
  }
  // The item records must hold as many separators as the populated bar shows, so none is dropped
  // or drawn twice.
  int dashes = 0;
  for (const MainMenuBar::Item& item : MainMenuBar::instance().items())
    dashes += item.isSeparator();
  EXPECT_EQ(separators, dashes);
  EXPECT_EQ(dashes, 11);  // File 1, Edit 3, Sample 2, Window 3, Statistics 2
}

// Linux keyboard access: Alt and the underlined letter of a title open that menu; no two
// titles share a letter (Sample and Statistics both start with S).
TEST(MenuBar, AltAndATitlesMnemonicOpensItsMenu) {
  // A real window is used because keyboard access needs a shown, active window with its own bar.
  QMainWindow window;
  MainMenuBar::instance().populate(window.menuBar());
  window.show();
  window.activateWindow();
  // Key events only reach the active window, so the test waits until the window manager has
  // activated it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const QList<QAction*> titles = window.menuBar()->actions();
  ASSERT_EQ(titles.size(), static_cast<qsizetype>(bar.size()));
  QString letters;
  for (size_t m = 0; m < bar.size(); ++m) {
    const QString title = q(bar[m].title);
    const qsizetype amp = title.indexOf('&');
    ASSERT_GE(amp, 0) << bar[m].caption;
    // The letter after '&' is upper-cased; "S&tatistics" gives 'T', which does not clash with the
    // 'S' of "&Sample".
    const QChar letter = title[amp + 1].toUpper();
    EXPECT_FALSE(letters.contains(letter)) << bar[m].caption;
    letters += letter;
    // Qt's key codes for letters equal their upper-case Unicode values, so the character converts
    // directly to a Qt::Key.
    QTest::keyClick(&window, Qt::Key(letter.unicode()), Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << bar[m].caption;
    // The popup that opened must be that title's own menu, not just any menu.
    EXPECT_EQ(popup, titles[m]->menu()) << bar[m].caption;
    if (q(bar[m].name) == "EditMenu") {
      // For a person to look at: the separators as lines, the titles underlined.
      const QString dir = QCoreApplication::applicationDirPath() + "/app";
      // The images go in an app folder beside the test binary, which is created first because
      // saving into a missing folder fails.
      QDir().mkpath(dir);
      EXPECT_TRUE(popup->grab().save(dir + "/menu_edit.png"));
      EXPECT_TRUE(window.grab().save(dir + "/menu_bar.png"));
    }
    // Each menu is closed before the next key press, so every press starts with no popup open.
    popup->close();
  }
  // Every item keeps the shortcut of its row (checked in full above): Alt takes no Ctrl key.
  EXPECT_EQ(MenuItems::FileOpen()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
}

// Checks the item records themselves, not the actions: flags, kinds, parents and the menu roles
// that Qt acts on.
TEST(MenuBar, ItemsCarryTheirFlagsAndKinds) {
  const MainMenuBar& menuBar = MainMenuBar::instance();
  for (const Menu& menu : bar) {
    // Menus are items too, found by their name and marked by isMenu.
    const MainMenuBar::Item* item = menuBar.findItem(q(menu.name));
    ASSERT_NE(item, nullptr) << menu.name;
    EXPECT_TRUE(item->isMenu());
    EXPECT_EQ(item->autoEnabled, menu.autoEnabled) << menu.name;
    for (const Row& row : menu.rows) {
      const MainMenuBar::Item* it = menuBar.findItem(q(row.name));
      ASSERT_NE(it, nullptr) << row.name;
      EXPECT_EQ(it->autoEnabled, row.autoEnabled) << row.name;
      EXPECT_EQ(it->kind, row.kind) << row.name;
      // parent holds the containing menu's name, the same one used to find it.
      EXPECT_EQ(it->parent, q(menu.name)) << row.name;
      // Only the presence of a shortcut is compared here; the exact sequences are checked in the
      // first test.
      EXPECT_EQ(it->shortcut.isEmpty(), q(row.shortcut).isEmpty()) << row.name;
    }
  }
  // Symbol members are found by their shared name plus an index. Index 9 is one past the last, and
  // findItem returns null for it.
  for (int s = 0; s < 9; ++s) {
    const MainMenuBar::Item* it = menuBar.findItem("symbolmenu", s);
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->index, s);
    EXPECT_EQ(it->parent, "Changesymbol");
    EXPECT_FALSE(it->autoEnabled);
  }
  EXPECT_EQ(menuBar.findItem("symbolmenu", 9), nullptr);
  // The three special kinds map to Qt menu roles, which decide what may move into a platform's
  // application menu.
  EXPECT_EQ(MenuItems::FileQuit()->menuRole(), QAction::QuitRole);
  EXPECT_EQ(MenuItems::EditPreferences()->menuRole(), QAction::PreferencesRole);
  EXPECT_EQ(MenuItems::AppleAboutVellacor()->menuRole(), QAction::AboutRole);
  // Qt must not move ordinary items into an application menu on its own.
  EXPECT_EQ(MenuItems::FileOpen()->menuRole(), QAction::NoRole);
}

// items() lists menus and items together in table order. HelpMenu is the only menu in the list,
// and four separators are auto-enabled too.
TEST(MenuBar, ExactlyTheseAreAutoEnabled) {
  QStringList autoEnabled;
  for (const MainMenuBar::Item& item : MainMenuBar::instance().items())
    if (item.autoEnabled) autoEnabled.append(item.name);
  EXPECT_EQ(
      autoEnabled,
      (QStringList{"FileOpen", "FileClose", "FileQuit", "UntitledSeparator", "SelectAll",
                   "UntitledSeparator1", "EditSample", "UntitledSeparator0", "WindowLocalityList",
                   "UntitledSeparator3", "StatisticsTestforCommonMean", "HelpMenu"}));
}

// instance() must return one object each time, so every window's bar shares the same actions.
TEST(MenuBar, OneSharedBarAndNamesMatchInAnyCase) {
  EXPECT_EQ(&MainMenuBar::instance(), &MainMenuBar::instance());
  // find matches names without regard to case, and returns null for an unknown name.
  EXPECT_EQ(MainMenuBar::instance().find("editcut"), MenuItems::EditCut());
  EXPECT_EQ(MainMenuBar::instance().find("FILESAVEAS"), MenuItems::FileSaveAs());
  EXPECT_EQ(MainMenuBar::instance().find("NoSuchItem"), nullptr);
  // The Sample menu and the Edit menu's Sample item share a caption, not a name.
  EXPECT_EQ(MenuItems::EditSample()->text(), "Sample");
  // SampleMenu is the menu; EditSample is a separate item that only shares the caption.
  EXPECT_TRUE(MainMenuBar::instance().findItem("SampleMenu")->isMenu());
}

// These are pinned one by one because several use letters other than the usual ones. Select All is
// on T, Show All on A, Hide Unselected on H, and Previous Sample on the minus key.
TEST(MenuBar, ShortcutsThatMustNotMixUp) {
  EXPECT_EQ(MenuItems::SelectAll()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  EXPECT_EQ(MenuItems::SampleShowAll()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
  EXPECT_EQ(MenuItems::SampleNextSample()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(MenuItems::SamplePreviousSample()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
  EXPECT_EQ(MenuItems::SampleHideUnselected()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
  EXPECT_EQ(MenuItems::StatisticsTestforCommonMean()->shortcut(),
            QKeySequence(Qt::CTRL | Qt::Key_M));
  EXPECT_EQ(MenuItems::quickguide()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Question));
  EXPECT_EQ(MenuItems::EditPreferences()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
  // An empty text, or a modifier with no key after it, converts to an empty sequence.
  EXPECT_EQ(MainMenuBar::keySequence(""), QKeySequence());
  EXPECT_EQ(MainMenuBar::keySequence("Cmd+"), QKeySequence());
}

// Only Save As uses the single ellipsis character; every other caption keeps three dots, as the
// About check shows.
TEST(MenuBar, EllipsesAreWrittenAsInTheTable) {
  EXPECT_TRUE(MenuItems::FileSaveAs()->text().endsWith(QChar(0x2026)));
  for (const MainMenuBar::Item& item : MainMenuBar::instance().items()) {
    if (item.name != "FileSaveAs") {
      EXPECT_FALSE(item.caption.contains(QChar(0x2026))) << item.name.toStdString();
    }
  }
  EXPECT_EQ(MenuItems::AppleAboutVellacor()->text(), "About Vellacor...");
}

// Each named accessor must return the action whose objectName is that name.
TEST(MenuBar, EveryAccessorFindsItsItem) {
  using namespace MenuItems;
  // The symbol members are left out of this list because they are reached by index through
  // symbolmenu.
  const std::vector<std::pair<const char*, QAction* (*)()>> accessors = {
      {"FileOpen", FileOpen},
      {"FileClose", FileClose},
      {"FileNewMeans", FileNewMeans},
      {"FileSaveAs", FileSaveAs},
      {"FileExport", FileExport},
      {"FilePageSetup", FilePageSetup},
      {"FilePrint", FilePrint},
      {"FileQuit", FileQuit},
      {"SelectAll", SelectAll},
      {"EditCut", EditCut},
      {"EditCopySpecial", EditCopySpecial},
      {"EditCopy", EditCopy},
      {"EditPaste", EditPaste},
      {"EditClear", EditClear},
      {"Changesymbol", Changesymbol},
      {"EditSample", EditSample},
      {"EditPreferences", EditPreferences},
      {"SampleLSQFit", SampleLSQFit},
      {"SampleHideUnselected", SampleHideUnselected},
      {"SampleShowAll", SampleShowAll},
      {"SampleNextSample", SampleNextSample},
      {"SamplePreviousSample", SamplePreviousSample},
      {"WindowList", WindowList},
      {"WindowOrtho", WindowOrtho},
      {"WindowEQarea", WindowEQarea},
      {"WindowJJ0", WindowJJ0},
      {"WindowCurrentFit", WindowCurrentFit},
      {"WindowLSQList", WindowLSQList},
      {"WindowLSQEQarea", WindowLSQEQarea},
      {"WindowLSQStrat", WindowLSQStrat},
      {"WindowLocalityEqualArea", WindowLocalityEqualArea},
      {"WindowLocalityList", WindowLocalityList},
      {"AppleAboutVellacor", AppleAboutVellacor},
      {"StatisticsFisher", StatisticsFisher},
      {"StatisticsBingham", StatisticsBingham},
      {"StatisticsWatson", StatisticsWatson},
      {"StatisticsDetailWindow", StatisticsDetailWindow},
      {"PDF", PDF},
      {"StatisticsReversalTest", StatisticsReversalTest},
      {"StatisticsplotCSD", StatisticsplotCSD},
      {"StatisticsTestforCommonMean", StatisticsTestforCommonMean},
      {"quickguide", quickguide},
  };
  // The list holds 42 pairs, so 42 plus symbolmenu gives 43.
  EXPECT_EQ(accessors.size() + 1, 43u);  // and symbolmenu, by index
  for (const auto& [name, accessor] : accessors) {
    QAction* action = accessor();
    ASSERT_NE(action, nullptr) << name;
    // The object name links the action back to its table row.
    EXPECT_EQ(action->objectName(), q(name));
  }
}

}  // namespace
