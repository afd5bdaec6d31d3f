#pragma once
// The reversal test of a site's fits: are the normal and the reversed directions antipodal?
// The selected fits, and the plane points of a combined mean, are split into a group about a
// reference mean (group 1) and a group about its antipode (group R); in geographic and then
// in tilt-corrected coordinates the two groups are tested for a common distribution (F test
// of their precisions) and a common mean (analytic or simulated critical angle, McFadden and
// McElhinny 1990, 95% level), graded A, B, C or Indeterminate, and reported as styled runs.
//
// One object serves one run: it holds the reference mean and, after each pass, that pass's
// results, which the report reads. The test shows nothing itself: what it has to tell the
// user goes into its messages, for its window to show; the simulation draws from the random
// source it is given. Everything runs to its end synchronously.

#include "core/CoordinateFrame.h"
#include "core/meanDirection.h"

#include <functional>
#include <string>
#include <vector>

class FitList;
class RandomSource;
class ReversalReport;
class myVector;

class ReversalTest {
 public:
  // The rows of the fit plot's planes pop-up, which choose the reference mean.
  enum PlanesRow { PlotPoles = 0, LowerPlanes = 1, UpperPlanes = 2, WholePlane = 3, PlotArc = 4 };

  // The reference mean of the run, formed once; its plane points join both passes.
  meanDirection MyMean;

  // Which reference mean was formed: a Fisher mean folded into one hemisphere, or a combined
  // mean of lines and planes, or of lines and arcs. At most one is set in a run.
  bool lines = false;
  bool planes = false;
  bool arc = false;

  // Results of the latest pass. Counts: every line and every plane point counts one; numplN
  // and numplR count one half per plane point.
  double N1 = 0.0, NR = 0.0;
  double numplN = 0.0, numplR = 0.0;
  // Sums of the unit vectors of group 1 and group R (north, east, down), and their lengths.
  double xx1 = 0.0, yy1 = 0.0, zz1 = 0.0;
  double xxr = 0.0, yyr = 0.0, zzr = 0.0;
  double R1 = 0.0, r2 = 0.0;
  // Precisions; 999 for a group of one direction, without scatter or with a resultant above
  // its count.
  double k1 = 0.0, k2 = 0.0;
  // Watson's common-mean statistic V_w of the two groups.
  double Vw = 0.0;
  // Observed angle between group 1's mean and the antipode of group R's mean, degrees; 0 where
  // the means coincide to within rounding (such an angle passes).
  double go = 0.0;
  // Critical angle at 95%, degrees; -100 when no test ran in the pass, -1 when the
  // simulation gives none.
  double gc = 0.0;
  // Critical cosine, the common-mean confidence level (percent, 0 to 100; NaN where it cannot
  // be computed: groups without spread whose means coincide) and the common-distribution
  // probability. A pass that runs no branch assigning them leaves the earlier values.
  double cosgc = 0.0;
  double prob1 = 0.0;
  double prob2 = 0.0;

  // What the test had to tell the user, word for word, in the order it came up: each step
  // appends; a whole run (reversetest) starts with none.
  std::vector<std::string> messages;
  // Called with every message as it is appended, so that a window can show it over the report
  // as far as it has got.
  void setMessageListener(std::function<void(const std::string&)> listener) {
    messageListener_ = std::move(listener);
  }

  // The whole test on the selected fits of a list. The planes row chooses the reference mean:
  // the folded Fisher mean of the fits ("Plot Poles"), or the combined mean of lines and
  // planes (the three plane rows) or of lines and arcs ("Plot Arc"). Then come the geographic
  // and the tilt-corrected pass, each with its underlined heading, which names the site by the
  // list's title less its first ".LSQ", and its report. Run texts are UTF-8, and so is the
  // title. Returns false, with its message and with nothing written, when no reference mean
  // could be formed; true after a complete run.
  bool reversetest(const FitList& list, int planesRow, const std::string& listTitle,
                   ReversalReport& report, RandomSource& random);

  // One pass: splits the selected line fits and the reference mean's plane points, in the
  // chosen frame, into the two groups about the reference direction (a unit vector) and runs
  // the pass's tests into the results above, with their messages.
  void reversalmeans(const myVector& reference, const FitList& list, CoordinateFrame frame,
                     RandomSource& random);

  // Appends one pass's report from the latest pass's results.
  void drawtext(ReversalReport& report);

  // Turns the sums and counts of a pass into its statistics and runs its test: everything of
  // a pass after the directions have been added.
  void testGroups(RandomSource& random);

  // Adds one unit vector to the group on its side of the reference: group 1 when the dot
  // product is above 0, group R otherwise (perpendicular and NaN included).
  void addDirection(const myVector& reference, const myVector& direction, bool planePoint);
  // Clears the sums and counts of a pass.
  void clearSums();

 private:
  void tell(const std::string& message);
  // The combined mean of lines with planes, or with arcs, folded into one hemisphere.
  bool combinedMean(const FitList& list, bool arcs);
  void simulate(RandomSource& random);
  // The analytic test, for groups of five or more and for one direction against a small
  // group; c is the cosine of the observed angle.
  void analytic(double c);

  std::function<void(const std::string&)> messageListener_;
};

// The site title of the report's headings: the fit list's title with its first ".LSQ",
// matched without regard to letter case, removed.
std::string titleWithoutLSQ(const std::string& listTitle);
