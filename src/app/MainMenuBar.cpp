/*
 * The constructor builds the shared table once by running one builder per menu. Each builder calls
 * append(), which records an Item. For anything below a menu, append() also makes the single
 * QAction that all windows share; it starts disabled and emits commandChosen with its name and
 * index when triggered. Lookups scan the table by case-insensitive name, and populate() walks the
 * table in order to fill a window's QMenuBar, so the table's order is also the display order.
 */
#include "app/MainMenuBar.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

MainMenuBar& MainMenuBar::instance() {
  // QPointer becomes null if the application object, its parent, deletes the bar, so a later call
  // builds a new one.
  static QPointer<MainMenuBar> bar;
  if (!bar) bar = new MainMenuBar(QCoreApplication::instance());
  return *bar;
}

MainMenuBar::MainMenuBar(QObject* parent) : QObject(parent) {
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
  Untitled4();
  Untitled5();
}

QKeySequence MainMenuBar::keySequence(const QString& shortcut) {
  const QString prefix = QStringLiteral("Cmd+");
  // Only "Cmd+" followed by exactly one character gives a sequence. For "Cmd+o" the key is 'O',
  // giving Ctrl+O. For "Cmd+," the code of ',' is Qt::Key_Comma, giving Ctrl+Comma. "" and
  // anything longer give an empty sequence.
  if (!shortcut.startsWith(prefix) || shortcut.size() != prefix.size() + 1) return {};
  // Qt's key codes of printable ASCII characters are their upper-case codes.
  const QChar key = shortcut.back().toUpper();
  return QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(key.unicode())));
}

int MainMenuBar::indexOf(const QString& name) const {
  // Returns the first match, or -1 when no item has that name.
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

void MainMenuBar::append(const char* name, const char* caption, const char* shortcut,
                         bool autoEnabled, const char* parent, MenuItemKind kind, int index) {
  Item item;
  item.name = QString::fromUtf8(name);
  item.caption = QString::fromUtf8(caption);
  item.shortcut = QString::fromUtf8(shortcut);
  item.autoEnabled = autoEnabled;
  item.kind = kind;
  item.index = index;
  item.parent = QString::fromUtf8(parent);
  // Each parent is found again by name; the table lists parents before their items.
  Q_ASSERT(item.parent.isEmpty() || indexOf(item.parent) >= 0);
  // Menus get no action; populate() makes a QMenu for each of them instead.
  if (!item.isMenu()) {
    // A separator shows as a line only: a text on it would be drawn beside the line.
    auto* action = new QAction(item.isSeparator() ? QString() : item.caption, this);
    action->setObjectName(item.name);
    if (item.isSeparator()) action->setSeparator(true);
    action->setShortcut(keySequence(item.shortcut));
    action->setShortcutContext(Qt::WindowShortcut);
    // Every item starts disabled whatever autoEnabled says; autoEnabled is only stored.
    action->setEnabled(false);
    switch (kind) {
      case MenuItemKind::Quit:
        action->setMenuRole(QAction::QuitRole);
        break;
      case MenuItemKind::Preferences:
        action->setMenuRole(QAction::PreferencesRole);
        break;
      case MenuItemKind::AppMenu:
        action->setMenuRole(QAction::AboutRole);
        break;
      case MenuItemKind::Ordinary:
        action->setMenuRole(QAction::NoRole);
        break;
    }
    // Only members of an item array carry their index in data().
    if (index >= 0) action->setData(index);
    // A copy of the name: the lambda must not refer to item, a local that is copied into items_
    // only afterwards.
    const QString itemName = item.name;
    connect(action, &QAction::triggered, this,
            [this, itemName, index] { emit commandChosen(itemName, index); });
    item.action = action;
  }
  items_.push_back(item);
}

using K = MenuItemKind;

// Each call names its parent, which must already be in the table; a menu's parent is "".
void MainMenuBar::Untitled0() {
  append("FileMenu", "File", "", false, "");
  append("FileOpen", "Open...", "Cmd+O", true, "FileMenu");
  append("FileClose", "Close", "Cmd+W", true, "FileMenu");
  append("FileNewMeans", "New Means...", "", false, "FileMenu");
  append("FileSaveAs", "Save As\u2026", "Cmd+S", false, "FileMenu");
  append("FileExport", "Export...", "", false, "FileMenu");
  // The caption "-" makes this a separator, with no text and no shortcut.
  append("UntitledMenu13", "-", "", false, "FileMenu");
  append("FilePageSetup", "Page Setup...", "", false, "FileMenu");
  append("FilePrint", "Print...", "Cmd+P", false, "FileMenu");
  append("FileQuit", "Quit", "Cmd+Q", true, "FileMenu", K::Quit);
}

void MainMenuBar::Untitled1() {
  append("EditMenu", "Edit", "", false, "");
  append("EditUndo", "Undo", "Cmd+Z", false, "EditMenu");
  append("UntitledSeparator", "-", "", true, "EditMenu");
  append("SelectAll", "Select All", "Cmd+T", true, "EditMenu");
  append("EditCut", "Cut", "Cmd+X", false, "EditMenu");
  append("EditCopySpecial", "Copy Special...", "", false, "EditMenu");
  append("EditCopy", "Copy", "Cmd+C", false, "EditMenu");
  append("EditPaste", "Paste", "Cmd+V", false, "EditMenu");
  append("EditClear", "Clear", "", false, "EditMenu");
  append("Changesymbol", "Change Symbol", "", false, "EditMenu");
  const char* symbols[] = {"filled square", "filled circle", "open square", "star",     "point",
                           "up triangle",   "down triangle", "asterisks",   "Reset all"};
  // The nine members share the name symbolmenu and differ only by their index, 0 to 8;
  // findItem("symbolmenu", 3) returns "star".
  for (int i = 0; i < 9; ++i)
    append("symbolmenu", symbols[i], "", false, "Changesymbol", K::Ordinary, i);
  append("UntitledSeparator1", "-", "", true, "EditMenu");
  append("EditSample", "Sample", "", true, "EditMenu");
  append("UntitledSeparator0", "-", "", true, "EditMenu");
  append("EditPreferences", "Preferences...", "Cmd+,", false, "EditMenu", K::Preferences);
}

void MainMenuBar::Untitled2() {
  append("SampleMenu", "Sample", "", false, "");
  append("SampleLSQFit", "Least Squares Fit...", "Cmd+L", false, "SampleMenu");
  append("UntitledMenu7", "-", "", false, "SampleMenu");
  append("SampleHideUnselected", "Hide Unselected", "Cmd+H", false, "SampleMenu");
  append("SampleShowAll", "Show All", "Cmd+A", false, "SampleMenu");
  append("UntitledMenu6", "-", "", false, "SampleMenu");
  append("SampleNextSample", "Next Sample", "Cmd+N", false, "SampleMenu");
  // "Cmd+-" gives Ctrl and the minus key.
  append("SamplePreviousSample", "Previous Sample", "Cmd+-", false, "SampleMenu");
}

void MainMenuBar::Untitled3() {
  append("WindowMenu", "Window", "", false, "");
  append("WindowList", "List", "", false, "WindowMenu");
  append("WindowOrtho", "Orthographic", "", false, "WindowMenu");
  append("WindowEQarea", "Equal area", "", false, "WindowMenu");
  append("WindowJJ0", "J/J0", "", false, "WindowMenu");
  append("WindowCurrentFit", "Current Fit", "", false, "WindowMenu");
  append("UntitledMenu4", "-", "", false, "WindowMenu");
  append("WindowLSQList", "Least Squares List", "", false, "WindowMenu");
  append("WindowLSQEQarea", "Least Squares Equal Area", "", false, "WindowMenu");
  append("WindowLSQStrat", "Least Squares Strat", "", false, "WindowMenu");
  append("UntitledMenu3", "-", "", false, "WindowMenu");
  append("WindowLocalityEqualArea", "Locality Equal Area", "", false, "WindowMenu");
  append("WindowLocalityList", "Locality List", "", true, "WindowMenu");
  append("UntitledSeparator3", "-", "", true, "WindowMenu");
  append("AppleAboutVellacor", "About Vellacor...", "", false, "WindowMenu", K::AppMenu);
}

void MainMenuBar::Untitled4() {
  append("StatisticsMenu", "Statistics", "", false, "");
  append("StatisticsFisher", "Fisher", "", false, "StatisticsMenu");
  append("StatisticsBingham", "Bingham", "", false, "StatisticsMenu");
  append("StatisticsWatson", "Non-Parametric", "", false, "StatisticsMenu");
  append("UntitledMenu1", "-", "", false, "StatisticsMenu");
  append("StatisticsDetailWindow", "Detail Window...", "", false, "StatisticsMenu");
  append("PDF", "Show Modern Dipole", "", false, "StatisticsMenu");
  append("UntitledMenu0", "-", "", false, "StatisticsMenu");
  append("StatisticsReversalTest", "Reversal Test...", "", false, "StatisticsMenu");
  append("StatisticsplotCSD", "Angular Standard Deviation", "", false, "StatisticsMenu");
  // Cmd+M is the only shortcut in the Statistics menu.
  append("StatisticsTestforCommonMean", "Test for Common Mean", "Cmd+M", true, "StatisticsMenu");
}

void MainMenuBar::Untitled5() {
  append("HelpMenu", "Help", "", true, "");
  append("quickguide", "Quick Guide", "Cmd+?", false, "HelpMenu");
}

const MainMenuBar::Item* MainMenuBar::findItem(const QString& name, int index) const {
  for (const Item& item : items_) {
    if (item.name.compare(name, Qt::CaseInsensitive) != 0) continue;
    // An item outside an array (index -1) matches any index, and an array member matches only its
    // own index. So find("symbolmenu") with the default -1 finds no member, while find("EditCopy",
    // 5) still finds EditCopy.
    if (item.index >= 0 && item.index != index) continue;
    return &item;
  }
  return nullptr;
}

QAction* MainMenuBar::find(const QString& name, int index) const {
  const Item* item = findItem(name, index);
  return item ? item->action : nullptr;
}

bool MainMenuBar::holdsItems(const QString& name) const {
  // True for Changesymbol, the parent of the nine symbolmenu members.
  for (const Item& item : items_)
    if (item.parent.compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString MainMenuBar::menuTitle(const QString& name) const {
  // Each title's mnemonic is its first letter that no title before it took: Alt and that
  // letter open the menu.
  QString taken;
  // Titles are worked out from the first menu on every call, because each one depends on the
  // letters taken by every menu before it. Trace: File takes f, Edit takes e, Sample takes s and
  // Window takes w. Statistics finds s taken and takes t, giving S&tatistics, and Help takes h.
  for (const Item& item : items_) {
    if (!item.isMenu()) continue;
    QString title = item.caption;
    for (qsizetype i = 0; i < title.size(); ++i) {
      const QChar c = title[i].toLower();
      // Non-letters are skipped; a title whose letters are all taken gets no mnemonic.
      if (!c.isLetter() || taken.contains(c)) continue;
      taken += c;
      title.insert(i, QLatin1Char('&'));
      break;
    }
    if (item.name.compare(name, Qt::CaseInsensitive) == 0) return title;
  }
  return {};
}

// The table's order is relied on: the first item must be a menu, since menu starts null, and a
// submenu's members must directly follow the item that holds them.
void MainMenuBar::populate(QMenuBar* bar) {
  QMenu* menu = nullptr;
  QMenu* submenu = nullptr;
  QString submenuName;
  for (const Item& item : items_) {
    if (item.isMenu()) {
      menu = bar->addMenu(menuTitle(item.name));
      menu->setObjectName(item.name);
      submenu = nullptr;
      // Every window's menus report to the same signal, which carries no window.
      connect(menu, &QMenu::aboutToShow, this, &MainMenuBar::menuAboutToShow);
      continue;
    }
    // Members of the open submenu go into it; the first item with another parent ends it.
    if (submenu && item.parent.compare(submenuName, Qt::CaseInsensitive) == 0) {
      submenu->addAction(item.action);
      continue;
    }
    if (holdsItems(item.name)) {
      // The submenu of this window stands for the shared item: it shows its caption and is
      // open to the user exactly while the shared item is enabled.
      submenu = menu->addMenu(item.caption);
      submenu->setObjectName(item.name);
      submenuName = item.name;
      QAction* shared = item.action;
      QAction* shown = submenu->menuAction();
      auto mirror = [shared, shown] {
        shown->setEnabled(shared->isEnabled());
        shown->setText(shared->text());
        shown->setVisible(shared->isVisible());
      };
      mirror();
      // The connection is made per window with shown as its context, so it ends when that window's
      // submenu is deleted.
      connect(shared, &QAction::changed, shown, mirror);
      continue;
    }
    submenu = nullptr;
    menu->addAction(item.action);
  }
}
