#pragma once
// One specimen: its name and comment, the orientation of its core plate and of the bedding,
// its volume and stratigraphic level, the site's magnetic declination, and its steps. Carries
// the transforms between core, geographic and tilt-corrected coordinates, the step selection
// and the readers and writers of the specimen files (each format in its own source file).

#include "core/SiteValues.h"
#include "core/demagStep.h"
#include "core/myVector.h"

#include <filesystem>
#include <memory>
#include <string>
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
  // Sets the states of the steps from a step code; false when a letter names a step beyond
  // numSteps, when the code does not run in ascending steps, or when a seven-character code
  // ends in "-" (cut off in a fit file; its run is applied all the same).
  bool selectFromString(const std::string& code);
  // Steps of 1 .. numSteps with On 2, the origin step included.
  long long numberSelected() const;

  // Makes this record an independent copy of source: header fields and new step records;
  // foldstr, folddip and mass keep their own values.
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

  // Delimited export lines: the specimen-level values first, then each measured step's values,
  // one line per step (a single line when no step field is named).
  std::vector<std::string> exportLines(const std::vector<std::string>& names,
                                       const std::string& delimiter, const SiteValues& site) const;

  // Multi-specimen laboratory files (formats/AppFile.cpp, JraFile.cpp, GilFile.cpp): one
  // specimen read out of a site's APP, JRA or GIL file by its name. Each reader returns false
  // when the file does not exist (silently; error is set when it exists but cannot be read) or
  // holds no step of the specimen (after the message "No data for sample " and the name).
  // loadMultiJRA asks the Prompter for a bedding its lines and companion file do not give.
  // SaveAPP and SaveJRA patch this specimen's orientation (and, in APP, its steps' directions)
  // into the file it was read from, every other character unchanged, and keep the previous
  // version as the file's "-old" file. They return false when the file does not exist
  // (silently), when the specimen is not in it (after a message; nothing is written), or with
  // the reason in error when the file cannot be read or saved.
  bool loadAPP(const std::filesystem::path& file, const std::string& name,
               std::string* error = nullptr);
  bool SaveAPP(const std::filesystem::path& file, std::string& error) const;
  bool loadMultiJRA(const std::filesystem::path& file, const std::string& name,
                    std::string* error = nullptr);
  bool SaveJRA(const std::filesystem::path& file, std::string& error) const;
  bool loadGIL(const std::filesystem::path& file, const std::string& name,
               std::string* error = nullptr);

  // CIT specimen file (formats/CitFile.cpp). load returns false when the file does not exist
  // (silently; error is set when it exists but cannot be read) or holds no step line (after
  // the message "No data for sample " and the name). saveCIT keeps the previous version as
  // the file's "-old" file; on failure it returns false with the reason in error.
  bool load(const std::filesystem::path& file, std::string* error = nullptr);
  bool saveCIT(const std::filesystem::path& file, std::string& error) const;

  // 2G binary specimen file, one specimen per .DAT file (formats/TwoGBinaryFile.cpp).
  // load2Gbinary returns false when the file does not exist (silently; error is set when it
  // exists but cannot be read) or holds no step entry; a step entry cut short by the end of the
  // file is kept with what it holds. save2G rewrites the file from this record, carrying over
  // the bytes the record does not model; save2Gnew rewrites only the orientation, bedding and
  // step directions of the file from `revised` (this record contributes nothing). Both keep
  // the previous version as the file's "-old" file and return false on failure: with the
  // reason in error, or with error empty when the user has already been shown why (a file
  // shorter than its header, or one whose steps do not pair with the revised specimen's).
  bool load2Gbinary(const std::filesystem::path& file, std::string* error = nullptr);
  bool save2G(const std::filesystem::path& file, std::string& error) const;
  bool save2Gnew(const Sample& revised, const std::filesystem::path& file,
                 std::string& error) const;

 private:
  // The last step index up to `last` that measure holds (a record left by a failed read may
  // hold fewer steps than numSteps says).
  long long heldUpTo(long long last) const;
};
