/*
 * Sets up a list view for the step rows and sends its input to the owner's optional callbacks.
 * One-character keys go to keyDown first, and contextual clicks go to constructContextualMenu and
 * then contextualMenuAction. While a key or mouse event is handled, its modifiers are recorded so
 * that modifiersNow reports them rather than the keyboard's live state.
 */
#include "windows/specimen/StepListView.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

// Holds the modifiers of one input event for as long as the view handles it.
class EventModifiers {
 public:
  // Saves the previous flag and modifiers and restores them on destruction. An event handled
  // inside another therefore leaves the outer event's modifiers in force when it ends.
  EventModifiers(bool& inEvent, Qt::KeyboardModifiers& held, Qt::KeyboardModifiers now)
      : inEvent_(inEvent), held_(held), wasIn_(inEvent), was_(held) {
    inEvent_ = true;
    held_ = now;
  }
  ~EventModifiers() {
    inEvent_ = wasIn_;
    held_ = was_;
  }
  EventModifiers(const EventModifiers&) = delete;
  EventModifiers& operator=(const EventModifiers&) = delete;

 private:
  bool& inEvent_;
  Qt::KeyboardModifiers& held_;
  bool wasIn_;
  Qt::KeyboardModifiers was_;
};

}  // namespace

StepListView::StepListView(QWidget* parent) : QListView(parent) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setDragEnabled(false);
  setMovement(QListView::Static);
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
}

Qt::KeyboardModifiers StepListView::modifiersNow() const {
  // Outside an event, the keys held at this moment are taken from the window system.
  return inEvent_ ? eventModifiers_ : QGuiApplication::queryKeyboardModifiers();
}

// Doing nothing keeps QListView from moving the current row to one whose text starts with the
// typed letters.
void StepListView::keyboardSearch(const QString& search) {
  (void)search;
}

void StepListView::keyPressEvent(QKeyEvent* event) {
  EventModifiers held(inEvent_, eventModifiers_, event->modifiers());
  const QString text = event->text();
  // Only keys with one character of text are offered. Keys with empty text, such as arrows, and
  // keys that keyDown declines reach the list's own handling.
  if (text.size() == 1 && keyDown && keyDown(text)) {
    event->accept();
    return;
  }
  QListView::keyPressEvent(event);
}

void StepListView::mousePressEvent(QMouseEvent* event) {
  EventModifiers held(inEvent_, eventModifiers_, event->modifiers());
  QListView::mousePressEvent(event);
}

void StepListView::mouseMoveEvent(QMouseEvent* event) {
  EventModifiers held(inEvent_, eventModifiers_, event->modifiers());
  QListView::mouseMoveEvent(event);
}

void StepListView::mouseReleaseEvent(QMouseEvent* event) {
  EventModifiers held(inEvent_, eventModifiers_, event->modifiers());
  QListView::mouseReleaseEvent(event);
}

void StepListView::contextMenuEvent(QContextMenuEvent* event) {
  // Without a builder, or when the builder answers false, no menu is shown.
  if (!constructContextualMenu) return;
  QMenu menu(this);
  if (!constructContextualMenu(menu, event->pos().x(), event->pos().y())) return;
  QAction* chosen = menu.exec(event->globalPos());
  if (chosen && contextualMenuAction) contextualMenuAction(chosen);
}
