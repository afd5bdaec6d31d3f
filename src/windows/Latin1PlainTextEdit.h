#pragma once
// A many-line text field whose text goes into a file: it takes only what Latin-1 can hold. A
// character it cannot hold, typed or from an input method, is refused; so is a text that holds
// one, pasted (the paste key, the contextual menu's Paste, the middle click's paste of the
// selection) or dropped. A refusal beeps and leaves the field as it was; a refused drop leaves
// the source its text. A read-only field refuses nothing of its own.

#include <QPlainTextEdit>

class Latin1PlainTextEdit : public QPlainTextEdit {
 public:
  explicit Latin1PlainTextEdit(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Every paste comes in here, the middle click's included.
  void insertFromMimeData(const QMimeData* source) override;
};
