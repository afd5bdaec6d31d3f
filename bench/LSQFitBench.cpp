// How fast a fit of a specimen is made: the current-fit window refits after every change
// of the step selection.
#include "core/Sample.h"
#include "stats/LSQFit.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// Measured steps decaying along a curved path, all selected, and the origin step.
Sample specimenOfSteps(int steps) {
  Sample s;
  s.fullname = "BENCH-01";
  for (int i = 0; i < steps; ++i) {
    auto step = std::make_shared<demagStep>();
    step->geoDec = 350.0 + 0.8 * i + 3.0 * std::sin(i);
    step->geoInc = 45.0 - 1.1 * i + 2.0 * std::cos(i);
    step->strDec = step->geoDec + 12.0;
    step->strInc = step->geoInc - 20.0;
    step->moment = 5e-3 * std::exp(-0.08 * i);
    step->errs = 1.0 + 0.1 * i;
    step->On = 2;
    s.measure.push_back(step);
  }
  s.measure.push_back(s.addOrigin());
  s.numSteps = steps + 1;
  return s;
}

Sample fortyStepSpecimen() {
  return specimenOfSteps(40);
}

void BM_FitFortySteps(benchmark::State& state, const char* type, bool inclOrigin, bool anchor,
                      bool weighted) {
  const Sample s = fortyStepSpecimen();
  for (auto _ : state)
    benchmark::DoNotOptimize(Utilities::calculateLSQfit(s, type, inclOrigin, anchor, weighted));
}

// A specimen of a usual length: the fit most often made.
void BM_FitSixteenSteps(benchmark::State& state, const char* type, bool inclOrigin) {
  const Sample s = specimenOfSteps(16);
  for (auto _ : state)
    benchmark::DoNotOptimize(Utilities::calculateLSQfit(s, type, inclOrigin, false, false));
}

void BM_ArcLimitsFortySteps(benchmark::State& state) {
  const Sample s = fortyStepSpecimen();
  const LSQStep fit = *Utilities::calculateLSQfit(s, "P", false, false);
  for (auto _ : state) {
    LSQStep f = fit;
    benchmark::DoNotOptimize(f.philimits(s));
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_FitFortySteps, FreeLine, "L", false, false, false);
BENCHMARK_CAPTURE(BM_FitFortySteps, LineWithOrigin, "L", true, false, false);
BENCHMARK_CAPTURE(BM_FitFortySteps, AnchoredWeightedLine, "L", false, true, true);
BENCHMARK_CAPTURE(BM_FitFortySteps, FreePlane, "P", false, false, false);
BENCHMARK_CAPTURE(BM_FitFortySteps, Circle, "C", true, true, false);
BENCHMARK(BM_ArcLimitsFortySteps);
BENCHMARK_CAPTURE(BM_FitSixteenSteps, FreeLine, "L", false);
BENCHMARK_CAPTURE(BM_FitSixteenSteps, FreePlane, "P", false);
BENCHMARK_CAPTURE(BM_FitSixteenSteps, Circle, "C", false);
