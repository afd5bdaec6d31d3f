#pragma once
// What the stratigraphic window plots: the fits of a fit list ordered by stratigraphic level
// (or by their place in the list when every level is the same), the reference mean of the
// selected fits, and for one pane the chosen quantity of every fit against its level, with the
// pane's title, horizontal limits, bar mode and coordinate line. The fits of the list are
// never changed.

#include "core/FitList.h"
#include "core/IntArray.h"
#include "core/meanDirection.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace StratPanes {

// The quantity of a pane: the items of its pop-up, by index.
enum class View {
  Declination = 0,
  Inclination = 1,
  MAD = 2,
  VGPLatitude = 3,
  VGPLongitude = 4,
  AngleFromMean = 5,
  AngleAsBar = 6,
};

// The coordinates of all panes (the window turns a choice of "Core" back to geographic).
enum class Coordinates { Geographic = 0, TiltCorrected = 1 };

// How plane and great-circle fits are placed: the items of "Plot planes poles" and
// "Plot Best Points on Arc".
enum class PlanePlacement { Poles = 0, BestPointOnArc = 1 };

// The mark of a missing latitude, longitude or pole value.
inline constexpr double kMissing = -999.0;

inline constexpr const char* kNoStratMessage =
    "No difference in strat levels, so plotting by position in LSQfile";

// The order of the fits: y_sort_index names fits 1 .. n in ascending level, every fit counted
// whatever its state (equal levels in the order the sort leaves them). noStrat: the lowest and
// the highest level are equal, and the order is the list's own, 1 .. n. An empty list has an
// empty order and noStrat false.
struct FitOrder {
  IntArray y_sort_index;
  bool noStrat = false;
};
FitOrder orderByLevel(const FitList& list);

// The reference mean: the combined mean of the selected fits, lines and planes with their
// arcs, folded into one hemisphere. With no fit taking part (nUsed 0) a new, empty mean:
// direction 0, 0 and nUsed 0, from which the angle views measure nothing.
meanDirection referenceMean(const FitList& list);

// The window's title for the list's fit file: its folder's name, ":", the file's name and
// " Strat Plot" ("Cores:SITE1.LSQ Strat Plot").
std::string windowTitle(const std::filesystem::path& lsqFile);

// What one pane receives; arrays indexed by fit from 1, element 0 no fit (state 0).
struct PaneData {
  View view = View::Declination;
  std::vector<double> xd_Data{0.0};     // the plotted value of each fit
  std::vector<double> yd_Data{0.0};     // its level, or its place in the list under noStrat
  std::vector<std::int64_t> pt_vis{0};  // the fit's state
  std::vector<std::int64_t> shape{0};   // 0 line or other type, 1 pole of a plane, 2 a point
  std::string Graph_Title;
  bool fixXlimits = true;  // false for MAD: the pane takes its range from the shown values
  double x_Min = 0.0;      // the fixed limits, when fixXlimits
  double x_Max = 0.0;
  bool Bars = false;
  double barSplit = 90.0;  // the value dividing the two bar colours; used only with Bars
  std::string ViewLine;    // "Geographic coordinates" or "Stratigraphic coordinates"
};

// The site position that makes poles: the list's latitude and longitude, or kMissing for each
// when the list knows no site.
struct Site {
  double latitude = kMissing;
  double longitude = kMissing;
};
Site siteOf(const FitList& list);

// The reference direction of the angle views and of the best points on arcs: the mean in the
// chosen coordinates, turned to its antipode when its pole lies south of the equator. With a
// missing latitude or longitude there is no pole to tell polarity by: the mean as it is.
myVector referenceDirection(const meanDirection& myMean, Coordinates coordinates, const Site& site);

// The pane of one quantity: every fit's value in the chosen coordinates, planes placed as
// chosen (a copy of each fit is moved, never the list's). VGP views give kMissing where the
// site is missing; angle views give 0 while the mean holds no fit (nUsed 0), and 0 to 180
// otherwise.
PaneData loadPaneData(const FitList& list, const meanDirection& myMean, const FitOrder& order,
                      View view, Coordinates coordinates, PlanePlacement placement);

}  // namespace StratPanes
