#pragma once
// Step lines on the clipboard: a specimen's selected steps as text, one fixed-column step line
// per step (and, for a 2G site, the instrument values that the line has no columns for), and
// the reverse, pasting such lines as new steps of another specimen.
//
// Text here ends its lines with Utilities::eof_all, as all multi-line text in memory does; the
// clipboard itself carries line feeds (toClipboard, fromClipboard).

#include "core/demagStep.h"

#include <memory>
#include <string>
#include <string_view>

class Sample;

namespace StepClipboard {

struct Copied {
  std::string text;     // one line per copied step, each ended by eof_all
  long long count = 0;  // the number of lines
};

// The selected steps (state 2) in step order, the origin step never. After its 84 columns each
// line carries the step's 2G extension with twoG, otherwise the laboratory's text the step kept.
Copied copySelected(const Sample& sample, bool twoG);

// The fourteen 2G values of a step, each after one blank: J and the three moments under
// "-#.###e+", the counts, percentages and signal values as plain number text, the time as held.
std::string twoGExtension(const demagStep& step);

// True when the line carries the marks of a step line: the decimal points of the four
// directions at columns 11, 17, 23 and 29, and the moment's exponent ("E-" or "E+", any case)
// at column 37 or 38, or at column 36 when column 40 is blank (two exponent digits end the
// moment at column 39; a three-digit exponent runs into column 40 and is refused).
bool isStepLine(std::string_view line);

// True when the text holds at least one line end and every line that a line end closes is a
// step line. The piece after the last line end is not looked at.
bool canPaste(std::string_view text);

// A new step from one pasted line, fitted to the receiving specimen: identifier, moment, error
// angle, core direction and standard errors from the line's columns; geographic and
// tilt-corrected directions worked out again from the core direction with the specimen's
// orientation and declination (each rounded to one decimal); the line rebuilt; shown (state 1).
// What the line holds after column 84 is either a 2G step's values (thirteen numbers, then the
// time) or a laboratory's text: with twoG the values give the step's 2G values and time (a
// laboratory's text gives none); otherwise a laboratory's text is kept as the step's text after
// its line (2G values are dropped).
std::shared_ptr<demagStep> pastedStep(const std::string& line, const Sample& into, bool twoG);

// Inserts a step for every line that a line end closes, in order, after the last selected
// measured step (after the last measured step when none is selected), so that the origin step
// stays last. Returns how many were inserted.
long long paste(Sample& into, std::string_view text, bool twoG);

// Line ends as the clipboard carries them ("\n") and back: a text from the clipboard may end
// its lines with LF, CR-LF or CR, and comes back with eof_all.
std::string toClipboard(std::string_view text);
std::string fromClipboard(std::string_view text);

}  // namespace StepClipboard
