#pragma once
// A plotted step or fit as a small control of its own, placed by its owner over the plot at
// the point's position, so that the desktop's per-control pointer tracking does the hit
// testing. It draws itself by its state, shape and colours, highlights while the pointer is
// over it, and tells its owner of entry and exit. Presses reach the owner as the control's own
// mouse events (a window derives its point class and handles them).
//
// SelectState: 0 not drawn, 1 normal, 2 selected, 3 normal and highlighted, 4 selected and
// highlighted. shape: 0 filled square, 1 filled circle, 2 open square; others draw nothing.

#include <QColor>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class QPainter;

class PlotPoint : public QWidget {
  Q_OBJECT

 public:
  explicit PlotPoint(QWidget* parent = nullptr);

  std::int64_t SelectState = 0;
  QColor ColorVisible{0, 0, 0};
  QColor ColorSelected{0, 0, 0};
  QColor ColorHilite{0, 0, 0};
  QString SumText;  // one line about the plotted item, shown while the pointer is over it
  std::int64_t shape = 0;

  // Handlers of the owner; a subclass may override the events instead.
  struct Handlers {
    std::function<void()> Open;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
  } on;

  // ---- The platform's events ----
  virtual void Event_MouseExit();
  virtual void Event_MouseEnter();
  virtual void Event_Paint(QPainter& g);
  // Sets the shape to 0 and raises Open. The owner calls it once, right after creating the
  // point and setting its handlers, as a new control opens; later calls do nothing.
  virtual void Event_Open();

  // ---- Operations ----
  virtual void DrawPoint(QPainter& g);
  // 1 becomes 3 and 2 becomes 4, then a repaint; only while the control is visible.
  virtual void HilitePoint();
  // 3 becomes 1 and 4 becomes 2, then a repaint; only while the control is visible.
  virtual void DehilitePoint();
  // Nothing is repainted.
  virtual void SetColors(const QColor& hilite, const QColor& selected, const QColor& visible);

  // Visible in the sense of the control's own flag, whatever its window shows.
  bool visibleFlag() const { return !isHidden(); }

 protected:
  virtual void Open();
  virtual void MouseEnter();
  virtual void MouseExit();

  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool opened_ = false;
};
