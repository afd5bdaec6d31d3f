#include "stats/JJ0Components.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

myVector unitOf(double declination, double inclination) {
  myVector v;
  v.load(declination, inclination);
  return v;
}

// The horizontal unit vector 90 degrees clockwise of a direction's declination (the sum is
// loaded unreduced).
myVector clockwiseHorizontal(const myVector& v) {
  return unitOf(v.declination() + 90.0, 0.0);
}

// The unit normal of two components, which the third component is when two are given: the
// pane of the third then shows the moment along it, as it does for a third given by the user.
// Their bare cross product is only sin(angle) long and would scale that pane by 1/sin(angle).
// Parallel components have no normal; their zero cross product is returned as it is.
myVector unitNormal(const myVector& a, const myVector& b) {
  const myVector n = a.cross(b);
  return n.length() > 0.0 ? n.unit() : n;
}

std::string suffix(bool geo) {
  return geo ? " Geo" : " Tilt";
}

}  // namespace

void JJ0Components::define(long long count, const std::array<Entry, 3>& entries,
                           const ToGeographic& toGeographic) {
  // One component's source, frame and geographic vector.
  auto take = [&](const Entry& e, myVector& comp, myVector& source, bool& geo) {
    source = unitOf(e.azimuth, e.plunge);
    geo = e.geo;
    comp = geo ? source : toGeographic(source.declination(), source.inclination());
  };
  if (count >= 1) take(entries[0], comp1, comp1source, comp1Geo);
  if (count >= 2) {
    take(entries[1], comp2, comp2source, comp2Geo);
    if (count == 2) {
      comp3source = unitNormal(comp1, comp2);
      comp3Geo = true;
      comp3 = comp3source;
    } else {
      take(entries[2], comp3, comp3source, comp3Geo);
    }
  }
  numComponents = count;
}

JJ0Components::Build JJ0Components::buildComponentMatrix() {
  Build result;
  const long long entered = numComponents;
  for (;;) {
    EigenResult E;
    if (numComponents < 0 || numComponents > 3) {
      JJ0CompMat.reset();
      result.message = kBuildErrorMessage;
      break;
    }
    if (numComponents == 0) {
      JJ0CompMat = E;
      result.built = true;
      break;
    }
    if (numComponents == 1) {
      comp2 = clockwiseHorizontal(comp1);
      comp3 = comp1.cross(comp2);
    } else if (numComponents == 2) {
      if (comp1.cross(comp2).length() < kDegenerate) {
        numComponents = 1;
        result.message = kIdenticalMessage;
        comp2 = clockwiseHorizontal(comp1);
        comp3 = comp1.cross(comp2);
      } else {
        comp3 = unitNormal(comp1, comp2);
      }
    } else if (std::fabs(comp1.dot(comp2.cross(comp3))) < kDegenerate) {
      --numComponents;  // three in one plane: the third goes, without a word
      continue;
    }
    const myVector* columns[] = {nullptr, &comp1, &comp2, &comp3};
    for (int c = 1; c <= 3; ++c) {
      E.emat[1][c] = columns[c]->x;
      E.emat[2][c] = columns[c]->y;
      E.emat[3][c] = columns[c]->z;
    }
    JJ0CompMat = E.GaussJ();
    if (JJ0CompMat) {
      result.built = true;
      break;
    }
    --numComponents;
  }
  // A count lowered to two takes the configuration of two: the third is their normal.
  if (numComponents == 2 && entered == 3) {
    comp3source = unitNormal(comp1, comp2);
    comp3Geo = true;
  }
  result.numComponents = numComponents;
  return result;
}

JJ0Components::Build JJ0Components::rebuildComps(const ToGeographic& toGeographic) {
  if (numComponents == 0) return Build{true, 0, {}};
  if (!comp1Geo) comp1 = toGeographic(comp1source.declination(), comp1source.inclination());
  if (!comp2Geo) comp2 = toGeographic(comp2source.declination(), comp2source.inclination());
  if (numComponents == 2) {
    comp3source = unitNormal(comp1, comp2);
    comp3 = comp3source;
  } else if (!comp3Geo) {
    comp3 = toGeographic(comp3source.declination(), comp3source.inclination());
  }
  return buildComponentMatrix();
}

JJ0Components::Panes JJ0Components::panes() const {
  Panes p;
  p.main.inUse = true;
  if (numComponents <= 0) {
    p.main.compLabel = "Total";
    return p;
  }
  if (numComponents == 1) {
    const std::string label = directionText(comp1source) + suffix(comp1Geo);
    p.main = Pane{true, -1, comp1, "Normal " + label};
    p.panel1 = Pane{true, 1, comp1, label};
    p.Separator1Percent = 0.5;
    return p;
  }
  p.main = Pane{true, 3, comp3, directionText(comp3source) + suffix(comp3Geo)};
  p.panel1 = Pane{true, 2, comp2, directionText(comp2source) + suffix(comp2Geo)};
  p.panel2 = Pane{true, 1, comp1, directionText(comp1source) + suffix(comp1Geo)};
  p.Separator1Percent = 2.0 / 3.0;
  p.Separator2Percent = 1.0 / 3.0;
  return p;
}

std::array<double, 3> JJ0Components::coefficients(const myVector& v) const {
  std::array<double, 3> a{};
  if (!JJ0CompMat) return a;
  const auto& m = JJ0CompMat->emat;
  for (int r = 1; r <= 3; ++r)
    a[static_cast<size_t>(r - 1)] = m[r][1] * v.x + m[r][2] * v.y + m[r][3] * v.z;
  return a;
}

double JJ0Components::normalPart(const myVector& v) const {
  const double along = coefficients(v)[0];
  // Rounding can make the difference slightly negative for a vector along component 1.
  return std::sqrt(std::max(0.0, v.dot(v) - along * along));
}

std::string JJ0Components::directionText(const myVector& v) {
  return NumberText::format(v.declination(), "-###.#") + " " +
         NumberText::format(v.inclination(), "-##.#");
}

JJ0Components::Field JJ0Components::refusedField(long long rows,
                                                 const std::array<FieldTexts, 3>& texts) {
  auto outside = [](const std::string& text, double limit) {
    const double v = NumberText::val(text);
    return std::isinf(v) || v > limit || v < -limit;
  };
  const long long last = std::min<long long>(rows, 3);
  for (long long r = 1; r <= last; ++r) {
    const FieldTexts& t = texts[static_cast<size_t>(r - 1)];
    const int base = 2 * static_cast<int>(r) - 1;  // Azimuth1, Azimuth2, Azimuth3
    if (outside(t.azimuth, 360.0)) return static_cast<Field>(base);
    if (outside(t.plunge, 180.0)) return static_cast<Field>(base + 1);
  }
  return Field::None;
}
