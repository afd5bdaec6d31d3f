#pragma once
// The label and symbol sizes of an equal-area plot window's canvas: the preferences hold one
// set for the screen, one for copies and one for printing. The canvas shows the screen set;
// a copy or a printed page takes its own set for the picture only.

class EQCanvas;
class VellPrefs;

namespace EQPlotSizes {

enum class Use { Screen, Copy, Print };

// Gives the canvas the label mode, label size and symbol size that the preferences set for
// the use. Nothing is repainted.
void use(EQCanvas& canvas, const VellPrefs& prefs, Use use);

// Puts the canvas's picture at the copy sizes on the clipboard, then gives the canvas the
// screen sizes back; the screen never shows the copy sizes, so nothing is repainted.
void copyPicture(EQCanvas& canvas, const VellPrefs& prefs);

}  // namespace EQPlotSizes
