// How fast a site's specimen files are read, beside the floor of the same run: opening,
// reading and closing the very same files without looking at their bytes. The ratio of the two
// is what the reader adds to the cost of the file system.
//
// The site is generated once per size in a temporary folder by the program's own CIT writer:
// specimens of sixteen thermal steps with every column filled, removed again at exit.
#include "core/FileOps.h"
#include "core/IoPorts.h"
#include "core/Prompter.h"
#include "core/Sample.h"
#include "formats/CitFile.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kSteps = 16;

// One specimen of a red-bed site: sixteen thermal steps decaying towards the origin, with
// error angles and standard errors, so that every column of its step lines is written.
Sample specimen(int k, std::mt19937& random) {
  std::normal_distribution<double> scatter(0.0, 6.0);
  std::uniform_real_distribution<double> angle(0.0, 360.0);
  Sample s;
  s.fullname = "BS" + std::to_string(10000 + k) + "A";
  s.comment = " generated red bed";
  s.stratLevel = static_cast<float>(k % 400) * 0.5f;
  s.plateStr = static_cast<float>(angle(random));
  s.plateDip = static_cast<float>(std::fabs(scatter(random)) * 5.0);
  s.bedStr = angle(random);
  s.bedDip = std::fabs(scatter(random)) * 2.0;
  s.volume = 11.0f;
  for (int i = 0; i < kSteps; ++i) {
    auto step = std::make_shared<demagStep>();
    step->id = i == 0 ? "NRM" : "TT" + std::to_string(100 + 40 * i);
    step->geoDec = std::fmod(355.0 + 0.9 * i + scatter(random) + 360.0, 360.0);
    step->geoInc = 38.0 - 1.3 * i + scatter(random);
    step->strDec = std::fmod(step->geoDec + 12.0, 360.0);
    step->strInc = step->geoInc - 17.0;
    step->coreDec = angle(random);
    step->coreInc = 90.0 * std::sin(angle(random));
    step->moment = 4.7e-3 * std::exp(-0.21 * i) * (1.0 + 0.05 * scatter(random));
    step->errs = 0.6 + 0.2 * i;
    step->stdErrX = step->moment * 0.011;
    step->stdErrY = step->moment * 0.008;
    step->stdErrZ = step->moment * 0.014;
    step->On = 1;
    step->rebuildText();
    s.measure.push_back(std::move(step));
  }
  s.measure.push_back(s.addOrigin());
  s.numSteps = kSteps + 1;
  return s;
}

// A folder of generated specimen files.
class GeneratedSite {
 public:
  explicit GeneratedSite(int count) {
    folder_ = fs::temp_directory_path() /
              ("vellacor-bench-" + std::to_string(::getpid()) + "-" + std::to_string(count));
    fs::create_directories(folder_);
    SilentPrompter prompter;
    FileOps fileOps;
    const IoPorts ports{prompter, fileOps};
    std::mt19937 random(11);
    for (int k = 0; k < count; ++k) {
      const Sample s = specimen(k, random);
      const fs::path file = folder_ / s.fullname;
      std::string error;
      if (!CitFile::saveCIT(s, file, ports, error))
        throw std::runtime_error("cannot write " + file.string() + ": " + error);
      files_.push_back(file);
      bytes_ += static_cast<std::int64_t>(fs::file_size(file));
    }
  }
  ~GeneratedSite() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  GeneratedSite(const GeneratedSite&) = delete;
  GeneratedSite& operator=(const GeneratedSite&) = delete;

  const std::vector<fs::path>& files() const { return files_; }
  std::int64_t bytes() const { return bytes_; }

 private:
  fs::path folder_;
  std::vector<fs::path> files_;
  std::int64_t bytes_ = 0;
};

// Each size is written once per run and shared by both benchmarks.
const GeneratedSite& siteOf(int count) {
  static std::map<int, std::unique_ptr<GeneratedSite>> sites;
  auto& site = sites[count];
  if (!site) site = std::make_unique<GeneratedSite>(count);
  return *site;
}

void setCounters(benchmark::State& state, const GeneratedSite& site) {
  state.SetBytesProcessed(state.iterations() * site.bytes());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(site.files().size()));
}

void BM_ReadCitSite(benchmark::State& state) {
  const GeneratedSite& site = siteOf(static_cast<int>(state.range(0)));
  SilentPrompter prompter;
  FileOps fileOps;
  const IoPorts ports{prompter, fileOps};
  for (auto _ : state) {
    for (const fs::path& file : site.files()) {
      Sample s;
      if (!CitFile::load(s, file, ports)) state.SkipWithError("a specimen did not read");
      benchmark::DoNotOptimize(s.numSteps);
    }
  }
  setCounters(state, site);
}

// The floor: open, read to the end and close each file, as plainly as the system allows.
void BM_PlainReadSite(benchmark::State& state) {
  const GeneratedSite& site = siteOf(static_cast<int>(state.range(0)));
  std::vector<char> buffer(64 * 1024);
  for (auto _ : state) {
    for (const fs::path& file : site.files()) {
      const int fd = ::open(file.c_str(), O_RDONLY);
      if (fd < 0) state.SkipWithError("a specimen did not open");
      ssize_t total = 0;
      for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) total += n;
      ::close(fd);
      benchmark::DoNotOptimize(total);
    }
  }
  setCounters(state, site);
}

}  // namespace

BENCHMARK(BM_PlainReadSite)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCitSite)->Arg(5000)->Unit(benchmark::kMillisecond);
