#pragma once
// The edits of a specimen that the laboratory file of its site cannot keep. APP and JRA sites
// keep every specimen in the laboratory's own file, whose writers patch the specimen's lines in
// place: they add and remove no line, and the JRA writer writes the orientation alone, its
// directions following from the measured components each time the file is read. Such an edit
// is refused before anything changes, rather than reported saved and lost.

#include <string>

namespace LabFileEdits {

enum class Edit {
  CutSteps,
  PasteSteps,
  // An orientation edit that keeps the geographic or the tilt-corrected directions and so
  // gives the steps new core directions.
  RecalculateFromGeographic,
  RecalculateFromTiltCorrected,
};

// Empty when a site of this type (Site::kCIT, kAPP, ...) can keep the edit in its files;
// otherwise the message that refuses it.
std::string refusal(long long siteType, Edit edit);

}  // namespace LabFileEdits
