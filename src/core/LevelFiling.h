#pragma once
// Sorting the measured steps of a site's specimens into demagnetisation levels: one
// LocDemagLevel per treatment type and level, each holding the steps of every specimen measured
// there, in specimen order. The steps are shared with their specimens, not copied; each filed
// step's text becomes its specimen's name, which labels its point.

#include "core/LocDemagLevel.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class Sample;

namespace LevelFiling {

// The level list: element 0 an empty placeholder, the levels from 1 on.
using Levels = std::vector<LocDemagLevel>;

// Files the measured steps of one specimen (measure 1 .. numSteps - 1; never the origin step).
// Types are compared without regard to case, levels as numbers. Each specimen is placed in one
// forward pass: a step goes into the first level of its type and level at or after where the
// previous step went, or into a new level before the first higher level of its type; a step of
// a type with no level from there on is held back and placed just before the level of the
// specimen's next step, or appended when it is the specimen's last. An empty list gains the
// placeholder first.
void fileSpecimen(Levels& Steps, const Sample& specimen, const std::string& name);

// The same for a specimen's steps given in order.
void fileSteps(Levels& Steps, std::span<const std::shared_ptr<demagStep>> steps,
               const std::string& name);

}  // namespace LevelFiling
