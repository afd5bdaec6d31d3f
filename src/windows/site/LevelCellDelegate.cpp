/*
 * Edits a site list's level cells with a line editor. Each user edit is written straight into the
 * model, and the open editor and its cell are remembered. Tab and Shift+Tab in that editor go to
 * cellKeyDown before the default move to the next cell. setEditorData skips a reload whose text
 * the editor already shows, so the model echoing a keystroke leaves the caret where it is.
 */
#include "windows/site/LevelCellDelegate.h"

#include "windows/Latin1Text.h"

#include <QKeyEvent>
#include <QLineEdit>

LevelCellDelegate::LevelCellDelegate(QAbstractItemModel* model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

void LevelCellDelegate::closeOpenEditor() {
  if (!editor_) return;
  // editor_ is cleared before the signal, so openEditor already returns nullptr while the view
  // closes the editor. NoHint neither commits nor moves on, because the text is already in the
  // model.
  QLineEdit* editor = editor_;
  editor_ = nullptr;
  emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

QWidget* LevelCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  QWidget* widget = QStyledItemDelegate::createEditor(parent, option, index);
  auto* line = qobject_cast<QLineEdit*>(widget);
  // Editors that are not line edits are returned untracked and get no write-through.
  if (!line) return widget;
  editor_ = line;
  Latin1Text::refuseOthersIn(line);  // the level goes into the .SAM
  index_ = index;
  // A persistent index and a guarded model pointer are captured, so the lambda follows row moves
  // and does nothing once the model is gone. The editor is the context, so the connection ends
  // with it.
  const QPersistentModelIndex cell = index;
  const QPointer<QAbstractItemModel> model = model_;
  connect(line, &QLineEdit::textEdited, line, [model, cell](const QString& text) {
    if (model && cell.isValid()) model->setData(cell, text);
  });
  return widget;
}

void LevelCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // The cell's own keystrokes come back as changes of the cell: the editor already shows them,
  // and setting them again would move its insertion point to the end.
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (line && line->text() == index.data(Qt::EditRole).toString()) return;
  QStyledItemDelegate::setEditorData(editor, index);
}

bool LevelCellDelegate::eventFilter(QObject* object, QEvent* event) {
  // Only the tracked editor's keys are checked, and only while its cell is valid and a handler is
  // set. A true from the handler swallows the key.
  if (event->type() == QEvent::KeyPress && object == editor_ && index_.isValid() && cellKeyDown) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift held, so both forms count as
    // backward.
    const bool backTab = key->key() == Qt::Key_Backtab ||
                         (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if ((tab || backTab) && cellKeyDown(index_.row(), index_.column(), backTab)) return true;
  }
  return QStyledItemDelegate::eventFilter(object, event);
}
