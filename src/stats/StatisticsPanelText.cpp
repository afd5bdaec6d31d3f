/*
 * Formats one line of the statistics panel for a Fisher, Bingham or non-parametric mean, taking
 * the geographic values for the geographic frame and the stratigraphic values for any other.
 */
#include "stats/StatisticsPanelText.h"

#include "core/NumberText.h"

namespace StatisticsPanelText {

std::string StatisticText(Statistic statistic, const meanDirection& mean, CoordinateFrame frame) {
  using NumberText::format;
  const char* name = statistic == Statistic::Fisher    ? "Fisher"
                     : statistic == Statistic::Bingham ? "Bingham"
                                                       : "Non-Parametric";
  // A mean with nUsed 0, such as the one writeEmptyEigenResult leaves, gets only this notice, so
  // its zeroed directions and 180 half-angles are never shown.
  if (mean.nUsed == 0.0) return std::string("No points for ") + name + " statistics";

  const bool geo = frame == CoordinateFrame::Geographic;
  const double D = geo ? mean.GeoDeclination : mean.StrDeclination;
  const double I = geo ? mean.GeoInclination : mean.StrInclination;
  const double A = geo ? mean.Geo_a95 : mean.Str_a95;
  const double A2 = geo ? mean.Geo_a95_2 : mean.Str_a95_2;
  const char* prefix = statistic == Statistic::Fisher    ? "Fisher mean "
                       : statistic == Statistic::Bingham ? "Binghm mean "
                                                         : "Non-Par. mean ";

  std::string line = prefix;
  line += geo ? "geog. decl.: " : "strat. decl.: ";
  line += format(D, "-###.0") + ", incl.: " + format(I, " ##.0;-##.0");
  // Fisher shows one a95; the other two show both half-angles, labelled a95 in geographic and a95s
  // in stratigraphic coordinates.
  if (statistic == Statistic::Fisher) {
    line += " a95 " + format(A, "###.0");
  } else {
    line += (geo ? " a95 " : " a95s ") + format(A, "###.0") + ", " + format(A2, "###.0");
  }
  return line + ", N: " + NumberText::str(mean.nUsed);
}

}  // namespace StatisticsPanelText
