// How the locality window's level filing grows with the site: every specimen with the same
// sixteen thermal levels, its steps filed one specimen after the other into one level list.
// Each step is placed by a forward scan from where the specimen's previous step went, so the
// time per specimen must not grow with the number of specimens already filed: `/10000` about
// ten times `/1000` (the `_BigO` line says the same).
#include "core/LevelFiling.h"
#include "core/demagStep.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSteps = 16;

std::vector<std::shared_ptr<demagStep>> specimenSteps() {
  std::vector<std::shared_ptr<demagStep>> steps;
  for (int i = 0; i < kSteps; ++i) {
    auto step = std::make_shared<demagStep>();
    step->id = i == 0 ? "NRM" : "TT" + std::to_string(100 + 40 * i);
    step->On = 1;
    steps.push_back(std::move(step));
  }
  return steps;
}

void BM_FileLevelsOfSite(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::vector<std::shared_ptr<demagStep>>> specimens;
  std::vector<std::string> names;
  for (int k = 0; k < count; ++k) {
    specimens.push_back(specimenSteps());
    names.push_back("BS" + std::to_string(10000 + k) + "A");
  }
  for (auto _ : state) {
    LevelFiling::Levels levels;
    for (int k = 0; k < count; ++k)
      LevelFiling::fileSteps(levels, specimens[static_cast<std::size_t>(k)],
                             names[static_cast<std::size_t>(k)]);
    if (levels.size() != kSteps + 1) state.SkipWithError("the levels are not the site's");
    benchmark::DoNotOptimize(levels.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.SetComplexityN(count);
}

}  // namespace

BENCHMARK(BM_FileLevelsOfSite)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
