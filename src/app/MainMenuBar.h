#pragma once
// The application's one menu bar: its six menus and every item, built once from the table of
// items. The items are one shared set of QActions, found by their lower-case name (and index
// for the nine members of "symbolmenu"); every window's QMenuBar shows them through its own
// menus, so a caption, check mark or enabled state set once shows in every window.

#include <QAction>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QMenuBar;

enum class MenuItemKind {
  Ordinary,
  Quit,         // the platform's quit command; its own action quits the application
  Preferences,  // the platform's preferences command
  AppMenu,      // shown in the application menu where the platform has one
};

class MainMenuBar : public QObject {
  Q_OBJECT

 public:
  struct Item {
    QString name;
    QString caption;   // "-" makes a separator
    QString shortcut;  // "" or "Cmd+" and one key character
    bool autoEnabled = false;
    MenuItemKind kind = MenuItemKind::Ordinary;
    int index = -1;             // member of an item array: its index
    QString parent;             // "" for the menus of the bar
    QAction* action = nullptr;  // nullptr for the six menus

    bool isMenu() const { return parent.isEmpty(); }
    bool isSeparator() const { return caption == QLatin1String("-"); }
  };

  // The shared bar, built on the first call.
  static MainMenuBar& instance();

  // Every menu and item in display order; a menu's items follow it, a submenu's members
  // follow the item that holds them.
  const std::vector<Item>& items() const { return items_; }
  // The item of that name (case-insensitive) anywhere in the bar; for an item array, the
  // member with that index. nullptr when there is none.
  const Item* findItem(const QString& name, int index = -1) const;
  QAction* find(const QString& name, int index = -1) const;
  // Whether other items hang below this one (the Change Symbol submenu).
  bool holdsItems(const QString& name) const;

  // The title a window's bar shows for the menu of that name: its caption with a keyboard
  // mnemonic ("&File", "S&tatistics").
  QString menuTitle(const QString& name) const;

  // Builds the six menus in a window's bar from the shared actions.
  void populate(QMenuBar* bar);

  // "Cmd+X" as a key sequence: the command key is Ctrl here; empty text gives none.
  static QKeySequence keySequence(const QString& shortcut);

 signals:
  // The user chose an item (from a menu or by its shortcut).
  void commandChosen(const QString& name, int index);
  // A menu of some window is about to open.
  void menuAboutToShow();

 private:
  explicit MainMenuBar(QObject* parent);
  // One builder per menu, File to Help; each appends its menu and the menu's items.
  void Untitled0();
  void Untitled1();
  void Untitled2();
  void Untitled3();
  void Untitled4();
  void Untitled5();
  void append(const char* name, const char* caption, const char* shortcut, bool autoEnabled,
              const char* parent, MenuItemKind kind = MenuItemKind::Ordinary, int index = -1);
  int indexOf(const QString& name) const;

  std::vector<Item> items_;
};
