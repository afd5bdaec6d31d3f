#pragma once
// A colour swatch that opens the colour picker when pressed and raises ColorChanged when the
// user chose a colour. Owners set myColor before showing it and read it in ColorChanged.

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class ColorButton : public QWidget {
  Q_OBJECT

 public:
  explicit ColorButton(QWidget* parent = nullptr);

  // What asks the user for a colour: given the colour to start at, the prompt and the button,
  // the colour accepted or none when the user cancelled. Every button asks through the one
  // installed; tests script it.
  using Picker =
      std::function<std::optional<QColor>(const QColor& start, const QString& prompt, QWidget*)>;
  // Installs a picker; an empty one restores the desktop's colour dialog.
  static void setPicker(Picker picker);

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
  // Asks the installed picker (the desktop's modal colour dialog unless another was set);
  // true with the colour when the user chose one.
  virtual bool chooseColor(const QString& prompt, QColor& color);

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};
