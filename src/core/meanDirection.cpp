#include "core/meanDirection.h"

#include "core/Angles.h"
#include "core/FitList.h"

void meanDirection::copy(const meanDirection* source) {
  if (source == nullptr) return;
  // Held by value, so the two records never share a fit or an eigen result.
  fishPlaneFitPoints = source->fishPlaneFitPoints;
  GeoEigen = source->GeoEigen.value_or(EigenResult{});
  StrEigen = source->StrEigen.value_or(EigenResult{});

  GeoDeclination = source->GeoDeclination;
  GeoInclination = source->GeoInclination;
  geoKappaMax = source->geoKappaMax;
  geoKappaMin = source->geoKappaMin;
  geo_R = source->geo_R;
  Geo_a95 = source->Geo_a95;
  Geo_a95_2 = source->Geo_a95_2;
  Geo_a95_azimuth = source->Geo_a95_azimuth;
  latitude = source->latitude;
  longitude = source->longitude;
  localityAbbrev = source->localityAbbrev;
  nUsed = source->nUsed;
  sourceType = source->sourceType;
  StrDeclination = source->StrDeclination;
  StrInclination = source->StrInclination;
  strKappaMax = source->strKappaMax;
  strKappaMin = source->strKappaMin;
  str_R = source->str_R;
  Str_a95 = source->Str_a95;
  Str_a95_2 = source->Str_a95_2;
  Str_a95_azimuth = source->Str_a95_azimuth;
  type = source->type;
  textCode = source->textCode;
  userAbbrev = source->userAbbrev;
  userComment = source->userComment;
  // The pole and the standard deviations belong to the receiver: they are worked out for the
  // record where it is shown.
  hasChanged = true;
}

void meanDirection::reverse() {
  GeoDeclination = Utilities::detail::wrapTurns(360.0 - GeoDeclination, 360.0);
  GeoInclination = -GeoInclination;
  StrDeclination = Utilities::detail::wrapTurns(360.0 - StrDeclination, 360.0);
  StrInclination = -StrInclination;
}

void setFitListOrigin(meanDirection& mean, const FitList& list) {
  mean.sourceType.assign(1, 'L');  // (a one-letter literal here trips a GCC 12 warning)
  const std::string& name = list.name;
  mean.localityAbbrev = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
  if (list.hasSite) {
    mean.latitude = list.latitude;
    mean.longitude = list.longitude;
  }
}
