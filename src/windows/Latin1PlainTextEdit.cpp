#include "windows/Latin1PlainTextEdit.h"

#include "app/ModalRun.h"
#include "windows/Latin1Text.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

Latin1PlainTextEdit::Latin1PlainTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void Latin1PlainTextEdit::keyPressEvent(QKeyEvent* event) {
  // The paste key types nothing of its own: its text comes in through insertFromMimeData.
  if (isReadOnly() || Latin1Text::admits(event->text())) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  event->accept();
}

void Latin1PlainTextEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (isReadOnly() || Latin1Text::admits(event->commitString())) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  event->accept();
}

void Latin1PlainTextEdit::dropEvent(QDropEvent* event) {
  // Judged before the field takes the drop: once taken, a moved text leaves its source.
  const QMimeData* data = event->mimeData();
  if (isReadOnly() || !data || Latin1Text::admits(data->text())) {
    QPlainTextEdit::dropEvent(event);
    return;
  }
  event->ignore();
}

void Latin1PlainTextEdit::contextMenuEvent(QContextMenuEvent* event) {
  if (isReadOnly()) {
    QPlainTextEdit::contextMenuEvent(event);
    return;
  }
  // The field, and this, may go while the menu is up: nothing of them is used after.
  const QPointer<QMenu> menu = createStandardContextMenu(event->pos());
  Modal::runMenu(*menu, event->globalPos());
  delete menu.data();
  event->accept();
}

void Latin1PlainTextEdit::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !source || Latin1Text::admits(source->text()))
    QPlainTextEdit::insertFromMimeData(source);
}
