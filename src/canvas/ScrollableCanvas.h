#pragma once
// The base of every plot canvas: a virtual drawing area that may be larger than the widget,
// scrolled by up to two linked CanvasScrollBars, zoomed by dragging a rectangle with the zoom
// key held and unzoomed by a double click. It draws only the zoom rectangle; everything else
// is drawn, laid out and answered through the events below.
//
// A point (vx, vy) of the virtual area is drawn at canvas pixel (scLeft + vx, scTop + vy).
//
// Events: a subclass overrides the protected virtual functions named after them; for a plain
// canvas the owner sets the matching handler in `on`. An event nobody handles does nothing and
// yields false. A MouseDown that yields false gets neither the drags nor the release of its
// press.
//
// The canvas opens (Event_Open) when it is first shown, or when its owner calls Event_Open.
// Double clicks are told by the canvas itself from the tick clock (TickClock.h): a release no
// more than doubleClickTime ticks after the previous one and within 5 pixels of it.

#include "plot/ScrollGeometry.h"

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class CanvasScrollBar;
class QPainter;

class ScrollableCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit ScrollableCanvas(QWidget* parent = nullptr);
  ~ScrollableCanvas() override;

  // ---- Fields ----
  QPointer<CanvasScrollBar> hScrollBar;  // set by the owner in its Open handler
  std::int64_t scHeight = 0;
  std::int64_t scLeft = 0;
  std::int64_t scTop = 0;
  std::int64_t scWidth = 0;
  QPointer<CanvasScrollBar> vScrollBar;
  std::int64_t dragStartX = 0;
  std::int64_t dragStartY = 0;
  std::int64_t dragEndX = 0;
  std::int64_t dragEndY = 0;
  std::int64_t lastUpX = 0;
  std::int64_t lastUpY = 0;
  std::int64_t lastUpTicks = 0;
  std::int64_t doubleClickTime = 0;
  double PageScrollFraction = 0;
  QString ZoomKey;  // "Option" (Alt), "Shift" or "Command" (Ctrl)
  bool ZoomOn = false;
  bool AspectFixed = false;
  bool ZoomKeyDown = false;  // kept by the owning window's key polling; never read here
  bool unzoomed = false;
  std::optional<QRectF> ZoomRect;

  // Handlers of a plain canvas's owner.
  struct Handlers {
    std::function<void()> Open;
    std::function<void()> Resized;
    std::function<bool(std::int64_t x, std::int64_t y)> MouseDown;
    std::function<void(std::int64_t x, std::int64_t y)> MouseDrag;
    std::function<bool(std::int64_t x, std::int64_t y)> MyDoubleClick;
    std::function<void(std::int64_t x, std::int64_t y)> MouseUp;
    std::function<void(QPainter& g)> Paint;
    std::function<void(std::int64_t dx, std::int64_t dy)> Scrolled;
  } on;

  // ---- The platform's events; Qt's mouse and paint events come here ----
  virtual void Event_MouseUp(std::int64_t x, std::int64_t y);
  virtual void Event_Paint(QPainter& g);
  virtual void Event_MouseDrag(std::int64_t x, std::int64_t y);
  // The modifiers are those of the press: Alt is Option, Control is Command.
  virtual bool Event_MouseDown(std::int64_t x, std::int64_t y, Qt::KeyboardModifiers keys);
  // Sets the defaults, raises Open, links the bars and brings them into line. Runs once.
  virtual void Event_Open();
  bool isOpen() const { return opened_; }

  // ---- Operations ----
  // Brings both bars into line with the virtual area, passes its size on to the canvases that
  // share a bar, and raises Resized.
  virtual void ResetScrollBars();
  // Moves the view so that the bar of that axis reads value; raises Scrolled.
  virtual void ScrollHorizontalTo(std::int64_t value);
  virtual void ScrollVerticalTo(std::int64_t value);
  virtual void plotPoint();
  // Takes over the virtual size along one axis from another canvas that shares the bar.
  virtual void ResizeFromScrollbar(std::int64_t size, bool isVertical);
  // Grows the virtual height (delta may be negative), then re-lays the bars and repaints.
  virtual void addHeight(std::int64_t delta);

  ScrollGeometry::VirtualArea virtualArea() const { return {scLeft, scTop, scWidth, scHeight}; }

 protected:
  // ---- Events raised to the subclass (or, by default, to the owner's handlers) ----
  virtual void Open();
  virtual void Resized();
  virtual bool MouseDown(std::int64_t x, std::int64_t y);
  virtual void MouseDrag(std::int64_t x, std::int64_t y);
  virtual bool MyDoubleClick(std::int64_t x, std::int64_t y);
  virtual void MouseUp(std::int64_t x, std::int64_t y);
  virtual void Paint(QPainter& g);
  virtual void Scrolled(std::int64_t dx, std::int64_t dy);

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void zoom(std::int64_t x, std::int64_t y);
  void unzoom();
  // Scrolls the canvas image and the controls placed on it.
  void scrollContents(std::int64_t dx, std::int64_t dy);

  bool opened_ = false;
  bool buttonDown_ = false;      // between a delivered press and its release
  bool pressDelivered_ = false;  // the press asked for its drags and release
};
