/*
 * Merges the demagnetisation steps of every readable specimen of a site into one identifier list.
 * Entries keeps a type and a truncated level beside each identifier. buildSteps reads each row's
 * specimen through SiteSpecimens, and place inserts that specimen's steps in a single forward
 * pass.
 */
#include "formats/SiteSteps.h"

#include "core/Sample.h"
#include "core/Site.h"
#include "core/TextCompare.h"
#include "formats/SiteSpecimens.h"

#include <cmath>
#include <cstddef>

namespace SiteSteps {

namespace {

// The list with the type and the whole-number level of each entry beside it.
struct Entries {
  // The three vectors always grow together and stay the same length. The empty entry at index 0
  // has an empty type and level 0, so position 0 always exists.
  std::vector<std::string> ids{std::string{}};
  std::vector<std::string> types{std::string{}};
  std::vector<double> levels{0.0};

  void insert(std::size_t at, const demagStep& step) {
    ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(at), step.id);
    types.insert(types.begin() + static_cast<std::ptrdiff_t>(at), step.DemagType());
    levels.insert(levels.begin() + static_cast<std::ptrdiff_t>(at), wholeLevel(step));
  }
  static double wholeLevel(const demagStep& step) {
    const double level = std::trunc(step.DemagLevel());
    // A level that is NaN or infinite is stored as 0.
    return std::isfinite(level) ? level : 0.0;
  }
};

void place(Entries& e, const Sample& specimen) {
  // p is not reset between the steps of one specimen, so a later step is never placed before an
  // earlier one.
  std::size_t p = 0;
  const long long last = specimen.heldUpTo(specimen.numSteps - 1);
  for (long long n = 1; n <= last; ++n) {
    // Empty slots in measure are skipped.
    if (!specimen.measure[static_cast<std::size_t>(n)]) continue;
    const demagStep& step = *specimen.measure[static_cast<std::size_t>(n)];
    const std::string type = step.DemagType();
    const double level = step.DemagLevel();
    const std::size_t size = e.ids.size();

    while (p < size && !Utilities::sameText(e.types[p], type)) ++p;
    // When no entry of this type lies ahead, the step is appended and p moves to it.
    if (p >= size) {
      e.insert(size, step);
      p = size;
      continue;
    }
    std::size_t lastOfType = p;
    // For example, with types "", AF, AF at levels 0, 10, 30 and a new AF 20: p stops at 1, moves
    // past 10 and stops at 30, and the step is inserted at 2.
    while (p < size && (e.levels[p] < level || !Utilities::sameText(e.types[p], type))) {
      if (Utilities::sameText(e.types[p], type)) lastOfType = p;
      ++p;
    }
    if (p >= size) {
      // Every entry of its type from here on lies below it: it follows the last of them
      // rather than the entries of the types after its own.
      p = lastOfType + 1;
      e.insert(p, step);
    } else if (e.levels[p] != level) {
      e.insert(p, step);
    }
  }
}

}  // namespace

std::vector<std::string> buildSteps(const Site& site, const IoPorts& ports) {
  Entries entries;
  switch (site.siteType) {
    case Site::kCIT:
    case Site::kAPP:
    case Site::kJRA:
    case Site::k2G:
      break;
    default:
      // Other kinds return only the empty entry.
      return entries.ids;
  }
  for (const Site::Row& row : site.rows) {
    if (!SiteSpecimens::hasData(site, row.name)) continue;
    Sample specimen;
    if (!SiteSpecimens::read(site, row.name, specimen, ports)) continue;
    place(entries, specimen);
  }
  return entries.ids;
}

}  // namespace SiteSteps
