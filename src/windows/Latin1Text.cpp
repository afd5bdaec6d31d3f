#include "windows/Latin1Text.h"

#include "app/AppPorts.h"
#include "app/ModalRun.h"

#include <QAbstractScrollArea>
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
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

namespace {

// Text that Latin-1 cannot hold does not go into the field: a beep instead.
bool admits(const QString& text) {
  if (Latin1Text::holds(text)) return true;
  thePrompter().beep();
  return false;
}

// Paste judged as typing is.
void pasteInto(QWidget* field) {
  if (admits(QGuiApplication::clipboard()->text()))
    QMetaObject::invokeMethod(field, "paste", Qt::DirectConnection);
}

// The Paste item of a field's standard menu: named so by the many-line fields; a one-line
// field's goes by its caption alone, translated as the field translates it.
QAction* pasteItemOf(const QMenu& menu) {
  if (auto* paste = menu.findChild<QAction*>(QStringLiteral("edit-paste"))) return paste;
  const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* item : menu.actions())
    if (item->text().section(QLatin1Char('\t'), 0, 0) == caption) return item;
  return nullptr;
}

// The field's own contextual menu, its Paste judged; none for a field of another kind.
QMenu* contextMenuOf(QWidget* field, const QPoint& position) {
  QMenu* menu = nullptr;
  if (auto* line = qobject_cast<QLineEdit*>(field))
    menu = line->createStandardContextMenu();
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
    menu = plain->createStandardContextMenu(position);
  else if (auto* rich = qobject_cast<QTextEdit*>(field))
    menu = rich->createStandardContextMenu(position);
  if (!menu) return nullptr;
  if (QAction* paste = pasteItemOf(*menu)) {
    QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
    QObject::connect(paste, &QAction::triggered, field, [field] { pasteInto(field); });
  }
  return menu;
}

// Stands between a field and whatever puts text into it: the keyboard (or an input method),
// the paste key, a drop and the contextual menu's Paste. A scrolling field gets its drops and
// menu requests through its viewport, so it watches that too.
class Refuser : public QObject {
 public:
  explicit Refuser(QWidget* field) : QObject(field), field_(field) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A field that takes no typing refuses nothing of its own.
    if (field_->property("readOnly").toBool()) return QObject::eventFilter(watched, event);
    switch (event->type()) {
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text =
            key->matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text() : key->text();
        if (admits(text)) break;
        event->accept();
        return true;
      }
      case QEvent::InputMethod:
        if (admits(static_cast<QInputMethodEvent*>(event)->commitString())) break;
        event->accept();
        return true;
      case QEvent::Drop: {
        const QMimeData* data = static_cast<QDropEvent*>(event)->mimeData();
        if (!data || admits(data->text())) break;
        event->ignore();  // the source keeps what was dragged
        return true;
      }
      case QEvent::ContextMenu: {
        auto* request = static_cast<QContextMenuEvent*>(event);
        const QPointer<QMenu> menu = contextMenuOf(field_, request->pos());
        if (!menu) break;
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
  QWidget* field_;
};

}  // namespace

namespace Latin1Text {

bool holds(const QString& text) {
  for (QChar c : text)
    if (c.unicode() > 0xFF) return false;
  return true;
}

void refuseOthersIn(QWidget* field) {
  auto* refuser = new Refuser(field);
  field->installEventFilter(refuser);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(field))
    area->viewport()->installEventFilter(refuser);
}

}  // namespace Latin1Text
