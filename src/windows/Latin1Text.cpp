#include "windows/Latin1Text.h"

#include "app/AppPorts.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace {

// Stands between the keyboard (or an input method) and a field.
class Refuser : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QString typed;
    if (event->type() == QEvent::KeyPress)
      typed = static_cast<QKeyEvent*>(event)->text();
    else if (event->type() == QEvent::InputMethod)
      typed = static_cast<QInputMethodEvent*>(event)->commitString();
    // A field that takes no typing refuses nothing of its own.
    if (Latin1Text::holds(typed) || watched->property("readOnly").toBool())
      return QObject::eventFilter(watched, event);
    thePrompter().beep();
    event->accept();
    return true;
  }
};

}  // namespace

namespace Latin1Text {

bool holds(const QString& text) {
  for (QChar c : text)
    if (c.unicode() > 0xFF) return false;
  return true;
}

void refuseOthersIn(QWidget* field) {
  field->installEventFilter(new Refuser(field));
}

}  // namespace Latin1Text
