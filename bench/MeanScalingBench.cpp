// How the site means grow with the number of fits: Fisher, its hemisphere form, Bingham and the
// combined mean of lines and planes, from a thousand to a million fits. Each reports the
// library's fit of its growth (the "BigO" line); every one of them should be linear.
#include "core/FitList.h"
#include "core/LSQStep.h"
#include "core/meanDirection.h"
#include "stats/Bingham.h"
#include "stats/CombinedMean.h"
#include "stats/FisherMean.h"

#include <benchmark/benchmark.h>

#include <map>
#include <random>

namespace {

// Fits scattered about a normal and a reversed mean; every third one a plane whose pole lies
// across the mean, with an arc of about 100 degrees; one in fifty shown but not selected.
FitList scatteredFits(long long count) {
  std::mt19937 random(42);
  std::normal_distribution<double> scatter(0.0, 12.0);
  std::uniform_real_distribution<double> around(0.0, 360.0);
  FitList list;
  list.name = "BENCH.LSQ";
  for (long long k = 0; k < count; ++k) {
    LSQStep f;
    f.On = k % 50 == 0 ? 1 : 2;
    if (k % 3 == 0) {
      f.FitType.assign(1, 'P');
      f.geoDec = around(random);
      f.geoInc = scatter(random);
      f.geoPhiStart = -50.0 + scatter(random);
      f.geoPhiEnd = 50.0 + scatter(random);
    } else {
      const bool reversed = k % 7 == 0;
      f.FitType.assign(1, 'L');
      f.geoDec = (reversed ? 190.0 : 10.0) + scatter(random);
      f.geoInc = (reversed ? -45.0 : 45.0) + scatter(random);
    }
    f.strDec = f.geoDec + 5.0;
    f.strInc = f.geoInc - 8.0;
    f.strPhiStart = f.geoPhiStart;
    f.strPhiEnd = f.geoPhiEnd;
    list.append(f);
  }
  return list;
}

// Each size is made once per run and shared by every statistic.
const FitList& fitsOf(long long count) {
  static std::map<long long, FitList> lists;
  auto found = lists.find(count);
  if (found == lists.end()) found = lists.emplace(count, scatteredFits(count)).first;
  return found->second;
}

// The mean record is computed once before the timing and kept from one iteration to the next,
// as a window keeps the mean it shows: the records of the combined mean's plane points are
// refilled rather than taken anew from the system each time, whose cost for fresh memory
// varies widely between machines.
template <typename Statistic>
void runStatistic(benchmark::State& state, Statistic statistic) {
  const FitList& fits = fitsOf(state.range(0));
  meanDirection mean;
  statistic(mean, fits);
  for (auto _ : state) {
    benchmark::DoNotOptimize(statistic(mean, fits));
    benchmark::DoNotOptimize(mean.GeoDeclination);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FisherMeanOfN(benchmark::State& state) {
  runStatistic(state, [](meanDirection& m, const FitList& f) { return MeanStats::fisher(m, f); });
}

void BM_FisherHemisphereOfN(benchmark::State& state) {
  runStatistic(state,
               [](meanDirection& m, const FitList& f) { return MeanStats::fisherHemi(m, f); });
}

void BM_BinghamLinesOfN(benchmark::State& state) {
  runStatistic(state,
               [](meanDirection& m, const FitList& f) { return MeanStats::bingstat(m, f, 0); });
}

void BM_CombinedMeanOfN(benchmark::State& state) {
  runStatistic(state, [](meanDirection& m, const FitList& f) {
    return MeanStats::fishLinePl(m, f, false, true);
  });
}

}  // namespace

// The fit of the growth is ruled by the largest sizes, whose times are largest: each size is
// timed for at least two seconds, so that even 10^6 fits are the mean of several runs and not
// one run that whatever else the machine does can stretch (one such run alone rated the
// combined mean N log N, though its time per fit stays level from 10^4 fits on).
#define VELLACOR_SCALING(name)        \
  BENCHMARK(name)                     \
      ->RangeMultiplier(10)           \
      ->Range(1000, 1000000)          \
      ->MinTime(2.0)                  \
      ->Unit(benchmark::kMillisecond) \
      ->Complexity()

VELLACOR_SCALING(BM_FisherMeanOfN);
VELLACOR_SCALING(BM_FisherHemisphereOfN);
VELLACOR_SCALING(BM_BinghamLinesOfN);
VELLACOR_SCALING(BM_CombinedMeanOfN);
