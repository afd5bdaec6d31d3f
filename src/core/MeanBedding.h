#pragma once
// The mean bedding of a site: the Fisher mean of its specimens' bedding poles turned back into
// a strike and a dip.

#include "core/myVector.h"

#include <optional>
#include <span>

// A bed, degrees: right-hand-rule strike (the bed dips towards strike + 90) and dip.
struct Bedding {
  double strike = 0.0;
  double dip = 0.0;
};

// The downward normal of the bed: declination strike - 90, inclination 90 - dip.
myVector beddingPole(const Bedding& bed);

// The bed whose pole is the unit resultant of the beds' poles: strike brought once into
// 0 .. 360 (360 stays 360), dip 0 or more (a mean pole within rounding of the vertical would
// give a dip a hair below 0: that bed is flat). None without beds, or when the poles cancel
// (their resultant is shorter than 1e-6), for then no direction is their mean.
std::optional<Bedding> meanBedding(std::span<const Bedding> beds);
