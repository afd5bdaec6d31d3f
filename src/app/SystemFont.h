#pragma once
// The system font at the size 12 of the layouts, in points or in pixels. A layout drawn for a
// screen where a point is a pixel keeps its text in pixels, so that every caption fits the box
// it was drawn in on any screen; elsewhere the text follows the desktop's points.

#include <QFont>
#include <QRect>

enum class FontUnit { Points, Pixels };

// The desktop's default sans font at 12 in the unit.
QFont systemFont12(FontUnit unit);

// Names the control, places it and gives it the system font at 12 in the unit.
template <typename W>
W* placeControl(W* control, const char* name, const QRect& place, FontUnit unit) {
  control->setObjectName(name);
  control->setGeometry(place);
  control->setFont(systemFont12(unit));
  return control;
}
