#pragma once
// The step list's view: several rows selectable at once, one column, no header. Typed keys go
// to the window first; the list never searches its rows by typed letters, since letters select
// steps through the window. A contextual click asks the window for the menu and hands it the
// chosen item.

#include <QListView>

#include <functional>

class QMenu;

class StepListView : public QListView {
  Q_OBJECT

 public:
  explicit StepListView(QWidget* parent = nullptr);

  // A key typed as one character; true when the window consumed it.
  std::function<bool(const QString& key)> keyDown;
  // Fills the contextual menu of a click at (x, y) of the viewport; true to show it.
  std::function<bool(QMenu& menu, int x, int y)> constructContextualMenu;
  // The item chosen in that menu.
  std::function<bool(QAction* item)> contextualMenuAction;

  // The modifier keys held now: those of the mouse or key event being handled, else the
  // keyboard's.
  Qt::KeyboardModifiers modifiersNow() const;

  void keyboardSearch(const QString& search) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The modifiers of the input event being handled, while one is.
  bool inEvent_ = false;
  Qt::KeyboardModifiers eventModifiers_;
};
