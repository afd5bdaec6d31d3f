// A libFuzzer program for one entry point; the build names it in VELLACOR_FUZZ_TARGET.
#include "FuzzEntries.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzEntries::Entry entry = [] {
    const FuzzEntries::Entry found = FuzzEntries::find(VELLACOR_FUZZ_TARGET);
    if (!found) {
      std::fprintf(stderr, "no fuzz target %s\n", VELLACOR_FUZZ_TARGET);
      std::abort();
    }
    return found;
  }();
  entry(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
