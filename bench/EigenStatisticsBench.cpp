// How long the eigenvector statistics and the combined mean take on a large fit list: each
// runs over every fit of the list, the combined mean once per pass of its iteration.
#include "core/FitList.h"
#include "core/LSQStep.h"
#include "core/meanDirection.h"
#include "stats/Bingham.h"
#include "stats/CombinedMean.h"
#include "stats/NonParametric.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kFits = 10000;

// Selected fits scattered about (30, 45); every third one a plane with its pole across the
// mean and an arc of 100 degrees; a few shown but not selected.
FitList largeFitList() {
  std::mt19937 gen(8);
  std::normal_distribution<double> spread(0.0, 12.0);
  std::uniform_real_distribution<double> around(0.0, 360.0);
  FitList list;
  for (int k = 0; k < kFits; ++k) {
    LSQStep fit;
    fit.On = k % 50 == 0 ? 1 : 2;
    if (k % 3 == 0) {
      fit.FitType = "P";
      fit.geoDec = around(gen);
      fit.geoInc = spread(gen);
      fit.geoPhiStart = -50 + spread(gen);
      fit.geoPhiEnd = 50 + spread(gen);
    } else {
      fit.FitType = "L";
      fit.geoDec = 30 + spread(gen);
      fit.geoInc = 45 + spread(gen);
    }
    fit.strDec = fit.geoDec + 8;
    fit.strInc = fit.geoInc - 6;
    fit.strPhiStart = fit.geoPhiStart;
    fit.strPhiEnd = fit.geoPhiEnd;
    list.append(fit);
  }
  return list;
}

void BM_BinghamStatistics(benchmark::State& state) {
  const FitList fits = largeFitList();
  const long long kind = state.range(0);
  for (auto _ : state) {
    meanDirection mean;
    benchmark::DoNotOptimize(MeanStats::bingstat(mean, fits, kind));
    benchmark::DoNotOptimize(mean.GeoDeclination);
  }
  state.SetItemsProcessed(state.iterations() * kFits);
}
BENCHMARK(BM_BinghamStatistics)->Arg(0)->Arg(2);

void BM_NonParametricStatistics(benchmark::State& state) {
  const FitList fits = largeFitList();
  const long long kind = state.range(0);
  for (auto _ : state) {
    meanDirection mean;
    benchmark::DoNotOptimize(MeanStats::watstat(mean, fits, kind));
    benchmark::DoNotOptimize(mean.Geo_a95);
  }
  state.SetItemsProcessed(state.iterations() * kFits);
}
BENCHMARK(BM_NonParametricStatistics)->Arg(0)->Arg(2);

void BM_CombinedMean(benchmark::State& state) {
  const FitList fits = largeFitList();
  const bool hemisphere = state.range(0) != 0;
  const bool arcs = state.range(1) != 0;
  for (auto _ : state) {
    meanDirection mean;
    benchmark::DoNotOptimize(MeanStats::fishLinePl(mean, fits, hemisphere, arcs));
    benchmark::DoNotOptimize(mean.GeoDeclination);
  }
  state.SetItemsProcessed(state.iterations() * kFits);
}
BENCHMARK(BM_CombinedMean)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1});

}  // namespace
