#include "canvas/EditNumberField.h"

#include <QKeyEvent>

bool EditNumberField::refusesKeyCode(int c) {
  if (c < 20 || (c > 27 && c < 32)) return false;
  if (c >= '0' && c <= '9') return false;
  return c != '-' && c != '.';
}

bool EditNumberField::Event_KeyDown(const QString& key) {
  return refusesKeyCode(key.isEmpty() ? 0 : key.at(0).unicode());
}

bool EditNumberField::isChord(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  return (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier);
}

void EditNumberField::keyPressEvent(QKeyEvent* event) {
  // A chord's text is a control character (Ctrl+V is code 22), which the rule would refuse.
  if (!isChord(*event) && Event_KeyDown(event->text())) {
    // Refused: nothing is typed, and the dialog still sees the key (Escape cancels it).
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}
