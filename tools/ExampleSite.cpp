#include "ExampleSite.h"

#include "core/Angles.h"
#include "core/NumberText.h"
#include "core/Sample.h"
#include "core/SeededRandom.h"
#include "core/Site.h"
#include "formats/CitFile.h"
#include "formats/SamFile.h"
#include "formats/SiteSpecimens.h"

#include <cmath>
#include <memory>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace ExampleSite {

namespace {

using Utilities::decRound;
using Utilities::kDegToRad;

// Where and what: a site at 44.2 N, 121.3 W, a compass declination of 15.5.
constexpr double kLatitude = 44.2;
constexpr double kLongitude = -121.3;
constexpr double kDeclination = 15.5;
constexpr const char* kLocality =
    "Example red beds: present-day overprint on a rotated reversed component";
constexpr const char* kComment = "synthetic red bed, thermal demagnetisation";

// The two components: the present-day axial dipole field in geographic coordinates
// (tan I = 2 tan latitude), and a reversed direction of a rotated block, fixed before the beds
// were tilted. They lie some 125 degrees apart, so each stands out in the plots.
constexpr double kOverprintDec = 0.0;
constexpr double kOverprintInc = 62.8;
constexpr double kPrimaryDec = 250.0;
constexpr double kPrimaryInc = -30.0;
constexpr double kOverprintMoment = 4.0e-5;  // emu
constexpr double kPrimaryMoment = 9.0e-5;
constexpr double kNoise = 2.0e-7;  // standard deviation of each measured component

constexpr std::uint64_t kSeed = 19031877;

struct Specimen {
  const char* name;
  const char* level;     // metres above the base of the section
  bool lastStepToCurie;  // one specimen is heated until nothing but noise is left
};

constexpr Specimen kSpecimens[] = {
    {"RB01a", "0.0", false}, {"RB02a", "1.4", false}, {"RB03a", "2.9", false},
    {"RB04a", "4.1", true},  {"RB05a", "5.6", false}, {"RB06a", "7.2", false},
};

constexpr int kTemperatures[] = {0,   100, 150, 200, 250, 300, 350,
                                 400, 450, 500, 550, 600, 640, 670};
constexpr int kCurieTemperature = 680;

double gaussian(RandomSource& random) {
  const double r = std::sqrt(-2.0 * std::log(random.next()));
  return r * std::cos(Utilities::kTwoPi * random.next());
}

double oneDecimal(double x) {
  return decRound(x);
}

// A unit vector a few degrees off the direction.
myVector scattered(double dec, double inc, double spread, RandomSource& random) {
  myVector v;
  v.load(dec, inc);
  const double dx = spread * gaussian(random);
  const double dy = spread * gaussian(random);
  const double dz = spread * gaussian(random);
  return v.plus(dx, dy, dz).unit();
}

// The fraction of each component left after heating to t: the overprint is gone by 300,
// the older component unblocks mostly above 350 and is gone at the Curie temperature.
double overprintLeft(int t) {
  return t >= 300 ? 0.0 : std::pow((300.0 - t) / 300.0, 1.5);
}
double primaryLeft(int t) {
  if (t < 350) return 1.0 - 0.1 * t / 350.0;
  return 0.9 * std::pow(std::max(0.0, (kCurieTemperature - t) / 330.0), 0.8);
}

std::string stepName(int t) {
  if (t == 0) return "NRM";
  std::string digits = NumberText::str(t);
  return "TT " + std::string(3 - std::min<std::size_t>(3, digits.size()), ' ') + digits;
}

std::shared_ptr<demagStep> measuredStep(const Sample& s, int t, const myVector& overprint,
                                        const myVector& primary, double strength,
                                        RandomSource& random) {
  myVector m = overprint.times(overprintLeft(t) * kOverprintMoment * strength)
                   .plus(primary.times(primaryLeft(t) * kPrimaryMoment * strength));
  // One draw per statement: the order of a call's arguments is the compiler's, and the committed
  // example was drawn down, east, then north.
  const double down = kNoise * gaussian(random);
  const double east = kNoise * gaussian(random);
  const double north = kNoise * gaussian(random);
  m = m.plus(north, east, down);

  auto step = std::make_shared<demagStep>();
  step->id = stepName(t);
  step->geoDec = oneDecimal(m.declination());
  step->geoInc = oneDecimal(m.inclination());
  const myVector tilted = s.geo2tilt(step->geoDec, step->geoInc, s.magdec, true);
  step->strDec = oneDecimal(tilted.declination());
  step->strInc = oneDecimal(tilted.inclination());
  const myVector core = s.core2geo(step->geoDec, step->geoInc, true);
  step->coreDec = oneDecimal(core.declination());
  step->coreInc = oneDecimal(core.inclination());
  step->moment = m.length();
  // The angle that the noise subtends at this moment: large once little is left.
  step->errs = oneDecimal(std::atan2(2.5 * kNoise, m.length()) / kDegToRad);
  step->stdErrX = kNoise * (0.8 + 0.4 * random.next());
  step->stdErrY = kNoise * (0.8 + 0.4 * random.next());
  step->stdErrZ = kNoise * (0.8 + 0.4 * random.next());
  step->On = 1;
  step->rebuildText();
  return step;
}

Sample specimen(const Specimen& plan, RandomSource& random) {
  Sample s;
  s.fullname = plan.name;
  s.comment = kComment;
  s.magdec = kDeclination;
  s.stratLevel = static_cast<float>(NumberText::val(plan.level));
  s.bedStr = oneDecimal(32.0 + 4.0 * gaussian(random));
  s.bedDip = oneDecimal(24.0 + 2.5 * gaussian(random));
  s.plateStr = static_cast<float>(oneDecimal(360.0 * random.next()));
  s.plateDip = static_cast<float>(oneDecimal(20.0 + 50.0 * random.next()));
  s.volume = 10.0f;
  const double strength = 0.75 + 0.5 * random.next();

  const myVector overprint = scattered(kOverprintDec, kOverprintInc, 0.05, random);
  const myVector primaryTilted = scattered(kPrimaryDec, kPrimaryInc, 0.08, random);
  // The older component was fixed before the tilt: bring it back into the tilted bed.
  const myVector primary =
      s.geo2tilt(primaryTilted.declination(), primaryTilted.inclination(), s.magdec, false);

  s.measure.assign(1, nullptr);
  std::vector<int> temperatures(std::begin(kTemperatures), std::end(kTemperatures));
  if (plan.lastStepToCurie) temperatures.push_back(kCurieTemperature);
  for (int t : temperatures)
    s.measure.push_back(measuredStep(s, t, overprint, primary, strength, random));
  s.measure.push_back(s.addOrigin());
  s.numSteps = static_cast<long long>(s.measure.size()) - 1;
  return s;
}

// The one place that writes a specimen file.
bool writeSpecimen(const Sample& s, const fs::path& file, const IoPorts& ports,
                   std::string& error) {
  return CitFile::saveCIT(s, file, ports, error);
}

}  // namespace

bool write(const fs::path& folder, const IoPorts& ports, std::string& error) {
  error.clear();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = "Cannot make the folder " + folder.string() + ": " + ec.message();
    return false;
  }
  std::vector<std::string> names{kSiteFileName};
  for (const Specimen& plan : kSpecimens) names.push_back(plan.name);
  for (const std::string& name : names) {
    if (fs::exists(folder / name, ec)) {
      error = "The folder " + folder.string() + " already holds " + name;
      return false;
    }
  }

  SeededRandom random(kSeed);
  Site site;
  site.siteType = Site::kCIT;
  site.SiteInfo = kLocality;
  site.LocalityName = kSiteFileName;
  site.latitude = kLatitude;
  site.longitude = kLongitude;
  site.magdec = kDeclination;
  site.siteFolder = folder;
  for (const Specimen& plan : kSpecimens) {
    const Sample s = specimen(plan, random);
    if (!writeSpecimen(s, folder / plan.name, ports, error)) return false;
    site.rows.push_back({plan.name, plan.level, false});
  }
  site.numSamples = static_cast<long long>(site.rows.size());
  // The mean bedding as the program forms it, from the specimen files just written.
  SiteSpecimens::meanstrikedip(site, site.numSamples, ports);
  return SamFile::WriteSAM(site, ports, error);
}

}  // namespace ExampleSite
