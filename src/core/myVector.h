#pragma once
// The Cartesian 3-vector in which every direction and magnetisation is carried: x north,
// y east, z down (right-handed). Nothing keeps a vector at unit length; only load(dec, inc),
// unit, closestPoint and makeVGP make unit vectors. Angles are degrees except the great-circle
// arc limits of closestArcPoint and wasReversed, which are radians.
//
// Operations that return a vector always return a new one and leave their operands alone;
// load, zero, copy and makeVGP change this vector. Where an operation accepts an absent other
// operand (dot, minus, plus, copy) it takes a pointer, and nullptr gives the documented result.
//
// Arithmetic reads best with the value operators and functions below the class (a + b,
// 2.0 * v, v / n, -v, dot, cross, unit, norm). Each does per component exactly what the named
// operation does (plus, minus, times), so a formula written either way has the same bits.

class myVector {
 public:
  double x = 0.0;  // north
  double y = 0.0;  // east
  double z = 0.0;  // down

  // Scalar product; 0 when the other vector is absent.
  double dot(const myVector* other) const;
  double dot(const myVector& other) const;
  // Scalar product with the unit vector of a direction (degrees).
  double dot(double declination, double inclination) const;

  // this - other; a copy of this when the other vector is absent.
  myVector minus(const myVector* other) const;
  myVector minus(const myVector& other) const;
  // this minus the unit vector of a direction (degrees).
  myVector minus(double declination, double inclination) const;
  myVector minus(double a, double b, double c) const;

  // this + other; a copy of this when the other vector is absent.
  myVector plus(const myVector* other) const;
  myVector plus(const myVector& other) const;
  myVector plus(double a, double b, double c) const;

  myVector times(double s) const;
  myVector cross(const myVector& other) const;

  // The point of the pole's great circle nearest this direction; both are taken as unit
  // vectors. A direction on the pole (or opposite it) has no single nearest point: the
  // horizontal (y, -x, 0) is returned, not normalised.
  myVector closestPoint(const myVector& pole) const;

  // The point of the arc phi1 -> phi2 (radians, great-circle angles, run in the given sense,
  // +1 or -1) nearest this direction. With axial set, the antipodal arc counts as the arc too.
  myVector closestArcPoint(const myVector& pole, double phi1, double phi2, int sense,
                           bool axial) const;

  // True when this direction lies off the arc phi1 -> phi2 (radians) of the pole's circle.
  bool wasReversed(const myVector& pole, double phi1, double phi2, int sense) const;

  void load(double x, double y, double z);
  // Sets this to the unit vector of a direction (degrees).
  void load(double declination, double inclination);
  void zero();
  // Takes the components of the other vector; nothing changes when it is absent.
  void copy(const myVector* other);
  void copy(const myVector& other);

  double north() const { return x; }
  double east() const { return y; }
  double down() const { return z; }

  double length() const;
  // This divided by its length (not finite for the zero vector).
  myVector unit() const;

  // Degrees, 0 to 360 inclusive.
  double declination() const;
  // Degrees, -90 to 90; a vertical or zero vector gives exactly 90 (z > 0) or -90.
  double inclination() const;

  // Sets this to the virtual geomagnetic pole of a direction seen at a site (all degrees):
  // pole longitude as declination, pole latitude as inclination. The longitude is not wrapped.
  void makeVGP(double siteLatitude, double siteLongitude, double declination, double inclination);
  // The virtual geomagnetic pole of this direction at a site.
  myVector VGP(double siteLatitude, double siteLongitude) const;
};

// The value operators, component by component. Scalar products multiply as times does (s * x);
// a quotient divides each component (v / s is not v * (1 / s), which may differ in the last bit).
inline myVector operator+(const myVector& a, const myVector& b) {
  return myVector{a.x + b.x, a.y + b.y, a.z + b.z};
}
inline myVector operator-(const myVector& a, const myVector& b) {
  return myVector{a.x - b.x, a.y - b.y, a.z - b.z};
}
inline myVector operator-(const myVector& v) {
  return myVector{-v.x, -v.y, -v.z};
}
inline myVector operator*(double s, const myVector& v) {
  return myVector{s * v.x, s * v.y, s * v.z};
}
inline myVector operator*(const myVector& v, double s) {
  return s * v;
}
inline myVector operator/(const myVector& v, double s) {
  return myVector{v.x / s, v.y / s, v.z / s};
}

// The same operations as free functions, for formulas such as norm(a - b) or
// dot(cross(a, b), c); each is exactly its member (norm is length).
inline double dot(const myVector& a, const myVector& b) {
  return a.dot(b);
}
inline myVector cross(const myVector& a, const myVector& b) {
  return a.cross(b);
}
inline myVector unit(const myVector& v) {
  return v.unit();
}
inline double norm(const myVector& v) {
  return v.length();
}

// The unit vector of a direction (degrees), as load(declination, inclination) makes it.
myVector directionVector(double declination, double inclination);
