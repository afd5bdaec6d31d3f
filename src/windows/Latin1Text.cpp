#include "windows/Latin1Text.h"

#include "app/AppPorts.h"
#include "app/ModalRun.h"
#include "windows/Latin1Validator.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QObject>
#include <QPointer>

namespace {

// Paste judged as typing is.
void pasteInto(QLineEdit* field) {
  if (Latin1Text::admits(QGuiApplication::clipboard()->text())) field->paste();
}

// The Paste item of a one-line field's standard menu, by its caption, translated as the field
// translates it.
QAction* pasteItemOf(const QMenu& menu) {
  const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* item : menu.actions())
    if (item->text().section(QLatin1Char('\t'), 0, 0) == caption) return item;
  return nullptr;
}

// The field's own contextual menu, its Paste judged.
QMenu* contextMenuOf(QLineEdit* field) {
  QMenu* menu = field->createStandardContextMenu();
  if (QAction* paste = pasteItemOf(*menu)) {
    QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
    QObject::connect(paste, &QAction::triggered, field, [field] { pasteInto(field); });
  }
  return menu;
}

// The validator judges whatever the field takes, but only what it takes: a field of a few
// characters cuts a text to its room first. Text that comes in whole from the keyboard, an
// input method, the clipboard or a drop is judged whole here, before the field sees it, and
// a refused drop is left to its source.
class Refuser : public QObject {
 public:
  explicit Refuser(QLineEdit* field) : QObject(field), field_(field) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the events that bring text in are looked at: the field's own destruction still sends
    // others (its hiding) when it is no longer a line edit.
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::InputMethod && type != QEvent::Drop &&
        type != QEvent::ContextMenu)
      return QObject::eventFilter(watched, event);
    // A field that takes no typing refuses nothing of its own.
    if (field_->isReadOnly()) return QObject::eventFilter(watched, event);
    switch (type) {
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text =
            key->matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text() : key->text();
        if (Latin1Text::admits(text)) break;
        event->accept();
        return true;
      }
      case QEvent::InputMethod:
        if (Latin1Text::admits(static_cast<QInputMethodEvent*>(event)->commitString())) break;
        event->accept();
        return true;
      case QEvent::Drop: {
        const QMimeData* data = static_cast<QDropEvent*>(event)->mimeData();
        if (!data || Latin1Text::admits(data->text())) break;
        event->ignore();  // the source keeps what was dragged
        return true;
      }
      case QEvent::ContextMenu: {
        auto* request = static_cast<QContextMenuEvent*>(event);
        const QPointer<QMenu> menu = contextMenuOf(field_);
        // The field, and this, may go while the menu is up: nothing of them is used after.
        Modal::runMenu(*menu, request->globalPos());
        delete menu.data();
        request->accept();
        return true;
      }
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QLineEdit* field_;
};

}  // namespace

namespace Latin1Text {

bool holds(const QString& text) {
  for (QChar c : text)
    if (c.unicode() > 0xFF) return false;
  return true;
}

bool admits(const QString& text) {
  if (holds(text)) return true;
  thePrompter().beep();
  return false;
}

void refuseOthersIn(QLineEdit* field) {
  new Latin1Validator(field);
  field->installEventFilter(new Refuser(field));
}

}  // namespace Latin1Text
