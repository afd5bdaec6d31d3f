#include "formats/TwoGOrientation.h"

#include "formats/FieldNumberText.h"

#include <cmath>

namespace TwoGOrientation {

namespace {

// The fields are at most five bytes wide and are cut, not rounded, so no field shows a fourth
// decimal. Below that lies only noise that a cut would turn into a wrong last digit: the
// float's (a plate strike of 1.3 held after wrapping 361.3 is 1.2999878) and the last bit of a
// subtraction (90 - 89.7 is 0.29999999999999716).
double settled(double value) {
  if (!(std::fabs(value) < 1e12)) return value;  // no decimals to settle, or not a number
  return std::round(value * 1e4) / 1e4;
}

}  // namespace

float plateStrike(double coreAzimuth) {
  float strike = static_cast<float>(coreAzimuth + 90.0);
  // Only values above 360 are reduced: an azimuth of 270 keeps a strike of 360.
  if (strike > 360.0f) strike = static_cast<float>(static_cast<double>(strike) - 360.0);
  return strike;
}

float plateDip(double coreDip) {
  return static_cast<float>(90.0 - coreDip);
}

Bedding bedding(double dipDirection, double dip, bool overturned) {
  Bedding b{dipDirection - 90.0, dip};
  if (b.strike < 0.0) b.strike += 360.0;
  if (overturned) {
    b.strike += 180.0;
    if (b.strike > 360.0) b.strike -= 360.0;
    b.dip = 180.0 - b.dip;
  }
  return b;
}

double coreAzimuth(float plateStrike) {
  double azimuth = FieldNumberText::widened(plateStrike) - 90.0;
  if (azimuth < 0.0) azimuth += 360.0;
  return settled(azimuth);
}

double coreDip(float plateDip) {
  return settled(90.0 - FieldNumberText::widened(plateDip));
}

FileBedding fileBedding(double strike, double dip, bool overturned) {
  if (overturned) {
    // The record holds an overturned bed turned by 180 with a dip above 90: turn it back.
    strike -= 180.0;
    if (strike < 0.0) strike += 360.0;
    dip = 180.0 - dip;
  }
  FileBedding f{strike + 90.0, dip};
  if (f.dipDirection > 360.0) f.dipDirection -= 360.0;
  return {settled(f.dipDirection), settled(f.dip)};
}

}  // namespace TwoGOrientation
