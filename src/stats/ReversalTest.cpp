#include "stats/ReversalTest.h"

#include "core/Angles.h"
#include "core/FitList.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/TextCompare.h"
#include "core/myVector.h"
#include "stats/CombinedMean.h"
#include "stats/CriticalAngle.h"
#include "stats/DistributionTests.h"
#include "stats/FisherMean.h"
#include "stats/ReversalReport.h"

#include <algorithm>
#include <cmath>
#include <limits>

using NumberText::format;
using Utilities::eof_all;

namespace {

constexpr double kNoTest = -100.0;
constexpr double kNoScatterK = 999.0;

// An observed angle below this many degrees is rounding, not a difference between the means:
// directions built from degrees with 0.01745329242 stand up to 3.6e-8 radians off, and the
// angle's cosine, formed from lengths of sums, is good to about 1e-15 (an angle of 4.5e-8
// radians near 0). Together under 1e-7 radians, about 6e-6 degrees; fits are stored to a tenth.
constexpr double kZeroAngle = 1e-4;

// A spread N - R below this share of N is rounding: each unit vector summed adds an error of
// a few 1e-16 to a resultant's length, while two fits a tenth of a degree apart already leave
// 4e-7 each.
constexpr double kNoSpreadPerDirection = 1e-12;

bool withoutSpread(double n, double r) {
  return n - r < kNoSpreadPerDirection * n;
}

// Precision (n - 1) / (n - r); 999 where it has no meaning: one direction alone (whatever
// rounding did to its resultant), no scatter at all (identical directions leave n - r of
// rounding size, which would give a precision of 1e15), or a resultant longer than its count.
double precision(double n, double r) {
  if (n <= 1.0 || withoutSpread(n, r)) return kNoScatterK;
  return (n - 1.0) / (n - r);
}

}  // namespace

std::string titleWithoutLSQ(const std::string& listTitle) {
  for (std::size_t i = 0; i + 4 <= listTitle.size(); ++i)
    if (Utilities::sameText(std::string_view(listTitle).substr(i, 4), ".LSQ"))
      return listTitle.substr(0, i) + listTitle.substr(i + 4);
  return listTitle;
}

void ReversalTest::tell(const std::string& message) {
  messages.push_back(message);
  if (messageListener_) messageListener_(message);
}

bool ReversalTest::reversetest(const FitList& list, int planesRow, const std::string& listTitle,
                               ReversalReport& report, RandomSource& random) {
  messages.clear();
  MyMean = meanDirection();
  bool formed = false;
  switch (planesRow) {
    case PlotPoles:
      formed = MeanStats::fisherHemi(MyMean, list);
      lines = true;
      break;
    case LowerPlanes:
    case UpperPlanes:
    case WholePlane:
      formed = combinedMean(list, false);
      planes = true;
      break;
    case PlotArc:
      formed = combinedMean(list, true);
      arc = true;
      break;
    default:
      break;
  }
  if (!formed) {
    tell("Oops.  Couldn't get a Fisher Hemisphere mean to start from.");
    return false;
  }
  const std::string site = titleWithoutLSQ(listTitle);

  myVector reference;
  reference.load(MyMean.GeoDeclination, MyMean.GeoInclination);
  reversalmeans(reference, list, CoordinateFrame::Geographic, random);
  report.setFont("Helvetica");
  report.setSize(14);
  report.setUnderline(true);
  report.insert(" Geographic Coordinates - Site" + site + eof_all);
  report.setUnderline(false);
  drawtext(report);

  reference.load(MyMean.StrDeclination, MyMean.StrInclination);
  reversalmeans(reference, list, CoordinateFrame::TiltCorrected, random);
  report.setFont("Helvetica");
  report.setSize(14);
  report.insert(eof_all);
  report.setUnderline(true);
  report.insert(" Tilt-Corrected Coordinates - Site" + site + eof_all);
  report.setUnderline(false);
  drawtext(report);
  return true;
}

bool ReversalTest::combinedMean(const FitList& list, bool arcs) {
  std::string lookUp;
  const bool settled = MeanStats::fishLinePl(MyMean, list, true, arcs, &lookUp);
  if (!lookUp.empty()) tell(lookUp);
  // A combined mean of no fit at all is no mean, though it settles at once.
  return settled && MyMean.nUsed > 0.0;
}

void ReversalTest::reversalmeans(const myVector& reference, const FitList& list,
                                 CoordinateFrame frame, RandomSource& random) {
  clearSums();
  auto direction = [frame](const LSQStep& fit) {
    if (frame == CoordinateFrame::TiltCorrected) return directionVector(fit.strDec, fit.strInc);
    return directionVector(fit.geoDec, fit.geoInc);
  };
  // Only selected line fits count here; planes enter through the mean's plane points.
  for (long long k = 1; k <= list.numLSQ(); ++k) {
    const LSQStep& fit = list.fit(k);
    if (fit.On == 2 && Utilities::sameText(fit.FitType, "L"))
      addDirection(reference, direction(fit), false);
  }
  for (const LSQStep& point : MyMean.fishPlaneFitPoints)
    addDirection(reference, direction(point), true);
  testGroups(random);
}

void ReversalTest::clearSums() {
  xx1 = yy1 = zz1 = 0.0;
  xxr = yyr = zzr = 0.0;
  N1 = NR = 0.0;
  numplN = numplR = 0.0;
}

void ReversalTest::addDirection(const myVector& reference, const myVector& u, bool planePoint) {
  if (u.dot(reference) > 0.0) {
    xx1 += u.x;
    yy1 += u.y;
    zz1 += u.z;
    N1 += 1.0;
    if (planePoint) numplN += 0.5;
  } else {
    xxr += u.x;
    yyr += u.y;
    zzr += u.z;
    NR += 1.0;
    if (planePoint) numplR += 0.5;
  }
}

void ReversalTest::testGroups(RandomSource& random) {
  const myVector sum1{xx1, yy1, zz1};
  const myVector sumR{xxr, yyr, zzr};
  const double r = norm(sum1 - sumR);
  R1 = norm(sum1);
  r2 = norm(sumR);

  if (R1 > N1) tell(NumberText::str(N1) + " + " + NumberText::str(R1));
  k1 = precision(N1, R1);
  k2 = precision(NR, r2);

  const double rw = norm(k1 * sum1 - k2 * sumR);
  if (k1 == k2)
    Vw = 2.0 * k1 * (R1 + r2 - r);
  else
    Vw = 2.0 * (k1 * R1 + k2 * r2 - rw);

  // A group whose directions cancel has no mean: its angle to the other mean is taken as 90,
  // the angle a direction without preference makes on average, so no NaN reaches the report.
  double c = R1 > 0.0 && r2 > 0.0 ? (r * r - R1 * R1 - r2 * r2) / (2.0 * R1 * r2) : 0.0;
  go = Utilities::angleOfCosine(c);
  // Means that coincide to within rounding differ by nothing: their angle is 0, which passes
  // whatever the critical angle, rather than a residue of rounding that may or may not.
  if (go < kZeroAngle) {
    go = 0.0;
    c = 1.0;
  }

  gc = kNoTest;
  if (N1 <= 0.0 || NR <= 0.0) {
    tell("No Reversed directions");
    return;
  }
  if (N1 < 5.0 || NR < 5.0) {
    if (N1 > 1.0 && NR > 1.0) {
      simulate(random);
    } else if (N1 > 1.0 || NR > 1.0) {
      // One direction against a small group: the same analytic test as for larger groups.
      analytic(c);
    } else {
      tell("Too few samples for any tests");
    }
    return;
  }
  prob2 = Utilities::Ftest(k1, k2, 2.0 * (N1 - 1.0), 2.0 * (NR - 1.0));
  if (prob2 < 0.1)
    simulate(random);
  else
    analytic(c);
}

void ReversalTest::simulate(RandomSource& random) {
  Utilities::BootResult boot = Utilities::bootrevtest(k1, k2, N1, NR, R1, r2, Vw, random);
  prob1 = boot.prob1;
  gc = boot.gc;
  if (boot.cosgc) cosgc = *boot.cosgc;
}

void ReversalTest::analytic(double c) {
  // The level is the one at which the observed angle (cosine c) would be the critical angle:
  // below 95 when it is smaller, so that the level agrees with the verdict. Taken at the
  // critical cosine instead it would be 95 whatever the groups.
  const double n = N1 + NR;
  // Groups whose directions do not scatter have A = 0, but rounding leaves it a hair either
  // side of 0, which would send the level anywhere. Without spread the critical angle is 0.
  const bool noSpread = withoutSpread(n, R1 + r2);
  const double a = noSpread ? 0.0 : Utilities::analyticA(n, R1, r2);
  cosgc = noSpread ? 1.0 : Utilities::analyticCosgc(n, R1, r2);
  gc = Utilities::angleOfCosine(cosgc);
  if (noSpread && c >= 1.0) {
    // No spread and no angle: 0 / 0, a level that cannot be computed (NaN, as the report
    // tells it).
    prob1 = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  // Without spread any angle at all is beyond every level: the formula's limit, 100.
  const double level = noSpread ? 100.0 : 100.0 - 100.0 / std::pow(1.0 + (1.0 - c) / a, n - 2.0);
  prob1 = std::clamp(level, 0.0, 100.0);
}

void ReversalTest::drawtext(ReversalReport& report) {
  if (N1 <= 0.0 || NR <= 0.0) {
    report.insert("No Reversed directions");
    return;
  }

  if (numplN != 0.0 || numplR != 0.0) {
    report.setSize(12);
    report.setColour(ReversalReport::kRed);
    report.insert("warning--planes used in calculating directions" + eof_all);
    report.setColour(ReversalReport::kBlack);
    report.setSize(12);
    if (planes)
      report.insert("Fisher Hemisphere Lines+ Planes fit" + eof_all);
    else if (arc)
      report.insert("Fisher Hemisphere Lines and Arcs fit" + eof_all);
  } else {
    report.setSize(12);
    report.insert("Fisher Hemisphere Line fit" + eof_all);
  }
  report.insert(eof_all);

  myVector group1, groupR;
  group1.load(xx1, yy1, zz1);
  groupR.load(xxr, yyr, zzr);
  auto values = [](const myVector& mean, const std::string& decMask, double k,
                   const std::string& kMask, const std::string& count) {
    return "Decl.: " + format(mean.declination(), decMask) +
           ", incl.: " + format(mean.inclination(), "-##.0") + ", k= " + format(k, kMask) +
           ", N= " + count;
  };
  std::string normal, reversed;
  if (zz1 > 0.0) {
    normal = values(group1, "-###.0", k1, "##.0", NumberText::str(N1 - numplN));
    reversed = values(groupR, " -###.0", k2, "-##.00", format(NR - numplR, "###."));
  } else {
    normal = values(groupR, "-###.0", k2, "-##.00", format(NR - numplR, "###."));
    reversed = values(group1, "-###.0", k1, "-##.00", format(N1 - numplN, "###."));
  }
  report.setSize(12);
  report.setBold(true);
  report.insert("Normal Direction: " + eof_all);
  report.setBold(false);
  report.insert(normal + eof_all);
  report.setBold(true);
  report.insert("Reversed Direction: " + eof_all);
  report.setBold(false);
  report.insert(reversed + eof_all);
  report.insert(eof_all);

  // The common-distribution lines name the test that the pass ran.
  const char* const kEmDash = "\xE2\x80\x94";
  bool tested = true;
  if (N1 < 5.0 || NR < 5.0) {
    report.insert("Too few directions for common distribution test" + eof_all);
    if (N1 > 1.0 && NR > 1.0) {
      report.insert("Used bootstrap test" + eof_all);
    } else if (N1 > 1.0 || NR > 1.0) {
      report.insert("Using analytic test (assumes identical k's)" + eof_all);
    } else {
      tell("Too few samples for any tests");
      tested = false;
    }
  } else if (prob2 < 0.1) {
    report.insert(std::string("FAILS common distribution test") + kEmDash +
                  "groups do not share a common distribution at the " +
                  format(100.0 - 100.0 * prob2, "###.##") + "% level" + eof_all);
    report.insert("Used bootstrap test" + eof_all);
  } else {
    report.insert(std::string("PASSES common distribution test") + kEmDash +
                  "groups would not share a common distribution at the " +
                  format(100.0 - 100.0 * prob2, " ##.##") + "% level" + eof_all);
    report.insert("Using analytic test (assumes identical k's)" + eof_all);
  }
  // Without a test there is no critical angle to report (gc still holds the no-test mark).
  if (!tested) return;

  const char* const kDegree = "\xC2\xB0";
  const std::string difference =
      "       " + format(go, "-###.##") + kDegree + " difference between means" + eof_all;
  if (gc < 0.0) {
    report.insert(difference);
    report.setColour(ReversalReport::kRed);
    report.setBold(true);
    report.insert("FAILED  ");
    report.setColour(ReversalReport::kBlack);
    report.setBold(false);
    report.insert("Bootstrap test" + eof_all);
  } else if (gc >= 0.0) {
    report.insert(difference);
    report.insert("       " + format(gc, "-###.##") + kDegree + " critical angle (95% confidence)" +
                  eof_all);
    // A level of 0 / 0 (no spread, no angle) is no number to show.
    const std::string level =
        std::isnan(prob1) ? std::string(
                                "; the confidence level cannot be computed, as neither group's "
                                "directions scatter") +
                                eof_all
                          : " at the " + format(prob1, "-###.##") + "% confidence level" + eof_all;
    // An observed angle of 0 passes even against a critical angle of 0.
    if (gc > go || go == 0.0) {
      const char* grade = gc < 5.0     ? "A quality"
                          : gc <= 10.0 ? "B quality"
                          : gc <= 20.0 ? "C quality"
                                       : "Indeterminate";
      report.setColour(ReversalReport::kGreen);
      report.setBold(true);
      report.insert("PASSES ");
      report.setColour(ReversalReport::kBlack);
      report.setBold(false);
      report.insert(std::string(grade) + " reversal test; groups would not share a common mean" +
                    level);
    } else {
      report.setColour(ReversalReport::kRed);
      report.insert("FAILED");
      report.setColour(ReversalReport::kBlack);
      report.insert(" reversal test; groups do not share a common mean" + level);
    }
  }
}
