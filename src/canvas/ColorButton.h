#pragma once
// A colour swatch that opens the colour picker when pressed and raises ColorChanged when the
// user chose a colour. Owners set myColor before showing it and read it in ColorChanged.

#include <QColor>
#include <QWidget>

#include <functional>

class ColorButton : public QWidget {
  Q_OBJECT

 public:
  explicit ColorButton(QWidget* parent = nullptr);

  QColor myColor{0, 0, 0};

  struct Handlers {
    std::function<void()> ColorChanged;
  } on;

  // Fills the box one pixel short of the right and bottom edges and frames it in black.
  virtual void Event_Paint(QPainter& g);
  // Asks for a colour starting at myColor; on a choice takes it, repaints and raises
  // ColorChanged.
  virtual bool Event_MouseDown(int x, int y);

 protected:
  // The desktop's modal colour picker; true with the colour when the user chose one.
  virtual bool chooseColor(const QString& prompt, QColor& color);

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};
