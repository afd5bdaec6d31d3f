// How long the reversal test's simulation takes: 1000 simulated pairs of groups of 20 and 20
// directions, alone and inside a whole run of both frames on a list of 40 fits.
#include "core/FitList.h"
#include "core/SeededRandom.h"
#include "stats/CriticalAngle.h"
#include "stats/ReversalReport.h"
#include "stats/ReversalTest.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Twenty normal and twenty reversed fits; the reversed ones scatter more, so that the common
// distribution test fails and the simulation runs in both frames.
FitList twentyAndTwenty() {
  std::mt19937 random(7);
  std::normal_distribution<double> tight(0.0, 4.0);
  std::normal_distribution<double> loose(0.0, 15.0);
  FitList list;
  for (int k = 0; k < 40; ++k) {
    const bool reversed = k % 2 == 1;
    auto& scatter = reversed ? loose : tight;
    LSQStep f;
    f.geoDec = (reversed ? 190.0 : 10.0) + scatter(random);
    f.geoInc = (reversed ? -45.0 : 45.0) + scatter(random);
    f.strDec = f.geoDec + 5.0;
    f.strInc = f.geoInc - 8.0;
    f.On = 2;
    f.FitType.assign(1, 'L');  // (assigning "L" trips a false -Wrestrict of g++ 12 here)
    list.append(f);
  }
  return list;
}

}  // namespace

static void BM_SimulatedCriticalAngle(benchmark::State& state) {
  SeededRandom random(1);
  for (auto _ : state) {
    Utilities::BootResult r =
        Utilities::bootrevtest(30.0, 12.0, 20.0, 20.0, 19.37, 18.42, 2.0, random);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_SimulatedCriticalAngle)->Unit(benchmark::kMillisecond);

static void BM_ReversalTestBothFrames(benchmark::State& state) {
  const FitList list = twentyAndTwenty();
  SeededRandom random(1);
  for (auto _ : state) {
    ReversalTest test;
    ReversalReport report;
    test.reversetest(list, ReversalTest::PlotPoles, "BENCH.LSQ", report, random);
    benchmark::DoNotOptimize(test.gc);
  }
}
BENCHMARK(BM_ReversalTestBothFrames)->Unit(benchmark::kMillisecond);
