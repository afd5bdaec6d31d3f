// Opening a site's fit file of 10^3 and 10^4 line fits, one per specimen, as the fit list
// reads it: every fit takes its specimen's stratigraphic level from the site, through the index
// of the site's list that the list builds once. Beside it, the floor of the same run, a plain
// read of the same bytes; and the level lookup alone: the site's one-off lookup, a scan of its
// list, repeated for every fit (as the reader once did), beside the index. The "_BigO" lines
// give how each grows with the number of fits.
#include "BenchSite.h"

#include "core/FileOps.h"
#include "core/FitList.h"
#include "core/IoPorts.h"
#include "core/Prompter.h"
#include "core/Site.h"
#include "formats/LsqFile.h"
#include "formats/SamFile.h"

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The generated site as its site window holds it.
const Site& siteOf(int count) {
  static std::map<int, Site> sites;
  auto found = sites.find(count);
  if (found != sites.end()) return found->second;
  SilentPrompter prompter;
  FileOps fileOps;
  Site site;
  std::string error;
  if (!SamFile::LoadSiteFromFile(site, GeneratedSite::siteOf(count).samFile(),
                                 IoPorts{prompter, fileOps}, &error))
    throw std::runtime_error("the generated site did not read: " + error);
  return sites.emplace(count, std::move(site)).first->second;
}

// The fit list's side of the reading, with a site that is known from the first line.
class SiteHost : public LsqFile::LoadHost {
 public:
  explicit SiteHost(const Site& site) : site_(site) {}
  bool mySAMwindow() override { return true; }
  // As the fit list asks: through an index of the site's list built on the first lookup.
  double StratLevelOf(const std::string& specimen) override {
    if (!levels_) levels_.emplace(site_);
    return levels_->of(specimen);
  }
  double latitude() override { return site_.latitude; }
  double longitude() override { return site_.longitude; }
  void progress(const std::string&) override {}

 private:
  const Site& site_;
  std::optional<Site::LevelIndex> levels_;
};

void BM_OpenLsqWithSite(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const Site& site = siteOf(count);
  SilentPrompter prompter;
  FileOps fileOps;
  const IoPorts ports{prompter, fileOps};
  for (auto _ : state) {
    FitList list;
    SiteHost host(site);
    const LsqFile::LoadResult result =
        LsqFile::LoadLSQFromFile(list, GeneratedSite::siteOf(count).lsqFile(), host, ports);
    if (!result.ok || list.numLSQ() != count) state.SkipWithError("the fits did not read");
    benchmark::DoNotOptimize(list.numLSQ());
  }
  state.SetComplexityN(count);
  state.SetItemsProcessed(state.iterations() * count);
}

// The floor: open, read to the end and close the fit file.
void BM_PlainReadLsq(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::filesystem::path& file = GeneratedSite::siteOf(count).lsqFile();
  std::vector<char> buffer(64 * 1024);
  for (auto _ : state) {
    const long long total = plainRead(file, buffer);
    if (total < 0) state.SkipWithError("the fit file did not open");
    benchmark::DoNotOptimize(total);
  }
  state.SetComplexityN(count);
  state.SetItemsProcessed(state.iterations() * count);
}

// The level of every specimen of the site, as the reader asks for them: one per fit, by the
// lookup that the benchmark gives.
template <class LookUp>
void levelOfEveryFit(benchmark::State& state, LookUp lookUp) {
  const int count = static_cast<int>(state.range(0));
  const Site& site = siteOf(count);
  for (auto _ : state) benchmark::DoNotOptimize(lookUp(site));
  state.SetComplexityN(count);
  state.SetItemsProcessed(state.iterations() * count);
}

// The site's one-off lookup, a scan of its list for each fit.
void BM_StratLevelOfEveryFit(benchmark::State& state) {
  levelOfEveryFit(state, [](const Site& site) {
    double sum = 0;
    for (const Site::Row& row : site.rows) sum += site.StratLevelOf(row.name);
    return sum;
  });
}

// The index the reader uses, built once for the site.
void BM_LevelIndexEveryFit(benchmark::State& state) {
  levelOfEveryFit(state, [](const Site& site) {
    const Site::LevelIndex levels(site);
    double sum = 0;
    for (const Site::Row& row : site.rows) sum += levels.of(row.name);
    return sum;
  });
}

}  // namespace

BENCHMARK(BM_PlainReadLsq)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_OpenLsqWithSite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_StratLevelOfEveryFit)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_LevelIndexEveryFit)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
