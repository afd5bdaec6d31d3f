#pragma once
// One specimen: its name and comment, the orientation of its core plate and of the bedding,
// its volume and stratigraphic level, the site's magnetic declination, and its steps. Carries
// the transforms between core, geographic and tilt-corrected coordinates and the step
// selection. It knows no file layout: each specimen file format is its own unit in src/formats,
// whose functions take the Sample they fill or write.

#include "core/SiteValues.h"
#include "core/demagStep.h"
#include "core/myVector.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Sample {
 public:
  // The selected steps and their step code.
  struct Selection {
    std::vector<long long> steps;  // indices into measure, ascending
    std::string code;              // e.g. "A-CEFI"
  };

  std::string fullname;
  std::string comment;
  // Columns 1-13 of a CIT header line as read, and the name the specimen was read under. A
  // laboratory's header may hold more than the name there ("PI47- 2a mag compass..."): while
  // the name is unchanged, a save writes those columns back instead of the padded name, so that
  // no text of the header is lost.
  std::string headerName;
  std::string headerNameOf;
  float plateDip = 0.0f;  // angle between the core frame's z axis and the vertical
  float plateStr = 0.0f;  // with the declination added, the azimuth of the core's y axis
  double bedDip = 0.0;
  double bedStr = 0.0;  // right-hand rule; the transforms add a declination to it
  float volume = 0.0f;  // volume or mass, as the file gives it
  // The specimen's windows, held for their owner; never dereferenced by the core.
  void* EQWindID = nullptr;
  void* ZijWindID = nullptr;
  void* J0WindID = nullptr;
  // Index of the last element of measure: after a successful read the measured steps plus
  // the origin step.
  long long numSteps = 0;
  // Index 0 holds no step; measured steps at 1 .. numSteps - 1 in file order, the origin step
  // at numSteps. Steps are shared with the windows and level records that show them.
  std::vector<std::shared_ptr<demagStep>> measure{nullptr};
  float stratLevel = 0.0f;
  double magdec = 0.0;   // the site's magnetic declination, set by the caller before reading
  double foldstr = 0.0;  // fold axis of the 2G format; no transform uses it
  double folddip = 0.0;
  double mass = 0.0;

  // Step letter of step n: A..Z for 1..26, then a..z and the following characters from 27 on.
  // Empty for a step that has no single-byte letter (n < 1 or n > 185).
  static std::string stepLetter(long long n);
  // The step that a letter names (0 or less for characters below "A").
  static long long stepOfLetter(char c);

  // The selected steps (On 2) of 1 .. numSteps and their step code.
  Selection selection() const;
  // The same steps alone, ascending.
  std::vector<long long> selectedSteps() const;
  // The step code of ascending step indices: a run of three or more steps as its first and
  // last letters joined by "-", two neighbours and single steps by their letters ("A-CEFI").
  static std::string stepCode(const std::vector<long long>& steps);
  // Sets the states of the steps from a step code; false when a letter names a step beyond
  // numSteps, when the code does not run in ascending steps, or when a seven-character code
  // ends in "-" (cut off in a fit file; its run is applied all the same).
  bool selectFromString(const std::string& code);
  // Steps of 1 .. numSteps with On 2, the origin step included.
  long long numberSelected() const;

  // Makes this record an independent copy of source: every field, and new step records that
  // hold every field of the source's steps.
  void copy(const Sample& source);
  // A new origin step ("ORIGIN", all zero, shown); not appended.
  std::shared_ptr<demagStep> addOrigin() const;

  // Between geographic and tilt-corrected coordinates with the bedding; forward true goes to
  // tilt-corrected. A new unit vector.
  myVector geo2tilt(double dec, double inc, double declination, bool forward) const;
  myVector geo2tilt(double dec, double inc, bool forward) const;
  // Between core and geographic coordinates with the core-plate orientation; toCore false
  // goes from core to geographic, true back. A new unit vector.
  myVector core2geo(double dec, double inc, double plateStrike, double plateDip, double declination,
                    bool toCore) const;
  myVector core2geo(double dec, double inc, bool toCore) const;

  // The comment as it reads: its text up to its first NUL. A 2G file pads its comment field
  // with NULs, and may keep bytes of an older, longer comment after the first of them; the
  // record holds the whole field, so that a save writes it back as it was.
  std::string_view readableComment() const;

  // Delimited export lines: the specimen-level values first, then each measured step's values,
  // one line per step (a single line when no step field is named). The comment is written as
  // it reads (readableComment), no NUL of its padding with it. The delimiter never stands
  // inside a value: in the name and the locality name it becomes "_", in the comment a blank
  // (with the blank delimiter the comment's blanks become "_").
  std::vector<std::string> exportLines(const std::vector<std::string>& names,
                                       const std::string& delimiter, const SiteValues& site) const;

  // The last step index up to `last` that measure holds (a record left by a failed read may
  // hold fewer steps than numSteps says).
  long long heldUpTo(long long last) const;
};
