#pragma once
// A framed panel that tells double clicks itself: a release no more than DoubleClickTime ticks
// after the recorded release and within 5 pixels of it raises DoubleClick. A release that
// raised DoubleClick is not recorded, so the first click of the pair stays the reference.

#include <QFrame>

#include <cstdint>
#include <functional>

class DoubleClickPlacard : public QFrame {
  Q_OBJECT

 public:
  explicit DoubleClickPlacard(QWidget* parent = nullptr);

  std::int64_t lastUpX = 0;
  std::int64_t lastUpY = 0;
  std::int64_t DragStartX = 0;
  std::int64_t DragStartY = 0;
  std::int64_t lastUpTicks = 0;
  std::int64_t DoubleClickTime = 0;

  struct Handlers {
    std::function<bool(std::int64_t x, std::int64_t y)> DoubleClick;  // result ignored
    std::function<void(std::int64_t x, std::int64_t y)> MouseUp;
    std::function<void(std::int64_t x, std::int64_t y)> MouseDown;
  } on;

  // Reads the system double-click interval; runs when the placard is made.
  virtual void Event_Open();
  // Always asks for the release.
  virtual bool Event_MouseDown(std::int64_t x, std::int64_t y);
  virtual void Event_MouseUp(std::int64_t x, std::int64_t y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
