#pragma once
// The distinct demagnetisation steps of all specimens of a site, in one list: every treatment
// type and level once, by the identifier of the first specimen that has it, each new step put
// before the first entry of its type with a higher level. Specimens are read afresh from the
// site's files, in the order of the site list.

#include "core/IoPorts.h"

#include <string>
#include <vector>

class Site;

namespace SiteSteps {

// The list, index 0 an empty entry and the identifiers from index 1 on, as the files store
// them. Levels are kept as whole numbers (truncated), types compared without regard to case.
// Each specimen is placed in one forward pass that starts at the empty entry: a step whose type
// has no entry from there on is appended; one whose type has entries there but none of a level
// not below its own goes directly after the last of them. CIT, 2G, APP and JRA specimens are
// read; a missing file, a failed read and every other kind of site add nothing.
std::vector<std::string> buildSteps(const Site& site, const IoPorts& ports);

}  // namespace SiteSteps
