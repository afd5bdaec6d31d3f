#include "dialogs/TabTextField.h"

#include "windows/Latin1Text.h"

#include <QEvent>
#include <QKeyEvent>

TabTextField::TabTextField(QWidget* parent) : QLineEdit(parent) {
  Latin1Text::refuseOthersIn(this);  // what is typed is sought in file text
}

// The focus chain sees Tab before the key handlers do, so it is taken here.
bool TabTextField::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Tab && mods == Qt::NoModifier && !isReadOnly()) {
      insert(QStringLiteral("\t"));
      key->accept();
      return true;
    }
  }
  return QLineEdit::event(event);
}
