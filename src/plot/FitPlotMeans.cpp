/*
 * Builds the fit plot's means from a FitList. A pop-up row is first turned into a statistic with
 * its options (fisherChoice) or into an eigen kind (eigenKind). That choice is passed to the
 * matching MeanStats routine, which fills a fresh meanDirection. After the statistic runs,
 * setFitListOrigin stamps each result with the list's origin.
 */
#include "plot/FitPlotMeans.h"

#include "core/FitList.h"
#include "stats/Bingham.h"
#include "stats/CombinedMean.h"
#include "stats/FisherMean.h"
#include "stats/NonParametric.h"

namespace FitPlotMeans {

FisherChoice fisherChoice(int row) {
  switch (row) {
    case 1:
      return {FisherStatistic::Hemisphere, false, false};
    case 2:
      return {FisherStatistic::LinesAndPlanes, false, false};
    case 3:
      return {FisherStatistic::LinesAndPlanes, true, false};
    case 4:
      return {FisherStatistic::LinesAndPlanes, false, true};
    case 5:
      return {FisherStatistic::LinesAndPlanes, true, true};
    default:
      return {};
  }
}

long long eigenKind(int row) {
  // Example: row 3 gives 4, row 2 gives 2, and row 7 or -1 gives 0.
  if (row == 3) return 4;
  return row >= 0 && row <= 2 ? row : 0;
}

meanDirection fisherMean(const FitList& list, int row, std::string* error) {
  meanDirection mean;
  const FisherChoice choice = fisherChoice(row);
  switch (choice.statistic) {
    case FisherStatistic::Traditional:
      MeanStats::fisher(mean, list);
      break;
    case FisherStatistic::Hemisphere:
      MeanStats::fisherHemi(mean, list);
      break;
    case FisherStatistic::LinesAndPlanes:
      // Only the lines-and-planes statistic takes the two options and the error out-parameter; the
      // other two statistics report nothing through it.
      MeanStats::fishLinePl(mean, list, choice.hemisphere, choice.arcs, error);
      break;
  }
  setFitListOrigin(mean, list);
  return mean;
}

meanDirection binghamMean(const FitList& list, long long kind, std::string* error) {
  meanDirection mean;
  MeanStats::bingstat(mean, list, kind, error);
  setFitListOrigin(mean, list);
  return mean;
}

meanDirection nonParametricMean(const FitList& list, long long kind) {
  meanDirection mean;
  MeanStats::watstat(mean, list, kind);
  setFitListOrigin(mean, list);
  return mean;
}

}  // namespace FitPlotMeans
