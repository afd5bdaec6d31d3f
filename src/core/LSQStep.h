#pragma once
// One least-squares fit of one specimen: a line, a plane or a great circle fitted to chosen
// demagnetisation steps, with its direction (for planes and circles, the pole) in geographic
// and tilt-corrected coordinates, its maximum angular deviation, the steps used, the arc its
// steps cover on the great circle, and the fixed-column line that stands for it in a site's
// fit file (.LSQ).
//
// A plain record: every number starts at 0 and every text empty. `text` follows the fields
// only through rebuildText, copy or fromLine, so a line read from a file keeps its spacing
// until the fit is rebuilt.

#include "core/LazyText.h"
#include "core/myVector.h"

#include <string>
#include <string_view>
#include <vector>

class Prompter;
class Sample;

class LSQStep {
 public:
  // The steps a fit used, kept until their step code is first read.
  struct StepCodeValues {
    std::vector<long long> steps;  // ascending step indices
    long long ownLetter = 0;       // a step whose letter follows the code on its own; 0: none
    // The step code of the steps (see Sample::stepCode), then the own step's letter.
    std::string text() const;
  };

  // The values of the .LSQ line, kept until the line is first read.
  struct LineValues {
    std::string sample, FitType, FitID;
    LazyText<StepCodeValues> Steps;
    double geoDec, geoInc, strDec, strInc, MAD;
    long long numSteps;
    double geoPhiStart, geoPhiEnd, strPhiStart, strPhiEnd;
    // The .LSQ line of these values (see rebuildText).
    std::string text() const;
  };

  double geoDec = 0.0;  // degrees; a line's direction, a plane's or circle's pole
  double geoInc = 0.0;  // degrees, positive down
  double strDec = 0.0;  // tilt-corrected
  double errs = 0.0;    // carried and copied; not in the line
  long long On = 0;     // 0 hidden, 1 shown, 2 selected
  double strInc = 0.0;
  std::string sample;   // specimen name
  std::string FitType;  // "L" line, "P" plane, "C" great circle, "D" direction on a circle
  std::string FitID;    // three characters, blanks when unnamed
  LazyText<StepCodeValues> Steps;  // step letter code of the steps used
  double MAD = 0.0;                // maximum angular deviation, degrees
  LazyText<LineValues> text;       // the .LSQ line
  long long numSteps = 0;          // points used by the fit
  // Arc of a plane or circle fit on its great circle, degrees; 0 when not set.
  double geoPhiStart = 0.0;
  double geoPhiEnd = 0.0;
  double strPhiStart = 0.0;
  double strPhiEnd = 0.0;
  double stratLevel = 0.0;  // not in the line
  long long symbol = 0;     // plot symbol 0..7; not in the line

  // Sets the four arc limits from the specimen whose selected steps (On = 2) are the fit's
  // steps, the origin step (the last) aside. False, and nothing changes, for a line or "D"
  // record, or when no selected step has a direction.
  bool philimits(const Sample& specimen);

  // Great-circle angle (radians, -pi to pi) of a point of the pole's circle; the same as
  // Utilities::g2phi, which it calls.
  double g2phi(const myVector& point, const myVector& pole) const;

  // Takes every field of the source, the line included.
  void copy(const LSQStep& source);

  // Sets `text` to the .LSQ line of the fields' present values: 60 characters, or 88 with the
  // four arc columns when both geographic limits are non-zero. The line is formatted when it
  // is first read.
  void rebuildText();

  // Puts the four arc columns behind the first 60 characters of `text` (padded or cut to
  // 60), whatever the limits hold: how a line read without arc columns takes limits
  // recovered afterwards.
  void appendArcColumns();

  // A fit from one line of a .LSQ file, by the columns the fit file is read back with. The
  // name is its 14 columns, blanks kept; `On` is 1; the arc limits are read only for a "P" or "C"
  // line of at least 72 characters; stratLevel and symbol stay 0 (they are not in the line).
  static LSQStep fromLine(std::string_view line);

  // Virtual geomagnetic pole (declination = pole longitude, inclination = pole latitude) of
  // a direction seen at a site; all degrees.
  myVector VGP(double siteLatitude, double siteLongitude, double declination,
               double inclination) const;
  myVector geoVGP(double siteLatitude, double siteLongitude) const;
  myVector strVGP(double siteLatitude, double siteLongitude) const;

  // Turns the fit into its antipode in both frames and rebuilds its line. With ask set, a
  // line fit ("L") is reversed only when the user confirms through the caller's prompter,
  // since its polarity comes from the data; nothing else is asked.
  void Reverse(bool ask, Prompter& prompter);
};
