#pragma once
// The editor of a site list's level cells: every keystroke goes into the site at once (so
// that the site counts as changed from the first one and a save takes what stands in the
// cell), and Tab and Shift+Tab are offered to the window before the editor moves on.

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

class LevelCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // model: the list's model, which takes every keystroke.
  explicit LevelCellDelegate(QAbstractItemModel* model, QObject* parent = nullptr);

  // Tab (backward false) or Shift+Tab (true) in the editor of the cell at row, column; true
  // when the window dealt with it.
  std::function<bool(int row, int column, bool backward)> cellKeyDown;

  // The editor open now, or nullptr.
  QLineEdit* openEditor() const { return editor_; }
  // Closes the open editor; what it holds is in the site already.
  void closeOpenEditor();

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  QPointer<QAbstractItemModel> model_;
  mutable QPointer<QLineEdit> editor_;
  mutable QPersistentModelIndex index_;
};
