/*
 * Copies the application font and changes only its size, keeping family and style.
 */
#include "app/SystemFont.h"

#include <QApplication>

QFont systemFont12(FontUnit unit) {
  QFont font = QApplication::font();
  if (unit == FontUnit::Pixels)
    font.setPixelSize(12);
  else
    font.setPointSize(12);
  return font;
}
