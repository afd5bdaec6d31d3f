/*
 * Builds a mean's report as a list of styled runs. It starts with a heading of the converted type,
 * then appendFrame writes the geographic and then the tilt-corrected values, and the fit lines
 * follow for "Fisher Line+" and "Fisher Hemis" types. workOutPole writes the pole into the mean
 * just before the VGP line is formatted. isFisherFamily chooses the shorter Fisher layout in both
 * frames. Every prefix and substring test goes through Utilities::sameText, so case is ignored.
 */
#include "stats/StatisticsReport.h"

#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/ScreenText.h"
#include "core/Site.h"
#include "core/TextCompare.h"
#include "stats/MeanDeviationAndPoles.h"

#include <string_view>

namespace StatisticsReport {

namespace {

using NumberText::format;
using Utilities::eof_all;

constexpr const char* kAlpha = "\u03b1";
constexpr const char* kKappa = "\u03ba";
constexpr const char* kTau = "\u03c4";
const std::string kIndent(11, ' ');

// A text shorter than start never matches; otherwise only its first start.size() characters are
// compared.
bool beginsWith(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && Utilities::sameText(text.substr(0, start.size()), start);
}

// Slides a window of part's length along text one character at a time; e.g. "Fisher Line+Plane"
// holds "Line+" at index 7.
bool contains(std::string_view text, std::string_view part) {
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i)
    if (Utilities::sameText(text.substr(i, part.size()), part)) return true;
  return false;
}

std::string wholeNumber(double n) {
  return format(n, "#");
}

// One coordinate system's values, so that both frames' lines come from one routine; a95_2 and
// kappaMin are read only for non-Fisher means.
struct Frame {
  const char* heading;
  double declination, inclination, a95, a95_2, kappaMax, kappaMin, R;
};

// The first line is heading, declination and inclination; it ends with eof_all and kIndent, so the
// confidence line starts 11 spaces in. A Fisher frame then takes one more line; the other
// statistics take two more, their last indented by 12 spaces.
void appendFrame(std::vector<Run>& runs, const Frame& f, bool fisher, double nUsed) {
  runs.push_back({kTextFont, 12,
                  f.heading + format(f.declination, "-###.0") +
                      ", incl.: " + format(f.inclination, " ##.0;-##.0") + eof_all + kIndent});
  runs.push_back({kTextFont, 12, kAlpha});
  // The 9-point run stands as the subscript of alpha; tau's "max" below works the same way.
  runs.push_back({kTextFont, 9, "95"});
  if (fisher) {
    runs.push_back({kTextFont, 12, " = " + format(f.a95, "###.00") + "; "});
  } else {
    runs.push_back(
        {kTextFont, 12, " = " + format(f.a95, "###.00") + ", " + format(f.a95_2, "###.00") + "; "});
  }
  runs.push_back({kTextFont, 12, kKappa});
  if (fisher) {
    runs.push_back({kTextFont, 12,
                    " = " + format(f.kappaMax, "###.00") + ", R=" + format(f.R, "###.#") +
                        ", N: " + wholeNumber(nUsed) + eof_all});
    // A Fisher frame ends after two lines, with one a95, one kappa, R and N.
    return;
  }
  // Non-Fisher kappas use a "-" mask, unlike the Fisher kappa's "###.00".
  runs.push_back(
      {kTextFont, 12,
       "'s = " + format(f.kappaMax, "-###.00") + ", " + format(f.kappaMin, "-###.00") + eof_all});
  runs.push_back({kTextFont, 12, std::string(12, ' ') + kTau});
  runs.push_back({kTextFont, 9, "max"});
  runs.push_back({kTextFont, 12,
                  " (appr. R)=" + format(f.R, "###.#") + ", N: " + wholeNumber(nUsed) + eof_all});
}

void workOutPole(meanDirection& mean) {
  // A site without coordinates has no pole: converting at -999 would give a meaningless one.
  if (mean.latitude == Site::kMissing || mean.longitude == Site::kMissing) {
    mean.VGPLatitude = mean.VGPLongitude = mean.VGP_A95 = Site::kMissing;
    return;
  }
  // The pole comes from the tilt-corrected direction, as the heading line in AddStatistic says.
  MeanStats::VGPFromDirection(mean, mean.StrDeclination, mean.StrInclination,
                              CoordinateFrame::TiltCorrected);
}

}  // namespace

bool isFisherFamily(const meanDirection& mean) {
  return beginsWith(mean.type, "Fisher");
}

// Both tests must pass: "Fisher Hemis" means list their fits in the report but give false here,
// because they lack "Line+".
bool hasPointsToSave(const meanDirection& mean) {
  return isFisherFamily(mean) && contains(mean.type, "Line+") && !mean.fishPlaneFitPoints.empty();
}

std::vector<Run> AddStatistic(meanDirection& mean) {
  const bool fisher = isFisherFamily(mean);
  std::vector<Run> runs;
  runs.push_back({kTextFont, 14, ScreenText::fromFileText(mean.type) + ":" + eof_all});
  appendFrame(runs,
              {" Geographic Declination ", mean.GeoDeclination, mean.GeoInclination, mean.Geo_a95,
               mean.Geo_a95_2, mean.geoKappaMax, mean.geoKappaMin, mean.geo_R},
              fisher, mean.nUsed);
  appendFrame(runs,
              {"    Stratigraphic Declination ", mean.StrDeclination, mean.StrInclination,
               mean.Str_a95, mean.Str_a95_2, mean.strKappaMax, mean.strKappaMin, mean.str_R},
              fisher, mean.nUsed);
  // The fit lines use the 9-point fixed-width font, so their columns line up.
  if (beginsWith(mean.type, "Fisher Line+") || beginsWith(mean.type, "Fisher Hemis")) {
    for (const LSQStep& point : mean.fishPlaneFitPoints)
      runs.push_back({kFixedFont, 9, ScreenText::fromFileText(point.text) + eof_all});
  }
  runs.push_back({kTextFont, 14, "VGP: from tilt-corrected direction" + eof_all});
  // Must run before the VGP line is formatted, because it writes the three pole fields that the
  // line reads.
  workOutPole(mean);
  runs.push_back({kTextFont, 12,
                  "VGP Latitude: " + format(mean.VGPLatitude, "-###.##") + ", " +
                      "VGP Longitude: " + format(mean.VGPLongitude, "-###.##") +
                      ", A95: " + format(mean.VGP_A95, "###.##") + eof_all});
  // The empty line parts this report from the next one appended after it.
  runs.push_back({kTextFont, 12, eof_all + eof_all});
  return runs;
}

std::string title(const std::string& listTitle) {
  return "Means for site " + listTitle;
}

std::string plainText(const std::vector<Run>& runs) {
  std::string text;
  for (const Run& run : runs) text += run.text;
  return text;
}

}  // namespace StatisticsReport
