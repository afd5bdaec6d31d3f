// How fast the shared line reader takes a specimen-sized and a large file's lines.
#include "core/TextInputStream.h"
#include "core/TextLines.h"

#include <benchmark/benchmark.h>

#include <string>

// Repeats one fixed step line count times, each copy followed by the given ending, so 30 lines
// with "\r\n" give 30 × (line length + 2) bytes.
static std::string stepLines(int count, const char* ending) {
  std::string text;
  for (int k = 0; k < count; ++k) {
    text += "TT 150  180.3   67.6  180.3   67.6   4.85E-03  000.9  183.0   02.8  0.715582";
    text += ending;
  }
  return text;
}

static void BM_InputTextDataLine(benchmark::State& state) {
  // The text is built once, outside the timed loop; each round reads a fresh stream and counts
  // results until the first empty one.
  const std::string text = stepLines(static_cast<int>(state.range(0)), "\r\n");
  for (auto _ : state) {
    auto in = TextInputStream::fromText(text);
    std::size_t n = 0;
    while (!Utilities::InputTextDataLine(&in).empty()) ++n;
    benchmark::DoNotOptimize(n);
  }
  // Multiplying iterations by the text size lets the report give throughput in bytes per second.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_InputTextDataLine)->Arg(30)->Arg(100000);

static void BM_StripNulls(benchmark::State& state) {
  // Seven characters followed by nine NUL bytes, built once so only stripNulls is timed.
  const std::string field = std::string("ton29ga") + std::string(9, '\0');
  for (auto _ : state) benchmark::DoNotOptimize(Utilities::stripNulls(field));
}
BENCHMARK(BM_StripNulls);
