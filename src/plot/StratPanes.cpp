/*
 * Turns a fit list into what the stratigraphic panes plot. orderByLevel gives the level order, and
 * its noStrat flag decides whether loadPaneData plots levels or list places. referenceMean gives
 * the mean that loadPaneData turns into a reference direction through referenceDirection; the
 * angle views and the best points on arcs are both measured against it. loadPaneData fills one
 * pane per call from a local copy of each fit.
 */
#include "plot/StratPanes.h"

#include "core/Angles.h"
#include "core/DoubleArray.h"
#include "core/SortIndex.h"
#include "core/TextCompare.h"
#include "stats/CombinedMean.h"

#include <algorithm>
#include <cmath>

namespace StratPanes {

namespace {

using Utilities::kDegToRad;

// A site is unusable for poles when either coordinate carries the mark; the comparison is exact
// because kMissing is a set value, not a measurement.
bool missing(const Site& site) {
  return site.latitude == kMissing || site.longitude == kMissing;
}

bool isType(const LSQStep& fit, const char* type) {
  return Utilities::sameText(fit.FitType, type);
}

bool isPlane(const LSQStep& fit) {
  return isType(fit, "P") || isType(fit, "C");
}

// The point of a plane fit's arc nearest the reference, as the panes plot it in place of the
// pole: a point the rule finds off the arc is taken on the arc's side, as its antipode.
void moveToBestPoint(double& dec, double& inc, double phiStart, double phiEnd,
                     const myVector& reference) {
  myVector pole;
  pole.load(dec, inc);
  const int sense = Utilities::polarityOfPhis(phiStart, phiEnd);
  // The phis arrive in degrees and the arc methods are given radians, so both ends are converted
  // before the search.
  const double start = phiStart * kDegToRad;
  const double end = phiEnd * kDegToRad;
  myVector best = reference.closestArcPoint(pole, start, end, sense, true);
  if (best.wasReversed(pole, start, end, sense)) best = best.times(-1.0);
  dec = best.declination();
  inc = best.inclination();
}

struct ViewSetup {
  const char* title;
  bool fixed;
  double xMin;
  double xMax;
};

// The two angle views share the entry after the switch: fixed 0 to 180, which is the full range of
// acos in degrees. Declination's fixed -90 to 270 matches the wrap applied in loadPaneData.
ViewSetup setupOf(View view) {
  switch (view) {
    case View::Declination:
      return {"Declination", true, -90, 270};
    case View::Inclination:
      return {"Inclination", true, -90, 90};
    case View::MAD:
      return {"MAD", false, 0, 0};
    case View::VGPLatitude:
      return {"VGP Latitude", true, -90, 90};
    case View::VGPLongitude:
      return {"VGP Longitude", true, 0, 360};
    case View::AngleFromMean:
    case View::AngleAsBar:
      break;
  }
  return {"Distance from Mean Direction", true, 0, 180};
}

}  // namespace

FitOrder orderByLevel(const FitList& list) {
  FitOrder order;
  const long long n = list.numLSQ();
  if (n == 0) return order;
  DoubleArray levels;
  for (long long j = 1; j <= n; ++j) {
    levels.doub.push_back(list.fit(j).stratLevel);
    levels.number = j;
  }
  // The index is read from position 1, so idx[1] names the lowest fit and idx[n] the highest.
  order.y_sort_index = Utilities::OrderDoubleArray(levels);
  const auto& idx = order.y_sort_index.ints;
  const double lowest = list.fit(idx[1]).stratLevel;
  const double highest = list.fit(idx[static_cast<size_t>(n)]).stratLevel;
  // The comparison is exact. A single fit, or levels 3, 3, 3, give noStrat, and the order becomes
  // 1, 2, 3, matching the list places loadPaneData then plots.
  if (lowest == highest) {
    order.noStrat = true;
    for (long long i = 1; i <= n; ++i) order.y_sort_index.ints[static_cast<size_t>(i)] = i;
  }
  return order;
}

meanDirection referenceMean(const FitList& list) {
  meanDirection mean;
  MeanStats::fishLinePl(mean, list, true, true);
  // A fresh mean is returned rather than whatever fishLinePl left, so the angle views can test
  // nUsed alone.
  if (mean.nUsed == 0) return meanDirection{};
  return mean;
}

std::string windowTitle(const std::filesystem::path& lsqFile) {
  return lsqFile.parent_path().filename().string() + ":" + lsqFile.filename().string() +
         " Strat Plot";
}

Site siteOf(const FitList& list) {
  if (!list.hasSite) return Site{};
  return Site{list.latitude, list.longitude};
}

myVector referenceDirection(const meanDirection& myMean, Coordinates coordinates,
                            const Site& site) {
  myVector R;
  if (coordinates == Coordinates::Geographic)
    R.load(myMean.GeoDeclination, myMean.GeoInclination);
  else
    R.load(myMean.StrDeclination, myMean.StrInclination);
  // The pole's inclination is its latitude; a southern pole flips the reference, so every pane
  // measures against the same polarity.
  if (!missing(site) && R.VGP(site.latitude, site.longitude).inclination() < 0) R = R.times(-1.0);
  return R;
}

PaneData loadPaneData(const FitList& list, const meanDirection& myMean, const FitOrder& order,
                      View view, Coordinates coordinates, PlanePlacement placement) {
  const long long n = list.numLSQ();
  const auto size = static_cast<size_t>(n + 1);
  PaneData pane;
  pane.view = view;
  // Each array is n + 1 long with element 0 left at 0, so index k is fit k and the state of index
  // 0 is 0.
  pane.xd_Data.assign(size, 0.0);
  pane.yd_Data.assign(size, 0.0);
  pane.pt_vis.assign(size, 0);
  pane.shape.assign(size, 0);

  const ViewSetup setup = setupOf(view);
  pane.Graph_Title = setup.title;
  pane.fixXlimits = setup.fixed;
  pane.x_Min = setup.xMin;
  pane.x_Max = setup.xMax;
  pane.Bars = view == View::AngleAsBar;
  pane.ViewLine = coordinates == Coordinates::Geographic ? "Geographic coordinates"
                                                         : "Stratigraphic coordinates";

  const Site site = siteOf(list);
  const myVector R = referenceDirection(myMean, coordinates, site);
  const bool geographic = coordinates == Coordinates::Geographic;

  for (long long i = 1; i <= n; ++i) {
    const auto k = static_cast<size_t>(i);
    LSQStep F;
    // Work on a copy, so that moving a plane's direction onto its arc never touches the list.
    F.copy(list.fit(i));
    pane.pt_vis[k] = F.On;
    pane.yd_Data[k] = order.noStrat ? static_cast<double>(i) : F.stratLevel;

    // Shape 2 marks a point: "D" fits and planes moved onto their arcs. Planes plotted as poles
    // get 1, and every other type keeps 0.
    if (isType(F, "D")) {
      pane.shape[k] = 2;
    } else if (isPlane(F)) {
      if (placement == PlanePlacement::BestPointOnArc) {
        pane.shape[k] = 2;
        // Both coordinate systems are moved against the same R, though only the chosen one is read
        // below.
        moveToBestPoint(F.geoDec, F.geoInc, F.geoPhiStart, F.geoPhiEnd, R);
        moveToBestPoint(F.strDec, F.strInc, F.strPhiStart, F.strPhiEnd, R);
      } else {
        pane.shape[k] = 1;
      }
    }

    const double dec = geographic ? F.geoDec : F.strDec;
    const double inc = geographic ? F.geoInc : F.strInc;
    double value = 0.0;
    switch (view) {
      case View::Declination:
        // A declination of 300 becomes -60, so values from 0 to 360 fall within the fixed limits
        // -90 to 270.
        value = dec > 270 ? dec - 360 : dec;
        break;
      case View::Inclination:
        value = inc;
        break;
      case View::MAD:
        value = F.MAD;
        break;
      case View::VGPLatitude:
      case View::VGPLongitude: {
        if (missing(site)) {
          value = kMissing;
          break;
        }
        myVector pole = geographic ? F.geoVGP(site.latitude, site.longitude)
                                   : F.strVGP(site.latitude, site.longitude);
        // On the VGP vector, inclination is the pole's latitude and declination its longitude.
        value = view == View::VGPLatitude ? pole.inclination() : pole.declination();
        break;
      }
      case View::AngleFromMean:
      case View::AngleAsBar:
        // Rounding can take the cosine of a fit at the reference, or at its antipode, just
        // past 1; clamped, they give exactly 0 and 180.
        if (myMean.nUsed != 0)
          value = std::acos(std::clamp(R.dot(dec, inc), -1.0, 1.0)) / kDegToRad;
        break;
    }
    pane.xd_Data[k] = value;
  }
  return pane;
}

}  // namespace StratPanes
