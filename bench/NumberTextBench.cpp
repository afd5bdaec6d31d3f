// How fast the number text of the file writers and readers runs.
#include "core/NumberText.h"

#include <benchmark/benchmark.h>

static void BM_FormatMask(benchmark::State& state) {
  double v = 123.456;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NumberText::format(v, "-###.0"));
    v += 0.001;
  }
}
BENCHMARK(BM_FormatMask);

static void BM_Val(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(NumberText::val("  -123.456e-02"));
}
BENCHMARK(BM_Val);
