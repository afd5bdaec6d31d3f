/*
 * Turns directions, great circles and ellipses on the sphere into pixel strokes on an EQFrame,
 * using the frame's current scale. pixelOfVector and pixelOfDirection project through EQProjection
 * and negate its south-pointing y to get the plot y. arcStrokes and ellipseStrokes step along
 * their curve and emit a Stroke between consecutive pixels. Where the curve passes through the
 * horizontal plane, they insert the point on the primitive circle and flip the stroke's lower
 * flag. primitiveCrossing estimates such a crossing from two pixels alone, and planeArcLimits
 * gives the angle range of a plane's arc by its style.
 */
#include "plot/EQGeometry.h"

#include "core/Angles.h"
#include "plot/EQProjection.h"
#include "plot/PixelArithmetic.h"

#include <cmath>

using PixelArithmetic::truncPixel;
using Utilities::kDegToRad;
using Utilities::kHalfPi;
using Utilities::kPi;
using Utilities::kTwoPi;

namespace EQGeometry {

Pixel pixelOfVector(const EQFrame& frame, double x, double y, double z) {
  // The projection's y points south, so its negation is the plot y that YS takes.
  return {frame.XS(EQProjection::xyz2EQx(x, y, z)), frame.YS(-EQProjection::xyz2EQy(x, y, z))};
}

Pixel pixelOfDirection(const EQFrame& frame, double declination, double inclination) {
  return {frame.XS(EQProjection::decinc2EQx(declination, inclination)),
          frame.YS(-EQProjection::decinc2EQY(declination, inclination))};
}

std::optional<std::vector<Stroke>> arcStrokes(const EQFrame& frame, double D, double I,
                                              double start, double stop, double step) {
  // A negative step flips the test. Example: start 0, stop 1 and step -0.1 read as reversed, so no
  // arc is drawn.
  if (start * step > stop * step) return std::nullopt;
  if (step == 0 || std::isnan(step) || !std::isfinite(start) || !std::isfinite(stop))
    return std::nullopt;
  // Example: 0 to 2 pi in steps of 1e-6 would take about 6.3 million steps, so the step becomes 2
  // pi / 100000. Only positive steps are coarsened.
  if (step > 0 && (stop - start) / step > kMaxArcSteps) step = (stop - start) / kMaxArcSteps;

  // f lies in [0, pi / 2], so vz = sin f is never negative. A vertical pole gives f = 0, and its
  // circle is the horizontal primitive.
  const double f = kHalfPi - std::fabs(I);
  const double beta = I >= 0 ? D + kHalfPi : D - kHalfPi;
  // u: the circle's horizontal direction; v: its steepest downward direction.
  const double ux = std::cos(beta), uy = std::sin(beta);
  const double vx = -std::cos(f) * std::sin(beta), vy = std::cos(f) * std::cos(beta),
               vz = std::sin(f);
  auto point = [&](double phi) {
    const double c = std::cos(phi), s = std::sin(phi);
    return pixelOfVector(frame, c * ux + s * vx, c * uy + s * vy, s * vz);
  };
  const Pixel plusU = pixelOfVector(frame, ux, uy, 0);
  const Pixel minusU = pixelOfVector(frame, -ux, -uy, 0);

  std::vector<Stroke> out;
  // Because vz >= 0, angles 0 to pi lie in the lower hemisphere and pi to 2 pi in the upper; the
  // crossings below keep that colouring.
  bool lower = std::sin(start) * vz >= 0;
  Pixel prev = point(start);
  double c = start;
  // The coarsened step bounds the count; the cap also covers limits so large that adding the
  // step no longer changes the angle.
  for (double n = 0; c < stop && n <= kMaxArcSteps + 2; n += 1) {
    const Pixel here = point(c);
    out.push_back({prev, here, lower});
    prev = here;
    // The next step would pass pi, so the circle leaves the lower hemisphere at -u. The stroke
    // closes there in the lower colour, the colour switches, and c snaps to pi so the following
    // point is measured from the crossing.
    if (c < kPi && c + step > kPi) {
      out.push_back({prev, minusU, lower});
      lower = false;
      prev = minusU;
      c = kPi;
    } else if ((c < 0 && c + step > 0) || (c < kTwoPi && c + step > kTwoPi)) {
      out.push_back({prev, plusU, lower});
      lower = true;
      prev = plusU;
    }
    c += step;
  }
  return out;
}

std::int64_t ellipseStepDegrees(double scale, double a) {
  // Example: scale 300 and a = 10 give n = 99 and a step of trunc(3.6) = 3 degrees. When n is 0,
  // negative or NaN, or exceeds 360, the step is 1.
  const double n = std::trunc(scale * a / 30) - 1;
  if (!(n > 0)) return 1;
  const double q = 360 / n;
  if (!(q >= 1)) return 1;
  return truncPixel(q);
}

void ellipsePoint(double D, double I, double psi, double rho, double& x, double& y, double& z) {
  const double d = D * kDegToRad, i = I * kDegToRad, p = psi * kDegToRad, r = rho * kDegToRad;
  // With rho 0 this returns (D, I) itself: h = cos I, z = sin I.
  const double h = std::cos(r) * std::cos(i) + std::cos(p) * std::sin(r) * std::sin(i);
  x = h * std::cos(d) - std::sin(p) * std::sin(r) * std::sin(d);
  y = h * std::sin(d) + std::sin(p) * std::sin(r) * std::cos(d);
  z = std::cos(r) * std::sin(i) - std::cos(p) * std::sin(r) * std::cos(i);
}

std::vector<Stroke> ellipseStrokes(const EQFrame& frame, double D, double I, double a, double b,
                                   double gamma) {
  std::vector<Stroke> out;
  const double g = I >= 0 ? gamma : 180 - gamma;
  if (!std::isfinite(g)) return out;

  struct Point {
    double x, y, z;
    bool finite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
  };
  Point prev{};
  ellipsePoint(D, I, g, a, prev.x, prev.y, prev.z);
  bool havePrev = prev.finite();
  bool lower = !(prev.z < 0);

  const double step = static_cast<double>(ellipseStepDegrees(frame.scale, a));
  // Bearings start at g truncated toward zero and run to at most g + 361, closing the ellipse.
  // Example: g = 37.5 with step 3 runs from 37 to 397.
  const double first = std::trunc(g);
  // At most 363 bearings for a step of 1 degree; the cap only matters for angles so large
  // that adding the step no longer changes them.
  for (int n = 0; n <= 400; ++n) {
    const double F = first + n * step;
    if (!(F <= g + 361)) break;
    const double G = (F - g) * kDegToRad;
    const double sG = std::sin(G), cG = std::cos(G);
    // The polar radius of the ellipse: a at G = 0 and b at G = 90 degrees. Example: a = 10, b = 5
    // and G = 90 degrees give 1 / sqrt(1 / 25) = 5.
    const double rho = 1 / std::sqrt(sG * sG / (b * b) + cG * cG / (a * a));
    Point p{};
    ellipsePoint(D, I, F, rho, p.x, p.y, p.z);
    // A non-finite point breaks the curve, so the next finite point starts a new run instead of
    // being joined across the gap.
    if (!p.finite()) {
      havePrev = false;
      continue;
    }
    if (!havePrev) {
      prev = p;
      havePrev = true;
      lower = !(p.z < 0);
      continue;
    }
    Pixel from = pixelOfVector(frame, prev.x, prev.y, prev.z);
    // A strict change of sign in z marks a crossing, and a z of exactly 0 does not count. The
    // crossing is interpolated with weights from the opposite |z|. Example: prev.z = 0.3 and p.z =
    // -0.1 put it three quarters of the way to p. Its z of 0 lands it on the rim, since the
    // projection uses only |z| and the direction of (x, y).
    if ((p.z < 0 && prev.z > 0) || (p.z > 0 && prev.z < 0)) {
      const double az = std::fabs(p.z), bz = std::fabs(prev.z);
      const double cx = (p.x * bz + prev.x * az) / (az + bz);
      const double cy = (p.y * bz + prev.y * az) / (az + bz);
      const Pixel crossing = pixelOfVector(frame, cx, cy, 0);
      out.push_back({from, crossing, lower});
      lower = !(p.z < 0);
      from = crossing;
    }
    out.push_back({from, pixelOfVector(frame, p.x, p.y, p.z), lower});
    prev = p;
  }
  return out;
}

std::optional<Pixel> primitiveCrossing(Pixel p0, Pixel q0, std::int64_t cx, std::int64_t cy,
                                       std::int64_t R) {
  const double px = static_cast<double>(p0.x - cx), py = static_cast<double>(p0.y - cy);
  const double qx = static_cast<double>(q0.x - cx), qy = static_cast<double>(q0.y - cy);
  const double r = static_cast<double>(R);
  // The distance inside the circle is floored at half a pixel, so a point on or beyond the rim
  // still gets a finite, heavy weight.
  const double dp = std::max(r - std::hypot(px, py), 0.5);
  const double dq = std::max(r - std::hypot(qx, qy), 0.5);
  const double sumX = qx / dq + px / dp;
  const double sumY = qy / dq + py / dp;
  // Example: with R 100, offsets (90, 0) and (-50, 0) give dp 10 and dq 50. The sums are -1 + 9 =
  // 8 and 0, so the crossing is (cx + 100, cy), on the side of the point nearer the rim.
  double K = std::trunc(sumX);
  double L = std::trunc(sumY);
  if (K == 0 && L == 0) {
    // Both points lie well inside the circle: whole units leave no direction.
    K = sumX;
    L = sumY;
  }
  const double s = std::hypot(K, L);
  if (!(s > 0) || !std::isfinite(s)) return std::nullopt;
  return Pixel{truncPixel(K * r / s + static_cast<double>(cx)),
               truncPixel(L * r / s + static_cast<double>(cy))};
}

std::optional<std::pair<double, double>> planeArcLimits(std::int64_t style, double arcStart,
                                                        double arcStop) {
  switch (style) {
    case 1:
      return std::pair{-kPi, 0.0};
    case 2:
      return std::pair{0.0, kPi};
    case 3:
      return std::pair{-kPi, kPi};
    case 4: {
      const double A = arcStart * kDegToRad, B = arcStop * kDegToRad;
      // The arc of less than 180 degrees between the two limits.
      if (arcStop - arcStart > 0) {
        if (arcStop - arcStart < 180) return std::pair{A, B};
        return std::pair{B, A + kTwoPi};
      }
      if (arcStart - arcStop < 180) return std::pair{B, A};
      return std::pair{A, B + kTwoPi};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace EQGeometry
