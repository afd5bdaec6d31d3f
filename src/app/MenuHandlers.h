#pragma once
// The menu handlers that one owner (the application or one window) binds by item name. Names
// match without regard to letter case: a handler bound as "editcut" answers the item EditCut.
// A handler returns true when it has handled the command and false to pass it on.

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

class MenuHandlers {
 public:
  using Handler = std::function<bool()>;
  // For the members of an item array (symbolmenu): the index of the chosen member.
  using IndexedHandler = std::function<bool(int)>;

  // Binds the handler under the name; an owner binds a name once, a second binding replaces
  // the first.
  void bind(const QString& name, Handler handler);
  void bindIndexed(const QString& name, IndexedHandler handler);

  bool has(const QString& name) const;
  // Calls the handler bound under the name (with the index when it takes one); nothing when
  // no handler is bound.
  std::optional<bool> call(const QString& name, int index = -1) const;

 private:
  struct Entry {
    Handler plain;
    IndexedHandler indexed;
  };
  QHash<QString, Entry> entries_;
};
