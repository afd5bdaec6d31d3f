#pragma once
// The detailed report of a mean, as styled runs of text: its statistic's name, the mean in
// geographic and in tilt-corrected coordinates with confidence, concentration, resultant (or
// largest eigenvalue) and N, the fits behind a combined line-and-plane Fisher mean, and the
// virtual geomagnetic pole of the tilt-corrected direction. Lines end with Utilities::eof_all.
// Run texts are UTF-8 (the Greek letters alpha, kappa and tau are in runs of the text font);
// the mean's type and its fits' lines, file text, come in converted.

#include "core/meanDirection.h"

#include <string>
#include <vector>

namespace StatisticsReport {

inline constexpr const char* kTextFont = "Helvetica";  // the system's proportional font
inline constexpr const char* kFixedFont = "Monaco";    // its fixed-width font

// One piece of the report in one font and size (points); no bold, italic or colour.
struct Run {
  std::string font;
  int size = 12;
  std::string text;
  bool operator==(const Run&) const = default;
};

// The report of one mean, to be appended after the reports before it. Works out the mean's pole
// first (VGPFromDirection with its tilt-corrected direction, tilt-corrected alpha95 and its own
// site); a mean whose site latitude or longitude is -999 (no coordinates) gets -999 in its
// three pole fields instead. Nothing else of the mean changes.
std::vector<Run> AddStatistic(meanDirection& mean);

// A Fisher-family mean: its type begins with "Fisher" (case ignored).
bool isFisherFamily(const meanDirection& mean);

// The mean carries fitted points that can go into its fit list: its type begins with "Fisher",
// holds "Line+" and it has at least one point.
bool hasPointsToSave(const meanDirection& mean);

// The report window's title for a fit list window's title.
std::string title(const std::string& listTitle);

// The text of runs one after another.
std::string plainText(const std::vector<Run>& runs);

}  // namespace StatisticsReport
