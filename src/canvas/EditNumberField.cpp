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

void EditNumberField::keyPressEvent(QKeyEvent* event) {
  if (Event_KeyDown(event->text())) {
    // Refused: nothing is typed, and the dialog still sees the key (Escape cancels it).
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}
