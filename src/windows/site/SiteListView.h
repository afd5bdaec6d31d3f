#pragma once
// The site list's view: a flat list of rows with a header, one selected row at a time. Keys
// that reach it while no cell is being edited go to the window first (Tab and Shift+Tab move
// the selection there instead of the focus).

#include <QTreeView>

#include <functional>

class QKeyEvent;

class SiteListView : public QTreeView {
  Q_OBJECT

 public:
  explicit SiteListView(QWidget* parent = nullptr);

  // A key pressed while no cell is being edited; true when the window dealt with it.
  std::function<bool(QKeyEvent* key)> keyDown;

  // The selected row, or -1.
  int selectedRow() const;
  // Selects the row (and makes it current); -1 clears the selection.
  void selectRow(int row);

 protected:
  bool event(QEvent* event) override;
};
