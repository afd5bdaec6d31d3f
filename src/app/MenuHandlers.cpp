/*
 * Keys every handler by the lower-cased name, so binding, has() and call() all match without
 * regard to case.
 */
#include "app/MenuHandlers.h"

void MenuHandlers::bind(const QString& name, Handler handler) {
  entries_.insert(name.toLower(), Entry{std::move(handler), {}});
}

void MenuHandlers::bindIndexed(const QString& name, IndexedHandler handler) {
  // An entry holds one kind of handler, so binding either kind replaces the whole entry and drops
  // the other.
  entries_.insert(name.toLower(), Entry{{}, std::move(handler)});
}

bool MenuHandlers::has(const QString& name) const {
  return entries_.contains(name.toLower());
}

std::optional<bool> MenuHandlers::call(const QString& name, int index) const {
  auto it = entries_.constFind(name.toLower());
  if (it == entries_.constEnd()) return std::nullopt;
  // Copy: a handler may close its window and with it this table.
  Entry entry = it.value();
  // An indexed handler wins. The result is also nullopt when the bound function is empty.
  if (entry.indexed) return entry.indexed(index);
  if (entry.plain) return entry.plain();
  return std::nullopt;
}
