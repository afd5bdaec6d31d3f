/*
 * Builds the benchmarks' test sites by writing specimens with the program's own CIT, SAM and LSQ
 * writers into a temporary folder. specimen draws each sample from one engine seeded once per
 * site, and lineFit selects a span of its steps and fits a line to them. The constructor writes
 * every specimen file and adds up their sizes. For a whole site it also gathers a row and a fit
 * per specimen before writing the site and fit files. specimensOf and siteOf keep one site per
 * count for the run, and the destructor deletes its folder.
 */
#include "BenchSite.h"

#include "core/FileOps.h"
#include "core/FitList.h"
#include "core/IoPorts.h"
#include "core/LSQStep.h"
#include "core/NumberText.h"
#include "core/Prompter.h"
#include "core/Sample.h"
#include "core/Site.h"
#include "formats/CitFile.h"
#include "formats/LsqFile.h"
#include "formats/SamFile.h"
#include "stats/LSQFit.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr int kSteps = 16;

// One specimen of a red-bed site: sixteen thermal steps decaying towards the origin, with
// error angles and standard errors, so that every column of its step lines is written.
Sample specimen(int k, std::mt19937& random) {
  std::normal_distribution<double> scatter(0.0, 6.0);
  std::uniform_real_distribution<double> angle(0.0, 360.0);
  Sample s;
  // Names follow the index: k = 0 gives "BS10000A", so names stay unique up to 90000 specimens.
  s.fullname = "BS" + std::to_string(10000 + k) + "A";
  s.comment = " generated red bed";
  // Levels repeat every 400 specimens: k = 401 gives 0.5.
  s.stratLevel = static_cast<float>(k % 400) * 0.5f;
  s.plateStr = static_cast<float>(angle(random));
  s.plateDip = static_cast<float>(std::fabs(scatter(random)) * 5.0);
  s.bedStr = angle(random);
  s.bedDip = std::fabs(scatter(random)) * 2.0;
  s.volume = 11.0f;
  for (int i = 0; i < kSteps; ++i) {
    auto step = std::make_shared<demagStep>();
    step->id = i == 0 ? "NRM" : "TT" + std::to_string(100 + 40 * i);
    // Adding 360 before fmod keeps a negative sum in range: a sum of -7 becomes 353.
    step->geoDec = std::fmod(355.0 + 0.9 * i + scatter(random) + 360.0, 360.0);
    step->geoInc = 38.0 - 1.3 * i + scatter(random);
    step->strDec = std::fmod(step->geoDec + 12.0, 360.0);
    step->strInc = step->geoInc - 17.0;
    step->coreDec = angle(random);
    step->coreInc = 90.0 * std::sin(angle(random));
    // The moment decays step by step: step 15 is about 4.7e-3 × 0.043, roughly 2.0e-4, before
    // scatter.
    step->moment = 4.7e-3 * std::exp(-0.21 * i) * (1.0 + 0.05 * scatter(random));
    step->errs = 0.6 + 0.2 * i;
    step->stdErrX = step->moment * 0.011;
    step->stdErrY = step->moment * 0.008;
    step->stdErrZ = step->moment * 0.014;
    step->On = 1;
    step->rebuildText();
    s.measure.push_back(std::move(step));
  }
  // The origin step goes last, so numSteps counts it too, giving 17.
  s.measure.push_back(s.addOrigin());
  s.numSteps = kSteps + 1;
  return s;
}

// The line fit of the specimen's middle steps, as a user makes it and the fit list keeps it.
LSQStep lineFit(Sample& s) {
  // Index 0 (NRM) is never touched. Steps 4 to 12, nine in all, get On = 2. The rest, including
  // the origin at index 16, get 1.
  for (long long n = 1; n < s.numSteps; ++n)
    s.measure[static_cast<std::size_t>(n)]->On = n >= 4 && n <= 12 ? 2 : 1;
  std::optional<LSQStep> fit = Utilities::calculateLSQfit(s, "L", false, false);
  if (!fit) throw std::runtime_error("no line fit for " + s.fullname);
  fit->FitID = "ch1";
  fit->On = 1;
  fit->rebuildText();
  return *fit;
}

}  // namespace

long long plainRead(const fs::path& file, std::vector<char>& buffer) {
  const int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) return -1;
  long long total = 0;
  // Each read overwrites the same buffer, and only the count is kept. An empty file returns 0. A
  // read error ends the loop with the bytes counted so far.
  for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) total += n;
  ::close(fd);
  return total;
}

GeneratedSite::GeneratedSite(int count, bool siteFiles) {
  // The pid and the "-site" suffix keep concurrent runs, and the two kinds of site of one count,
  // in separate folders.
  folder_ = fs::temp_directory_path() / ("vellacor-bench-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(count) + (siteFiles ? "-site" : ""));
  fs::create_directories(folder_);
  SilentPrompter prompter;
  FileOps fileOps;
  const IoPorts ports{prompter, fileOps};
  std::mt19937 random(11);
  Site site;
  site.siteType = Site::kCIT;
  site.SiteInfo = "Generated red beds";
  site.LocalityName = "BS.SAM";
  site.latitude = 44.2;
  site.longitude = -121.3;
  site.siteFolder = folder_;
  site.MeanStr = 32.0;
  site.MeanDip = 24.0;
  FitList fits;
  for (int k = 0; k < count; ++k) {
    Sample s = specimen(k, random);
    const fs::path file = folder_ / s.fullname;
    std::string error;
    if (!CitFile::saveCIT(s, file, ports, error))
      throw std::runtime_error("cannot write " + file.string() + ": " + error);
    files_.push_back(file);
    bytes_ += static_cast<std::int64_t>(fs::file_size(file));
    if (siteFiles) {
      site.rows.push_back({s.fullname, NumberText::format(s.stratLevel, "###.0"), false});
      fits.append(lineFit(s));
    }
  }
  // Specimen-only sites stop here, leaving samFile_ and lsqFile_ empty.
  if (!siteFiles) return;
  site.numSamples = static_cast<long long>(site.rows.size());
  std::string error;
  if (!SamFile::WriteSAM(site, ports, error)) throw std::runtime_error(error);
  samFile_ = site.SAMFile;
  lsqFile_ = folder_ / "BS.LSQ";
  if (!LsqFile::SaveFile(fits, lsqFile_, ports, error)) throw std::runtime_error(error);
}

int GeneratedSite::stepsPerSpecimen() {
  return kSteps;
}

GeneratedSite::~GeneratedSite() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(folder_, ec);
}

const GeneratedSite& GeneratedSite::specimensOf(int count) {
  // The static map lives until exit, so each site's folder is removed then. If the constructor
  // throws, the entry stays null and the next call tries again.
  static std::map<int, std::unique_ptr<GeneratedSite>> sites;
  auto& site = sites[count];
  if (!site) site = std::make_unique<GeneratedSite>(count, false);
  return *site;
}

const GeneratedSite& GeneratedSite::siteOf(int count) {
  static std::map<int, std::unique_ptr<GeneratedSite>> sites;
  auto& site = sites[count];
  if (!site) site = std::make_unique<GeneratedSite>(count, true);
  return *site;
}
