#pragma once
// A plain black bar between two panes that the user drags to share the room between them. It
// only reports the pointer: entry, exit, the press and each drag, in its own coordinates; its
// owner decides where the bar goes and moves it.

#include <QWidget>

#include <cstdint>
#include <functional>

class SplitterBar : public QWidget {
  Q_OBJECT

 public:
  explicit SplitterBar(QWidget* parent = nullptr);

  struct Handlers {
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    // True to receive the drags of this press.
    std::function<bool(std::int64_t x, std::int64_t y)> MouseDown;
    std::function<void(std::int64_t x, std::int64_t y)> MouseDrag;
  } on;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool dragging_ = false;
};
