/*
 * Builds a specimen's four description lines as Latin-1 bytes. Every angle goes through one shared
 * number pattern, and a one-byte degree sign follows it.
 */
#include "core/SampleInfo.h"

#include "core/NumberText.h"
#include "core/Sample.h"

namespace SampleInfo {

namespace {

// This degree sign is Latin-1, a single byte, because these lines stay file text and are not
// UTF-8.
const char* const kDegree = "\xB0";

std::string angle(double value) {
  return NumberText::format(value, "-###.#");
}

}  // namespace

std::vector<std::string> lines(const Sample& sample, bool trueNorth) {
  // Only the strikes take this offset: the dips are printed as stored.
  const double offset = trueNorth ? sample.magdec : 0.0;
  const std::string north = trueNorth ? "TN " : "MN ";
  // The volume line reuses the angle pattern, and the declination has its own "-###.0" pattern.
  return {
      "Sample " + sample.fullname,
      "Core plate strike " + north + angle(static_cast<double>(sample.plateStr) + offset) +
          kDegree + " dip " + angle(static_cast<double>(sample.plateDip)) + kDegree,
      "Bedding strike " + north + angle(sample.bedStr + offset) + kDegree + " dip " +
          angle(sample.bedDip) + kDegree,
      "Volume/Mass " + angle(static_cast<double>(sample.volume)) + "; Magn. Decl. " +
          NumberText::format(sample.magdec, "-###.0"),
  };
}

}  // namespace SampleInfo
