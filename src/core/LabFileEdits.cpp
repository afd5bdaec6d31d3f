/*
 * Chooses a refusal message from the site type and the edit: APP and JRA sites refuse cutting and
 * pasting steps, only JRA sites refuse recalculation, and other types get an empty string.
 */
#include "core/LabFileEdits.h"

#include "core/Site.h"

namespace LabFileEdits {

namespace {

const char* const kKept = "the laboratory's file keeps every measurement as measured";

}  // namespace

std::string refusal(long long siteType, Edit edit) {
  const bool app = siteType == Site::kAPP;
  const bool jra = siteType == Site::kJRA;
  if (!app && !jra) return {};
  const std::string file = app ? "an APP file" : "a JRA file";
  switch (edit) {
    case Edit::CutSteps:
      return "Steps cannot be cut from a specimen of " + file + ": " + kKept +
             ", so a cut step would come back when the site is opened again.";
    case Edit::PasteSteps:
      return "Steps cannot be pasted into a specimen of " + file + ": " + kKept +
             ", so a pasted step would be lost when the site is opened again.";
    case Edit::RecalculateFromGeographic:
    case Edit::RecalculateFromTiltCorrected:
      // An APP site gets no refusal for a recalculation.
      if (!jra) return {};
      return "A specimen of a JRA file can only be recalculated from its core measurements: " +
             std::string(kKept) +
             ", and its directions follow from them and the orientation each time it is read.";
  }
  // Reached only for an Edit value outside the listed ones.
  return {};
}

}  // namespace LabFileEdits
