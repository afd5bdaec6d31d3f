#pragma once
// One mean direction and its statistics, held twice: in geographic and in tilt-corrected
// coordinates. The statistics fill it from the selected fits of a fit list, the means lists
// keep it in its three-line text form, and the reports add its pole.
//
// A plain record: a new one holds 0 in every number (latitude, longitude and VGP_A95 too, not
// the missing-value mark -999), empty texts, no eigen results and no plane-fit points.
// The C++ copy is a full copy; copy() is the copy of a mean being saved (see there).

#include "core/EigenResult.h"
#include "core/LSQStep.h"

#include <optional>
#include <string>
#include <vector>

class FitList;

class meanDirection {
 public:
  // Angles are degrees; declinations 0 to 360, inclinations -90 to 90 (positive down).
  double GeoDeclination = 0.0;
  double GeoInclination = 0.0;
  std::string type;          // name of the statistic that filled the record ("Fisher", ...)
  double geoKappaMin = 0.0;  // a Fisher mean stores its kappa in both
  double geoKappaMax = 0.0;
  double Geo_a95 = 0.0;    // alpha95; the first semi-axis of an elliptical region
  double Geo_a95_2 = 0.0;  // second semi-axis; equal to Geo_a95 for a Fisher mean
  double nUsed = 0.0;      // N of the statistic (a plane may count one half)
  double StrDeclination = 0.0;
  double StrInclination = 0.0;
  double strKappaMin = 0.0;
  double strKappaMax = 0.0;
  double Str_a95 = 0.0;
  double Str_a95_2 = 0.0;
  std::optional<EigenResult> GeoEigen;  // eigenvector statistics only
  std::optional<EigenResult> StrEigen;
  double Geo_a95_azimuth = 0.0;  // orientation of the confidence ellipse; 0 for Fisher
  double Str_a95_azimuth = 0.0;
  bool hasChanged = false;  // set by the statistics and by copy; nothing reads it
  // The plane and arc fits of a combined mean, each turned into one direction on its circle,
  // in the order they were added.
  std::vector<LSQStep> fishPlaneFitPoints;
  std::string sourceType;  // "L" computed from a fit list, "N" entered by hand
  // The statistic code (method, source and geometry letter) of the text the record was read
  // from; empty for a record that was not read. Several codes read as one name ("Bingham "),
  // so the text is written again with this code while the name is still the one read.
  std::string textCode;
  std::string localityAbbrev;
  std::string userAbbrev;
  std::string userComment;
  double latitude = 0.0;  // site of the mean; -999 when the site has none
  double longitude = 0.0;
  double geo_R = 0.0;  // length of the resultant of the unit vectors
  double str_R = 0.0;
  double VGPLatitude = 0.0;
  double VGPLongitude = 0.0;
  double VGP_A95 = 0.0;   // -999: the pole has no A95
  double geostdev = 0.0;  // angular standard deviation of the fits about the mean
  double strstdev = 0.0;

  // Makes this record a copy of the source for saving it: every field is taken, the plane-fit
  // points and eigen results as new records of their own (an absent eigen result becomes an
  // empty one), except the pole (VGPLatitude, VGPLongitude, VGP_A95) and the two standard
  // deviations, which keep this record's values. hasChanged becomes true. Nothing happens
  // when there is no source.
  void copy(const meanDirection* source);
  void copy(const meanDirection& source) { copy(&source); }

  // Reflects the directions of both frames: declination 360 - D (brought into 0 to 360, 360
  // itself staying), inclination -I. Nothing else changes.
  void reverse();
};

// What a mean computed from a fit list takes from it: source "L", the list's file name less
// its last four characters as locality, and the site's position when the list knows it.
void setFitListOrigin(meanDirection& mean, const FitList& list);
