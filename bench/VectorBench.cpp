// How fast the direction arithmetic runs that every plot and statistic repeats per step.
#include "core/Angles.h"
#include "core/TiltAndPoles.h"
#include "core/myVector.h"

#include <benchmark/benchmark.h>

#include <vector>

static void BM_LoadAndReadBack(benchmark::State& state) {
  // The declination advances by 0.7 per round and drops back by 360 once past it, so it stays
  // between 0 and 360 and no two nearby rounds share an input.
  double dec = 0.0;
  for (auto _ : state) {
    myVector v;
    v.load(dec, 35.0);
    benchmark::DoNotOptimize(v.declination() + v.inclination());
    dec += 0.7;
    if (dec > 360.0) dec -= 360.0;
  }
}
BENCHMARK(BM_LoadAndReadBack);

static void BM_TiltCorrection(benchmark::State& state) {
  // Only the first argument changes between rounds; the other five stay fixed.
  double dec = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Utilities::geo2tiltConvert(dec, 42.0, 130.0, 25.0, 3.5, true));
    dec += 0.7;
  }
}
BENCHMARK(BM_TiltCorrection);

static void BM_MakeVGP(benchmark::State& state) {
  double dec = 0.0;
  for (auto _ : state) {
    myVector p;
    // The third argument advances by 0.7 per round, while the other three stay fixed.
    p.makeVGP(30.0, 10.0, dec, 40.0);
    benchmark::DoNotOptimize(p);
    dec += 0.7;
  }
}
BENCHMARK(BM_MakeVGP);

static void BM_ClosestArcPoint(benchmark::State& state) {
  // The pole is loaded once, outside the loop, so each round times only loading a new vector and
  // the arc search.
  myVector pole;
  pole.load(120.0, -50.0);
  double dec = 0.0;
  for (auto _ : state) {
    myVector v;
    v.load(dec, 10.0);
    benchmark::DoNotOptimize(v.closestArcPoint(pole, 0.0, Utilities::kHalfPi, 1, true));
    dec += 0.7;
  }
}
BENCHMARK(BM_ClosestArcPoint);

static void BM_FisherME(benchmark::State& state) {
  // The vector holds range + 1 entries, and slot 0 stays default-constructed. Entry k gets dec k ×
  // 3 and inc 60 + k % 20, e.g. k = 1 gives 3 and 61, and k = 20 gives 60 and 60.
  std::vector<myVector> poles(static_cast<std::size_t>(state.range(0)) + 1);
  for (std::size_t k = 1; k < poles.size(); ++k) poles[k].load(k * 3.0, 60.0 + k % 20);
  for (auto _ : state) benchmark::DoNotOptimize(Utilities::FisherME(poles));
}
// Ten and a thousand entries show how the mean's cost grows with size.
BENCHMARK(BM_FisherME)->Arg(10)->Arg(1000);
