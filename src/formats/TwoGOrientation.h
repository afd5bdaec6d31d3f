#pragma once
// Conversions between the orientation a 2G binary file holds (core azimuth and dip, bedding dip
// direction and dip with an overturned flag) and the one a specimen record keeps (core-plate
// strike and dip, bedding strike and dip by the right-hand rule). All angles in degrees.

namespace TwoGOrientation {

// The bedding as the specimen record keeps it: an overturned bed has a dip above 90.
struct Bedding {
  double strike = 0.0;
  double dip = 0.0;
};

// The bedding fields of the file.
struct FileBedding {
  double dipDirection = 0.0;
  double dip = 0.0;
};

// From the file to the record. The plate fields are single precision: the test against 360
// is made on the rounded value, as the record will hold it.
float plateStrike(double coreAzimuth);
float plateDip(double coreDip);
Bedding bedding(double dipDirection, double dip, bool overturned);

// From the record back to the file, with the overturned flag the file already holds. The
// plate fields are taken by their own decimal digits, so that a text cut to its field keeps them.
double coreAzimuth(float plateStrike);
double coreDip(float plateDip);
FileBedding fileBedding(double strike, double dip, bool overturned);

}  // namespace TwoGOrientation
