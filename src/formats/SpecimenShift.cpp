#include "formats/SpecimenShift.h"

#include "core/DeclinationShift.h"
#include "core/Sample.h"
#include "formats/CitFile.h"

namespace fs = std::filesystem;

namespace SpecimenShift {

namespace {

// The CIT specimen reader and writer; the only place this unit reaches them.
bool loadSpecimen(Sample& specimen, const fs::path& file, const IoPorts& ports,
                  std::string& error) {
  return CitFile::load(specimen, file, ports, &error);
}
bool saveSpecimen(const Sample& specimen, const fs::path& file, const IoPorts& ports,
                  std::string& error) {
  return CitFile::saveCIT(specimen, file, ports, error);
}

}  // namespace

Outcome shiftSpecimenFile(const fs::path& file, double oldMagDec, double newMagDec,
                          const IoPorts& ports, std::string& error) {
  error.clear();
  if (file.empty() || !ports.fileOps.exists(file)) return Outcome::LeftAlone;
  Sample specimen;
  specimen.magdec = oldMagDec;
  if (!loadSpecimen(specimen, file, ports, error)) {
    // Not read without a reason: the file holds no step line (the reader has said so).
    if (error.empty()) return Outcome::LeftAlone;
    error = "Could not read " + file.string() + ": " + error;
    return Outcome::Failed;
  }
  DeclinationShift::shiftSample(specimen, newMagDec - oldMagDec, newMagDec);
  if (!saveSpecimen(specimen, file, ports, error)) return Outcome::Failed;
  return Outcome::Shifted;
}

}  // namespace SpecimenShift
