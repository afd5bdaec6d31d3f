// How fast a site's fits combine into a mean: the plain and the folded Fisher mean, the angular
// standard deviation about it and the mean's text form, on lists of many selected fits.
#include "core/FitList.h"
#include "formats/MeanText.h"
#include "stats/FisherMean.h"
#include "stats/MeanDeviationAndPoles.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Fits scattered about a normal and a reversed mean, most of them selected.
FitList scatteredFits(long long count) {
  std::mt19937 random(42);
  std::normal_distribution<double> scatter(0.0, 12.0);
  std::uniform_int_distribution<int> state(0, 9);
  FitList list;
  list.name = "BENCH.LSQ";
  for (long long k = 0; k < count; ++k) {
    const bool reversed = k % 3 == 0;
    LSQStep f;
    f.geoDec = (reversed ? 190.0 : 10.0) + scatter(random);
    f.geoInc = (reversed ? -45.0 : 45.0) + scatter(random);
    f.strDec = f.geoDec + 5.0;
    f.strInc = f.geoInc - 8.0;
    f.On = state(random) == 0 ? 1 : 2;
    f.FitType = "L";
    list.append(f);
  }
  return list;
}

}  // namespace

static void BM_FisherMean(benchmark::State& state) {
  const FitList list = scatteredFits(state.range(0));
  for (auto _ : state) {
    meanDirection m;
    benchmark::DoNotOptimize(MeanStats::fisher(m, list));
    benchmark::DoNotOptimize(m.GeoDeclination);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FisherMean)->Arg(10)->Arg(10000);

static void BM_FisherHemisphereMean(benchmark::State& state) {
  const FitList list = scatteredFits(state.range(0));
  for (auto _ : state) {
    meanDirection m;
    benchmark::DoNotOptimize(MeanStats::fisherHemi(m, list));
    benchmark::DoNotOptimize(m.GeoDeclination);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FisherHemisphereMean)->Arg(10000);

static void BM_AngularStandardDeviation(benchmark::State& state) {
  const FitList list = scatteredFits(state.range(0));
  meanDirection m;
  MeanStats::fisher(m, list);
  for (auto _ : state) {
    benchmark::DoNotOptimize(MeanStats::stdev(m, list));
    benchmark::DoNotOptimize(m.geostdev);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AngularStandardDeviation)->Arg(10000);

static void BM_MeanTextRoundTrip(benchmark::State& state) {
  meanDirection m;
  MeanStats::fisher(m, scatteredFits(50));
  setFitListOrigin(m, scatteredFits(0));
  m.userComment = "benchmark mean";
  for (auto _ : state) {
    meanDirection r;
    benchmark::DoNotOptimize(MeanText::loadTextLine(r, MeanText::textLines(m)));
  }
}
BENCHMARK(BM_MeanTextRoundTrip);
