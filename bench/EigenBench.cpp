// How fast the eigen solver and the 3×3 inverse run: every least-squares fit and every
// eigenvector statistic decomposes one tensor per frame.
#include "core/Eigen.h"
#include "core/EigenResult.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Orientation tensors of small clusters of unit vectors, the solver's usual input.
std::vector<EigenResult> orientationTensors(int count) {
  std::mt19937 gen(1);
  std::normal_distribution<double> spread(0.0, 0.2);
  std::vector<EigenResult> tensors(count);
  for (EigenResult& t : tensors) {
    for (int n = 0; n < 10; ++n) {
      double v[4] = {0, 1 + spread(gen), spread(gen), 0.5 + spread(gen)};
      const double len = std::sqrt(v[1] * v[1] + v[2] * v[2] + v[3] * v[3]);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) t.emat[i][j] += v[i] * v[j] / (len * len);
    }
  }
  return tensors;
}

void BM_EigenOrientationTensor(benchmark::State& state) {
  const std::vector<EigenResult> tensors = orientationTensors(256);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Utilities::Eigen(tensors[i]));
    i = (i + 1) % tensors.size();
  }
}
BENCHMARK(BM_EigenOrientationTensor);

void BM_EigenDiagonal(benchmark::State& state) {
  EigenResult m;
  m.emat[1][1] = 1;
  m.emat[2][2] = 3;
  m.emat[3][3] = 2;
  for (auto _ : state) benchmark::DoNotOptimize(Utilities::Eigen(m));
}
BENCHMARK(BM_EigenDiagonal);

// A matrix whose rotations stall: the sweep cap bounds the work.
void BM_EigenStalled(benchmark::State& state) {
  EigenResult m;
  m.emat[1][1] = m.emat[2][2] = -7.64353e+25;
  m.emat[1][2] = 0.593066;
  m.emat[1][3] = -0.674933;
  m.emat[2][3] = 0.626317;
  m.emat[3][3] = 0.701078;
  for (auto _ : state) benchmark::DoNotOptimize(Utilities::Eigen(m));
}
BENCHMARK(BM_EigenStalled);

void BM_GaussJ(benchmark::State& state) {
  const std::vector<EigenResult> matrices = orientationTensors(256);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(matrices[i].GaussJ());
    i = (i + 1) % matrices.size();
  }
}
BENCHMARK(BM_GaussJ);

}  // namespace
