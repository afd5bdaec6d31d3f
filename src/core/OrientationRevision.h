#pragma once
// A specimen given a new bedding and core-plate orientation: a revised copy in which every
// measured step keeps its directions in one chosen frame and has the other two recomputed,
// rounded to a tenth of a degree, with its step line rebuilt. Also what the orientation editor
// shows and converts as text: the present orientation, the switch of the strikes between
// magnetic and true north, the rows of the revised steps and the entries it refuses.
//
// Strikes are stored relative to magnetic north; a strike relative to true north is the stored
// strike plus the specimen's magdec. Dips never shift. The specimen given is never changed.

#include "core/Sample.h"

#include <string>
#include <string_view>
#include <vector>

namespace OrientationRevision {

// The frame whose directions a revision keeps (the rows of "Recalculate from:").
enum class StartingFrame { Core = 0, Geographic = 1, TiltCorrected = 2 };

// The four orientation values as text: the entry fields (new values) or the labels of the
// stored ones. An empty entry stands for the specimen's stored value.
struct Orientation {
  std::string bedStrike;
  std::string bedDip;
  std::string plateStrike;
  std::string plateDip;
  bool operator==(const Orientation&) const = default;
};

// The revised copy of `original`: its bedding and core plate from the entries (a strike typed
// against true north has magdec taken off; the plate values are kept at single precision, as
// the specimen stores them), every measured step 1 .. numSteps - 1 recomputed from `from`, the
// two other frames rounded to 0.1 degree (the second computed from the rounded first), and its
// line rebuilt. The directions of the starting frame keep their full precision; the origin
// step is copied as it stands. Entries are not brought into any range.
Sample ReviseData(const Sample& original, const Orientation& entries, StartingFrame from,
                  bool showTrueDirections);

// One row per measured step of a revised specimen, in step order: the step letter, a blank and
// the first 58 columns of the step line (identifier to core inclination and one blank).
std::vector<std::string> revisedRows(const Sample& revised);

// The specimen's stored orientation as the editor writes it into its labels and, on opening,
// into its fields: strikes shifted by magdec when shown against true north, nothing wrapped
// into 0 to 360; plate values at single precision.
Orientation orientationTexts(const Sample& specimen, bool showTrueDirections);

// The entries after the switch between magnetic and true north: each strike field gets its
// number shifted by magdec (plus toward true north, minus back), an empty one the stored
// strike in the new reference; the dip fields stay as they are, empty or not.
Orientation switchReference(const Orientation& entries, const Sample& specimen, bool toTrueNorth);

// Which entry an edit touches; the values are the editor's field numbers.
enum class EntryField { BedStrike = 1, BedDip = 2, PlateStrike = 3, PlateDip = 4 };

// True when the editor refuses a field's new text: a number that reads as infinity, and, for a
// specimen of a JRA file, a core-plate dip whose whole degrees take more than the two columns
// the JRA file gives them (99.5 and up, -9.5 and down), since it would not read back.
bool entryRefused(EntryField field, std::string_view text, bool jraSpecimen);

}  // namespace OrientationRevision
