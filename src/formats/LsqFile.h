#pragma once
// The fit file (.LSQ) of a site: one fixed-column line per least-squares fit, no header. Lines
// are read and written through LSQStep (fromLine, rebuildText); this unit reads a whole file
// into a FitList, repairing plane and circle fits whose arc limits are missing from the
// specimen files beside it, writes a list back keeping the previous file, and rewrites a file
// for a change of the site's magnetic declination.

#include "core/FitList.h"
#include "core/IoPorts.h"

#include <filesystem>
#include <string>
#include <string_view>

class Sample;

namespace LsqFile {

// What the reader asks of the window that shows the list while it reads.
class LoadHost {
 public:
  virtual ~LoadHost() = default;
  // Finds or opens the site of the list; false when none can be had (the host shows why).
  // Asked before each fit line until it answers true.
  virtual bool mySAMwindow() = 0;
  // Asked only once the site is known: the level listed for a specimen (0 when it is not
  // listed), and the site's position in degrees.
  virtual double StratLevelOf(const std::string& specimen) = 0;
  virtual double latitude() = 0;
  virtual double longitude() = 0;
  // After each line read: "Loading line " + its number + "...".
  virtual void progress(const std::string& message) = 0;
};

struct LoadResult {
  bool ok = false;
  // Why the file could not be read; empty when no file was given.
  std::string error;
  // Limits were recalculated or fits left out: the list differs from its file and wants saving.
  bool changed = false;
  long long recalculated = 0;  // plane and circle fits whose arc limits were recalculated
};

// Reads the fit file into the list, which is meant to be empty. Every line that is not blank
// becomes a fit in state 1 with its symbol from its type (0 for a line fit, 1 otherwise); once
// the site is known, each fit takes its specimen's level and the list the site's position
// (hasSite set). A plane or circle line without arc columns has its limits recalculated from
// the specimen file of its name in the fit file's folder; when that fails the prompter asks
// whether to "Load" the fit without limits or "Leave Out" it. When anything was recalculated or
// left out while fits were listed, the prompter shows the count of recalculated fits before
// the reader returns and the result is marked changed. The list takes the file's name. Not ok when
// no file is given or the file cannot be read (the error says why; the list then holds the fits
// read so far).
LoadResult LoadLSQFromFile(FitList& list, const std::filesystem::path& file, LoadHost& host,
                           const IoPorts& ports);

// Once the fit's step code has set the specimen's step states: "Mismatch in number of points
// used for " and the fit's line when the steps selected are not the fit's count of points, ""
// when they are. A code cut to the file's seven columns names fewer steps than were fitted. A
// fit forced through the origin does not count the origin step (the last) that its code names,
// so with that step selected one step fewer agrees as well.
std::string pointsMismatch(const LSQStep& fit, const Sample& specimen);

// Writes the list's lines, in list order, to its file, keeping the file's previous version
// beside it under the backup name; there is only ever one backup: an older one goes to the
// trash, or is deleted when there is none. An empty list writes an empty file and keeps the
// previous one all the same. A file that has vanished from its folder is written anew without
// touching the backup. When the new file cannot be written, the half-written file is deleted
// and the backup takes the file's name again (when it cannot, the error names where the
// previous version is). A folder under the file's name, and a fit whose line holds a value
// that is not finite, are refused, and nothing is written. False with the reason in error; the
// list's own file name stays the same.
bool SaveFile(const FitList& list, const std::filesystem::path& file, const IoPorts& ports,
              std::string& error);

// The backup name of a fit file name: its first ".LSQ" (any letter case) replaced by
// "tmp.LST", or "tmp.LST" appended when it holds none, so that it never names the file itself.
std::string backupName(std::string_view fitFileName);

// The fit file name of a site from the site's name (the site file's name): a name ending in
// "SAM" has its first ".SAM" replaced by ".LSQ", a name ending in "APP" its first "APP" by
// "LSQ", any other name gets ".LSQ" appended; the endings are matched in any letter case. A
// name ending in "SAM" without ".SAM" also gets ".LSQ" appended, so the fit file is never the
// site file.
std::string fitFileName(std::string_view localityName);

// One fit line turned by a change of declination: the geographic declination read from columns
// 21-26 and the tilt-corrected one from columns 33-38, each shifted and brought into 0-360
// (however many turns that takes), are written under "-###.0" right-aligned in columns 22-26
// and 33-38; every other column stays. Trailing blanks are removed first; columns a short line
// lacks read as blanks.
std::string shiftLine(std::string_view line, double difference);

// Rewrites a fit file that no list has open for a change of declination: every line that is
// not blank, shifted, is written as SaveFile writes a list, the file before the change kept
// under the backup name. True, doing nothing, when the file does not exist. A failure leaves
// the files as a failed SaveFile leaves them, and error says why.
bool shiftFitFile(const std::filesystem::path& file, double difference, const IoPorts& ports,
                  std::string& error);

}  // namespace LsqFile
