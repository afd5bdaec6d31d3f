#include "core/TextCompare.h"

namespace Utilities {

namespace {

// A byte's place in the order of compareText: its folded value, bytes above 127 after ASCII.
int sortKey(char c) {
  return static_cast<unsigned char>(lowerAscii(c));
}

}  // namespace

std::string foldedText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lowerAscii(c);
  return out;
}

bool sameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

int compareText(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const int ca = sortKey(a[i]);
    const int cb = sortKey(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace Utilities
