// How fast a site's specimen files are read, beside the floor of the same run: opening,
// reading and closing the very same files without looking at their bytes. The ratio of the two
// is what the reader adds to the cost of the file system. Reading them and keeping every
// specimen, as the locality window keeps all their steps, is timed beside both: the difference
// is what the memory of the kept specimens costs. Its floor is the plain read keeping the
// files' bytes, each file in memory of its own size.
//
// The site is generated once per size in a temporary folder by the program's own CIT writer:
// specimens of sixteen thermal steps with every column filled, removed again at exit.
#include "BenchSite.h"

#include "core/FileOps.h"
#include "core/IoPorts.h"
#include "core/Prompter.h"
#include "core/Sample.h"
#include "formats/CitFile.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What a benchmark that keeps its rounds' memory has freed goes back to the system at its end,
// so that the rounds of its next repetition take memory new to the process as the first did,
// not the pages that the repetition before has left behind.
void giveBackFreedMemory() {
  malloc_trim(0);
}

void setCounters(benchmark::State& state, const GeneratedSite& site) {
  state.SetBytesProcessed(state.iterations() * site.bytes());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(site.files().size()));
}

void BM_ReadCitSite(benchmark::State& state) {
  const GeneratedSite& site = GeneratedSite::specimensOf(static_cast<int>(state.range(0)));
  SilentPrompter prompter;
  FileOps fileOps;
  const IoPorts ports{prompter, fileOps};
  for (auto _ : state) {
    for (const fs::path& file : site.files()) {
      Sample s;
      if (!CitFile::load(s, file, ports)) state.SkipWithError("a specimen did not read");
      benchmark::DoNotOptimize(s.numSteps);
    }
  }
  setCounters(state, site);
}

// The same reading, every specimen kept, as the locality window keeps all of a site's
// specimens: the specimens of every round stay until the timing ends, so that each round
// takes memory new to the process, as a window's first opening does, rather than the memory
// of the round before.
void BM_ReadAndKeepCitSite(benchmark::State& state) {
  const GeneratedSite& site = GeneratedSite::specimensOf(static_cast<int>(state.range(0)));
  SilentPrompter prompter;
  FileOps fileOps;
  const IoPorts ports{prompter, fileOps};
  std::vector<std::unique_ptr<Sample>> kept;
  for (auto _ : state) {
    for (const fs::path& file : site.files()) {
      auto s = std::make_unique<Sample>();
      if (!CitFile::load(*s, file, ports)) state.SkipWithError("a specimen did not read");
      kept.push_back(std::move(s));
    }
    benchmark::DoNotOptimize(kept.data());
  }
  kept.clear();
  giveBackFreedMemory();
  setCounters(state, site);
}

// The floor of keeping: each file read plainly into memory of its own size, kept as the
// specimens are, so that each round too takes memory new to the process for the bytes of the
// files. The difference to BM_PlainReadSite is what the bytes of the data themselves cost to
// keep; BM_ReadAndKeepCitSite against this is what the records made of them cost beyond it.
void BM_PlainReadAndKeepSite(benchmark::State& state) {
  const GeneratedSite& site = GeneratedSite::specimensOf(static_cast<int>(state.range(0)));
  std::vector<char> buffer(64 * 1024);
  std::vector<std::unique_ptr<char[]>> kept;
  for (auto _ : state) {
    for (const fs::path& file : site.files()) {
      const long long total = plainRead(file, buffer);
      if (total < 0) state.SkipWithError("a specimen did not open");
      auto bytes = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(total));
      std::memcpy(bytes.get(), buffer.data(), static_cast<std::size_t>(total));
      kept.push_back(std::move(bytes));
    }
    benchmark::DoNotOptimize(kept.data());
  }
  kept.clear();
  giveBackFreedMemory();
  setCounters(state, site);
}

// The floor: open, read to the end and close each file, as plainly as the system allows.
void BM_PlainReadSite(benchmark::State& state) {
  const GeneratedSite& site = GeneratedSite::specimensOf(static_cast<int>(state.range(0)));
  std::vector<char> buffer(64 * 1024);
  for (auto _ : state) {
    for (const fs::path& file : site.files()) {
      const long long total = plainRead(file, buffer);
      if (total < 0) state.SkipWithError("a specimen did not open");
      benchmark::DoNotOptimize(total);
    }
  }
  setCounters(state, site);
}

// The floor of keeping the specimens as the program's records: each file read plainly and,
// for each, memory new to the process written over the size of the records that the model
// defines for it, a specimen and its steps with the origin step, in one piece without any
// bookkeeping. Reading and keeping can cost no less on this machine than this.
void BM_PlainReadSiteAndWriteRecords(benchmark::State& state) {
  const GeneratedSite& site = GeneratedSite::specimensOf(static_cast<int>(state.range(0)));
  const std::size_t recordBytes =
      sizeof(Sample) +
      static_cast<std::size_t>(GeneratedSite::stepsPerSpecimen() + 1) * sizeof(demagStep);
  std::vector<char> buffer(64 * 1024);
  std::vector<std::unique_ptr<char[]>> kept;
  for (auto _ : state) {
    for (const fs::path& file : site.files()) {
      if (plainRead(file, buffer) < 0) state.SkipWithError("a specimen did not open");
      auto records = std::make_unique_for_overwrite<char[]>(recordBytes);
      std::memset(records.get(), 0, recordBytes);
      kept.push_back(std::move(records));
    }
    benchmark::DoNotOptimize(kept.data());
  }
  kept.clear();
  giveBackFreedMemory();
  setCounters(state, site);
}

}  // namespace

BENCHMARK(BM_PlainReadSite)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCitSite)->Arg(5000)->Unit(benchmark::kMillisecond);
// A fixed number of rounds: what they keep stays until the end.
BENCHMARK(BM_ReadAndKeepCitSite)->Arg(5000)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadAndKeepSite)->Arg(5000)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadSiteAndWriteRecords)->Arg(5000)->Iterations(4)->Unit(benchmark::kMillisecond);
