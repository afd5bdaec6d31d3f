/*
 * Turns each bed into its downward pole, sums the poles only to check that they do not cancel,
 * then hands them to FisherME and turns the mean pole back into a strike and a dip.
 */
#include "core/MeanBedding.h"

#include "core/TiltAndPoles.h"

#include <vector>

namespace {

// Below this length the poles' resultant has no direction worth a bedding.
constexpr double kShortestResultant = 1e-6;

}  // namespace

myVector beddingPole(const Bedding& bed) {
  myVector pole;
  pole.load(bed.strike - 90.0, 90.0 - bed.dip);
  return pole;
}

std::optional<Bedding> meanBedding(std::span<const Bedding> beds) {
  if (beds.empty()) return std::nullopt;
  // Element 0 is FisherME's placeholder.
  std::vector<myVector> poles(1);
  myVector sum;
  for (const Bedding& bed : beds) {
    poles.push_back(beddingPole(bed));
    sum = sum.plus(poles.back());
  }
  if (sum.length() < kShortestResultant) return std::nullopt;
  const myVector m = Utilities::FisherME(poles);
  Bedding mean;
  // Adding 90 undoes the strike - 90 of beddingPole.
  mean.strike = m.declination() + 90.0;
  if (mean.strike > 360.0) mean.strike -= 360.0;
  mean.dip = 90.0 - m.inclination();
  if (mean.dip < 0.0) mean.dip = 0.0;
  return mean;
}
