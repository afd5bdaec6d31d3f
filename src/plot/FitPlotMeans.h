#pragma once
// The means the fit equal-area plot shows, each computed from the fit list with the variant
// its pop-up asks for and marked as coming from that list. Plain functions; the window keeps
// the means, draws them and shows what went wrong.

#include "core/meanDirection.h"

#include <string>

class FitList;

namespace FitPlotMeans {

// The Fisher pop-up's rows: 0 traditional, 1 auto-reversed (both with every fit as a line),
// 2 to 5 lines with planes: 2 and 3 unrestricted planes, 4 and 5 arcs, the odd rows
// auto-reversed.
enum class FisherStatistic { Traditional, Hemisphere, LinesAndPlanes };
struct FisherChoice {
  FisherStatistic statistic = FisherStatistic::Traditional;
  bool hemisphere = false;  // auto-reverse the fits to the polarity of the mean
  bool arcs = false;        // planes held to their arcs
  bool operator==(const FisherChoice&) const = default;
};
// A row outside 0 to 5 reads as row 0.
FisherChoice fisherChoice(int row);

// The kind the Bingham and non-parametric pop-ups' rows hand to their statistic: rows 0 to 2
// their own number (lines, planes, mixed), row 3 "Best Line or Plane" kind 4 (3 means
// nothing to the statistics). Any other row gives kind 0.
long long eigenKind(int row);

// A mean of the selected fits of the list, with its origin set from the list (source "L",
// locality from the file name, the site's position when the list knows it). A mean for
// which no fit qualified has N (nUsed) 0 and is a mean all the same. A message the
// statistic has for the user goes to error (when given), else error is left alone.
meanDirection fisherMean(const FitList& list, int row, std::string* error = nullptr);
meanDirection binghamMean(const FitList& list, long long kind, std::string* error = nullptr);
meanDirection nonParametricMean(const FitList& list, long long kind);

}  // namespace FitPlotMeans
