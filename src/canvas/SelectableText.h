#pragma once
// A label that the user selects and deselects by pressing it; the rectangle behind it shows
// the selection by its fill. The means list attaches each row's rectangle before the row can
// be pressed.

#include <QColor>
#include <QLabel>
#include <QPointer>

#include <functional>

class SelectableText : public QLabel {
  Q_OBJECT

 public:
  explicit SelectableText(QWidget* parent = nullptr);

  bool selected = false;
  QPointer<QWidget> myRect;  // filled with FGColor when selected, BGColor when not
  QColor FGColor;
  QColor BGColor;

  struct Handlers {
    std::function<void()> Changed;
  } on;

  // The highlight colour of the system and white; runs when the label is made.
  virtual void Event_Open();
  // Toggles the selection, refills the rectangle and raises Changed. Wants no release.
  virtual bool Event_MouseDown(int x, int y);
  void attachRect(QWidget* rect);

  // Sets the fill colour of a rectangle control.
  static void setFill(QWidget* rect, const QColor& color);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};
