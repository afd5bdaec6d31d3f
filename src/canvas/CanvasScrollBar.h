#pragma once
// A scroll bar that scrolls any number of ScrollableCanvases together along one axis, and
// hands a new virtual size of one of them (a zoom) on to the others so that they stay aligned.
// The bar does not own its canvases; a canvas that is gone is passed over.
//
// The user's moves (and any setValue by others) scroll every linked canvas and then emit
// ValueChanged. A canvas's ResetScrollBars sets the range and value without that.

#include <QList>
#include <QPointer>
#include <QScrollBar>

#include <cstdint>

class ScrollableCanvas;

class CanvasScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit CanvasScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  QList<QPointer<ScrollableCanvas>> mCanvas;  // in link order; a canvas linked twice is twice
  bool mIsVertival = false;                   // scrolls vertically; written by every LinkTo

  // Appends the canvas and sets the axis.
  virtual void LinkTo(bool isVertical, ScrollableCanvas* canvas);
  // Removes the first entry that is this canvas; nothing when it is not linked.
  virtual void Unlink(ScrollableCanvas* canvas);
  // Tells every other linked canvas the new virtual size along the bar's axis.
  virtual void PassOnRescale(std::int64_t size, ScrollableCanvas* source);

  // Sets maximum, page step and value as a canvas lays out, without scrolling anything.
  void setFromCanvas(std::int64_t maximum, std::int64_t pageStep, std::int64_t value);

 signals:
  void ValueChanged();

 protected:
  virtual void Event_ValueChanged();

 private:
  bool settingUp_ = false;
};
