/*
 * Builds the shared start of the eigenvector means: gatherFits sums the selected fits into tensors
 * and resultants, isFinite screens them, and startEigenMean decomposes both tensors before
 * nameEigenMean settles the name and the kind. When the kind is refused, the mean is left
 * untouched; when nothing usable is gathered, the empty result is written.
 */
#include "stats/OrientationTensor.h"

#include "core/Eigen.h"
#include "core/FitList.h"
#include "core/LSQStep.h"
#include "core/meanDirection.h"

#include <cmath>
#include <string>

namespace MeanStats {

bool isPlaneFit(std::string_view fitType) {
  return fitType == "P" || fitType == "p" || fitType == "C" || fitType == "c";
}

namespace {

// Adds 1 only on the diagonal, rows and columns 1..3; followed by addOuterProduct at weight -1, it
// leaves Id - x·xᵀ.
void addIdentity(EigenResult& tensor) {
  for (int r = 1; r <= 3; ++r) tensor.emat[r][r] += 1.0;
}

}  // namespace

FitTensors gatherFits(const FitList& fits, long long kind, int lineWeight) {
  FitTensors t;
  for (long long i = 1; i <= fits.numLSQ(); ++i) {
    const LSQStep& fit = fits.fit(i);
    if (fit.On != 2) continue;
    ++t.fits;
    myVector x, y;
    x.load(fit.geoDec, fit.geoInc);
    y.load(fit.strDec, fit.strInc);
    // Under kind 2 only plane fits take this branch; under every other kind each selected fit
    // does, lines and planes alike.
    if (kind != kEigenLinesPlanes || isPlaneFit(fit.FitType)) {
      addOuterProduct(t.geoTensor, x, 1.0);
      addOuterProduct(t.strTensor, y, 1.0);
      if (kind == kEigenLines || kind == kEigenBest) {
        t.geoResultant = t.geoResultant + x;
        t.strResultant = t.strResultant + y;
      }
      t.nUsed += 1;
    } else {
      // A line among planes: the plane perpendicular to it, as its two axes.
      t.geoResultant = t.geoResultant + x;
      t.strResultant = t.strResultant + y;
      addIdentity(t.geoTensor);
      addOuterProduct(t.geoTensor, x, -1.0);
      addIdentity(t.strTensor);
      addOuterProduct(t.strTensor, y, -1.0);
      // A line adds lineWeight to nUsed but still one to fits: with lineWeight 2, two planes and
      // one line give nUsed 4 and fits 3.
      t.nUsed += lineWeight;
    }
  }
  return t;
}

bool isFinite(const FitTensors& tensors) {
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c)
      if (!std::isfinite(tensors.geoTensor.emat[r][c]) ||
          !std::isfinite(tensors.strTensor.emat[r][c]))
        return false;
  return true;
}

long long nameEigenMean(meanDirection& mean, std::string_view prefix, long long kind) {
  const char* suffix = "";
  switch (kind) {
    case kEigenLines:
      suffix = " Line";
      break;
    case kEigenPlanes:
      suffix = " Plane";
      break;
    case kEigenLinesPlanes:
      suffix = " Line + Plane";
      break;
    case kEigenBest:
      // The kind turns on the second eigenvalue against the first: 0.3 / 0.5 = 0.6 is named a
      // plane, 0.2 / 0.5 = 0.4 a line. GeoEigen must already hold the decomposition, which is why
      // startEigenMean decomposes before naming.
      if (mean.GeoEigen->eval[2] / mean.GeoEigen->eval[1] > 0.5) {
        suffix = " best as plane";
        kind = kEigenPlanes;
      } else {
        suffix = " best as line";
        kind = kEigenLines;
      }
      break;
  }
  mean.type = std::string(prefix) + suffix;
  return kind;
}

void writeEmptyEigenResult(meanDirection& mean) {
  mean.GeoDeclination = 0;
  mean.GeoInclination = 0;
  mean.geoKappaMin = 0;
  mean.geoKappaMax = 0;
  mean.StrDeclination = 0;
  mean.StrInclination = 0;
  mean.strKappaMin = 0;
  mean.strKappaMax = 0;
  mean.Geo_a95 = 180;
  mean.Geo_a95_2 = 180;
  mean.Str_a95 = 180;
  mean.Str_a95_2 = 180;
}

std::optional<EigenMeanStart> startEigenMean(meanDirection& mean, const FitList& fits,
                                             long long kind, int lineWeight,
                                             std::string_view prefix) {
  if (kind != kEigenLines && kind != kEigenPlanes && kind != kEigenLinesPlanes &&
      kind != kEigenBest)
    return std::nullopt;  // no other kind is ever asked for
  EigenMeanStart start;
  start.tensors = gatherFits(fits, kind, lineWeight);
  mean.nUsed = start.tensors.nUsed;
  // nUsed is written before this check, so a mean stopped for a non-finite tensor still carries
  // the count of its fits.
  if (start.tensors.nUsed == 0 || !isFinite(start.tensors)) {
    writeEmptyEigenResult(mean);
    return std::nullopt;
  }
  mean.GeoEigen = Utilities::Eigen(start.tensors.geoTensor);
  mean.StrEigen = Utilities::Eigen(start.tensors.strTensor);
  start.kind = nameEigenMean(mean, prefix, kind);
  return start;
}

}  // namespace MeanStats
