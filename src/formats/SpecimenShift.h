#pragma once
// A CIT specimen file that no window has open, turned to a change of the site's magnetic
// declination: read as the site had it, shifted, and written back keeping its previous version.

#include "core/IoPorts.h"

#include <filesystem>
#include <string>

namespace SpecimenShift {

enum class Outcome {
  Shifted,    // written back with the shifted directions
  LeftAlone,  // no such file, or a file without step lines: nothing to shift, nothing written
  Failed,     // the file could not be read or written; error says why
};

// Reads the specimen file with the site's declination from before the change (oldMagDec), so
// that columns the file leaves blank are completed as the site's windows complete them, shifts
// it by newMagDec - oldMagDec (DeclinationShift::shiftSample) and writes it as a CIT file,
// keeping its "-old" version.
Outcome shiftSpecimenFile(const std::filesystem::path& file, double oldMagDec, double newMagDec,
                          const IoPorts& ports, std::string& error);

}  // namespace SpecimenShift
