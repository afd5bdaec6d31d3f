#include "stats/LSQFit.h"

#include "core/Angles.h"
#include "core/CoordinateFrame.h"
#include "core/Eigen.h"
#include "core/Sample.h"
#include "core/TextCompare.h"
#include "core/demagStep.h"
#include "core/myVector.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace Utilities {

namespace {

bool isType(const std::string& type, char letter) {
  return Utilities::sameText(type, std::string_view(&letter, 1));
}

bool finite(const EigenResult& m) {
  for (int i = 1; i <= 3; ++i) {
    if (!std::isfinite(m.eval[i])) return false;
    for (int j = 1; j <= 3; ++j)
      if (!std::isfinite(m.emat[i][j])) return false;
  }
  return true;
}

// The points of one fit and how they are weighed; the steps belong to the specimen.
struct Points {
  std::vector<const demagStep*> steps;
  // Each point's north, east and down, all geographic ones first, then the tilt-corrected ones:
  // worked out once, as a fit reads them several times.
  std::vector<myVector> components;
  std::vector<double> weights;  // empty when unweighted
  double scale = 0.0;           // the largest squared moment
  bool circle = false;
  bool anchor = false;

  // The components of the points in one frame.
  std::span<const myVector> in(CoordinateFrame frame) const {
    const std::span<const myVector> all(components);
    return frame == CoordinateFrame::Geographic ? all.first(steps.size())
                                                : all.subspan(steps.size(), steps.size());
  }
};

// The sums of weighted products of components that make the upper triangle of a scatter
// matrix, each added point after point.
struct ScatterSums {
  double xx = 0.0, xy = 0.0, xz = 0.0, yy = 0.0, yz = 0.0, zz = 0.0;

  void add(const myVector& p, double weight) {
    xx += weight * p.x * p.x;
    xy += weight * p.x * p.y;
    xz += weight * p.x * p.z;
    yy += weight * p.y * p.y;
    yz += weight * p.y * p.z;
    zz += weight * p.z * p.z;
  }
};

// The upper triangle of the scatter matrix of the points in one frame; none when a value is not
// finite (a zero moment in a circle fit, an overflow). scaled is room for the scaled points.
std::optional<EigenResult> scatterMatrix(const Points& p, CoordinateFrame frame,
                                         std::vector<myVector>& scaled) {
  const std::span<const myVector> v = p.in(frame);
  const size_t n = v.size();
  ScatterSums t;

  if (p.circle) {
    // Directions alone: every point as its unit vector, weighted by its error angle.
    for (size_t i = 0; i < n; ++i) {
      const demagStep& s = *p.steps[i];
      double d = s.moment * s.moment;
      if (!p.weights.empty()) d *= s.errs * s.errs;
      t.add(v[i], 1.0 / d);
    }
  } else {
    std::vector<myVector>& x = scaled;
    x.resize(n);
    for (size_t i = 0; i < n; ++i) x[i] = v[i] / p.scale;
    myVector centre;
    if (!p.anchor) {
      double total = 0.0;
      for (size_t i = 0; i < n; ++i) {
        const double w = p.weights.empty() ? 1.0 : p.weights[i];
        centre = centre + w * x[i];
        total += w;
      }
      if (p.weights.empty()) total = static_cast<double>(n);
      centre = centre / total;
    }
    for (size_t i = 0; i < n; ++i) {
      const double w = p.weights.empty() ? 1.0 : p.weights[i] * p.weights[i];
      t.add(x[i] - centre, w);
    }
  }

  EigenResult m;
  m.emat[1][1] = t.xx;
  m.emat[1][2] = t.xy;
  m.emat[1][3] = t.xz;
  m.emat[2][2] = t.yy;
  m.emat[2][3] = t.yz;
  m.emat[3][3] = t.zz;
  for (int r = 1; r <= 3; ++r)
    for (int c = r; c <= 3; ++c)
      if (!std::isfinite(m.emat[r][c])) return std::nullopt;
  return m;
}

// True when every point has the same components: no line runs through them.
bool allCoincide(std::span<const myVector> v) {
  const myVector& first = v.front();
  return std::all_of(v.begin(), v.end(), [&](const myVector& x) {
    return x.x == first.x && x.y == first.y && x.z == first.z;
  });
}

struct FrameFit {
  myVector direction;  // line direction or pole
  double mad = 0.0;
  double lambda2 = 0.0;
};

double degrees(double radians) {
  return radians / kDegToRad;
}

std::optional<FrameFit> fitFrame(const Points& p, CoordinateFrame frame, bool line,
                                 std::vector<myVector>& scratch) {
  const std::span<const myVector> v = p.in(frame);
  const std::optional<EigenResult> t = scatterMatrix(p, frame, scratch);
  if (!t) return std::nullopt;
  const EigenResult e = Eigen(*t);
  if (!finite(e)) return std::nullopt;
  const double l1 = e.eval[1];
  const double l2 = e.eval[2];
  const double l3 = e.eval[3];

  FrameFit f;
  f.lambda2 = l2;
  if (line) {
    // Points that coincide define no line, however rounding leaves the centred matrix.
    if (l1 == 0.0 || (!p.anchor && allCoincide(v))) return std::nullopt;
    const myVector e1 = e.row(1);
    // The line points from the last point towards the first, or away from the origin
    // towards the first point when anchored (unscaled components).
    const myVector& first = v.front();
    myVector span = first;
    if (!p.anchor) span = first - v.back();
    const double sign = span.dot(e1) > 0.0 ? 1.0 : -1.0;
    f.direction = sign * e1;
    f.mad = degrees(std::atan(std::sqrt(std::fabs((l2 + l3) / l1))));
  } else {
    // The pole keeps the sign the decomposition gives it.
    f.direction = e.row(3);
    // Only needed when the plane is defined in this frame (see the choice in the caller).
    if (l2 != 0.0) f.mad = degrees(std::atan(std::sqrt(std::fabs(l3 / l1 + l3 / l2))));
  }
  return f;
}

}  // namespace

std::optional<LSQStep> calculateLSQfit(const Sample& sample, const std::string& fitType,
                                       bool inclOrigin, bool anchor, bool weighted) {
  std::vector<long long> selected = sample.selectedSteps();
  const long long originIndex = sample.numSteps;
  const demagStep* origin = nullptr;
  if (originIndex >= 1 && originIndex < static_cast<long long>(sample.measure.size()))
    origin = sample.measure[static_cast<size_t>(originIndex)].get();
  const bool originSelected = origin && origin->On == 2;

  const size_t k = selected.size();
  if (k == 0 || (k == 1 && (inclOrigin || originSelected))) return std::nullopt;

  Points p;
  p.circle = isType(fitType, 'C');
  p.anchor = anchor;
  p.steps.reserve(k + 1);
  for (long long j : selected) p.steps.push_back(sample.measure[static_cast<size_t>(j)].get());
  long long ownLetter = 0;
  // A specimen record without its origin step still has the origin to add: a zero point.
  static const demagStep zeroStep;
  if (inclOrigin && !originSelected && !anchor) {
    p.steps.push_back(origin ? origin : &zeroStep);
    ownLetter = originIndex;  // a letter of its own, never joined to a run
  } else if (anchor && originSelected) {
    p.steps.pop_back();  // the origin is the last selected step; its letter stays in the code
  }
  const size_t n = p.steps.size();

  // One point without an error angle (the origin has none) makes the whole fit unweighted.
  const bool useWeights = weighted && std::all_of(p.steps.begin(), p.steps.end(),
                                                  [](const demagStep* s) { return s->errs > 0.0; });
  if (useWeights) {
    for (const demagStep* s : p.steps) {
      double w;
      if (s->stdErrX > 0.0 && s->stdErrY > 0.0 && s->stdErrZ > 0.0)
        w = 1.0 /
            std::sqrt(s->stdErrX * s->stdErrX + s->stdErrY * s->stdErrY + s->stdErrZ * s->stdErrZ);
      else
        w = 1.0 / (s->moment * s->errs * kDegToRad);
      // A zero moment would weigh its point infinitely.
      if (!std::isfinite(w)) return std::nullopt;
      p.weights.push_back(w);
    }
  }

  for (const demagStep* s : p.steps) p.scale = std::max(p.scale, s->moment * s->moment);
  if (!p.circle && !(p.scale > 0.0 && std::isfinite(p.scale))) return std::nullopt;

  p.components.resize(2 * n);
  for (size_t i = 0; i < n; ++i) {
    p.components[i] = p.steps[i]->geoComponents();
    p.components[n + i] = p.steps[i]->strComponents();
  }

  const bool line = isType(fitType, 'L');
  std::vector<myVector> scratch;
  const std::optional<FrameFit> geo = fitFrame(p, CoordinateFrame::Geographic, line, scratch);
  if (!geo) return std::nullopt;
  const std::optional<FrameFit> str = fitFrame(p, CoordinateFrame::TiltCorrected, line, scratch);
  if (!str) return std::nullopt;

  LSQStep fit;
  fit.sample = sample.fullname;
  fit.FitType = fitType;
  fit.FitID = "   ";
  // The step code is written when it is first read.
  fit.Steps.formatLater({std::move(selected), ownLetter});
  fit.numSteps = static_cast<long long>(n);
  if (line) {
    fit.MAD = std::max(geo->mad, str->mad);
  } else if (str->lambda2 == 0.0 && geo->lambda2 == 0.0) {
    fit.MAD = 90.0;  // points on one line leave the plane undefined
  } else if (str->lambda2 == 0.0) {
    fit.MAD = geo->mad;
  } else if (geo->lambda2 == 0.0) {
    fit.MAD = str->mad;
  } else {
    fit.MAD = std::max(geo->mad, str->mad);
  }
  const myVector& g = geo->direction;
  const myVector& s = str->direction;
  fit.geoDec = xy2dec(g.x, g.y);
  fit.geoInc = xyz2incl(g.x, g.y, -g.z);
  fit.strDec = xy2dec(s.x, s.y);
  fit.strInc = xyz2incl(s.x, s.y, -s.z);
  fit.On = 2;
  for (double v : {fit.MAD, fit.geoDec, fit.geoInc, fit.strDec, fit.strInc})
    if (!std::isfinite(v)) return std::nullopt;
  fit.rebuildText();
  fit.stratLevel = sample.stratLevel;
  return fit;
}

std::optional<LSQStep> calculateLSQfit(const Sample& sample, const std::string& fitType,
                                       bool inclOrigin, bool anchor) {
  return calculateLSQfit(sample, fitType, inclOrigin, anchor, false);
}

}  // namespace Utilities
