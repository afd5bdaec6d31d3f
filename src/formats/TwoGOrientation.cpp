#include "formats/TwoGOrientation.h"

namespace TwoGOrientation {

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
  double azimuth = static_cast<double>(plateStrike) - 90.0;
  if (azimuth < 0.0) azimuth += 360.0;
  return azimuth;
}

double coreDip(float plateDip) {
  return 90.0 - static_cast<double>(plateDip);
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
  return f;
}

}  // namespace TwoGOrientation
