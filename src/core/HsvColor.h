#pragma once
// Colours given by hue, saturation and value, as the means lists choose the default colours of
// their rows.

#include "core/RGBColor.h"

// The colour of hue h (a fraction of a full turn of the colour circle, 0 red, 1/3 green, 2/3
// blue; any real number, only its fraction counts), saturation s and value v (0 to 1, clamped)
// by the standard HSV conversion, each component rounded to the nearest of 0 to 255.
// A hue, saturation or value that is not a number counts as 0.
RGBColor hsvColor(double h, double s, double v);

// The fraction of x: x minus the largest whole number not greater than x (0 for a value that
// is not finite).
double fractionOf(double x);
