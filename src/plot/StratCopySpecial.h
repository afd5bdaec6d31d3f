#pragma once
// The arithmetic of copying the stratigraphic panes at a chosen resolution, vertical scale and
// width: the check the dialog runs on every change of its fields, the scale it proposes, and
// the size of the picture made after OK. Field texts are read as the number they begin with
// (0 when they do not begin with one).

#include <string>
#include <string_view>

namespace StratCopySpecial {

// What the dialog shows after a change: its two-line height text and whether OK is enabled.
struct Check {
  bool okEnabled = false;
  std::string HeightText;
};

// The level axis of totalSection units at U units per centimetre and the DPI typed (a real,
// not truncated) comes out at least 20 pixels tall, or the text says it is really tiny and OK
// stays disabled (so also for a scale or resolution that is not positive); otherwise OK needs
// a positive, finite width. A field reading as infinity
// counts as out of range. The height text's two lines are joined by a carriage return.
Check heightCheck(std::string_view dpiText, std::string_view unitsText, std::string_view widthText,
                  double totalSection);

// The extent of a pane's level axis, y_Max - y_Min; 0 for a pane that shows no fit, whose
// range is left empty (minimum above maximum).
double levelExtent(double y_Min, double y_Max);

// The scale that makes a picture at 72 dots per inch as tall as the pane on screen:
// totalSection * 72 / (frame height in pixels * 2.54), as default number text.
std::string proposedUnits(double totalSection, double frameHeightPixels);

// The size of the picture, in whole pixels held as reals (they may exceed any integer type
// before the refusal below has looked at them).
struct Picture {
  double dpi = 0;          // the typed DPI truncated toward zero
  double frameHeight = 0;  // D: the plot frame's height
  double width = 0;        // W
  double height = 0;       // H
};

// The resolution a copy is made at: the DPI text truncated toward zero.
double copyDpi(std::string_view dpiText);

// The size of the label font at a resolution, points (12 at 72 dots per inch), single
// precision as the drawing holds it.
float fontSize(double dpi);

// The picture for the fields and totalSection, with `ascent` and `descent` the pixel ascent and
// descent of the label font at fontSize(dpi): D = T / U * dpi / 2.54, H = A + D + 5 and the
// room a pane keeps under its frame for its labels and captions (2A + 19 * dpi / 72, or more
// where the coordinates line's descent needs it), and W = Wcm * dpi / 2.54, each truncated
// toward zero.
Picture pictureSize(std::string_view dpiText, std::string_view unitsText,
                    std::string_view widthText, double totalSection, double ascent, double descent);

// The limit on a picture's pixels; a larger one would take gigabytes to make.
inline constexpr double kMaxPixels = 1e8;

// The message refusing a picture with a side under one pixel or more than kMaxPixels pixels
// ("Cannot make a picture of " W " x " H " pixels", the sign of multiplication in Latin-1);
// empty when the picture can be made.
std::string pictureRefusal(const Picture& picture);
// That message for the picture's size, also for a picture that could not be made for want of
// memory.
std::string cannotMakeText(const Picture& picture);

}  // namespace StratCopySpecial
