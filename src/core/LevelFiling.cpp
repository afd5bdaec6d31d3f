#include "core/LevelFiling.h"

#include "core/Sample.h"
#include "core/TextCompare.h"

#include <cstddef>

namespace LevelFiling {

namespace {

using StepPtr = std::shared_ptr<demagStep>;

// Types compared without regard to case; the same bytes, as nearly always, decide at once.
bool sameType(const std::string& a, const std::string& b) {
  return a == b || Utilities::sameText(a, b);
}

void file(LocDemagLevel& level, const StepPtr& step, const std::string& name) {
  step->text = name;
  level.SampleSteps.push_back(step);
}

LocDemagLevel levelOf(const StepPtr& step, const std::string& name) {
  LocDemagLevel level;
  level.ID = step->id;
  level.type = step->DemagType();
  level.level = step->DemagLevel();
  file(level, step, name);
  return level;
}

void insertAt(Levels& Steps, std::size_t at, const StepPtr& step, const std::string& name) {
  Steps.insert(Steps.begin() + static_cast<std::ptrdiff_t>(at), levelOf(step, name));
}

}  // namespace

void fileSteps(Levels& Steps, std::span<const StepPtr> steps, const std::string& name) {
  if (Steps.empty()) Steps.emplace_back();
  std::size_t p = 1;  // search position
  StepPtr held;       // a step of a type with no level yet, waiting for the next step's place

  for (const StepPtr& s : steps) {
    if (!s) continue;
    const std::string T = s->DemagType();
    const double L = s->DemagLevel();
    const std::size_t start = p;
    std::size_t lastLower = 0;  // none
    std::size_t last = Steps.size() - 1;

    while (p <= last && !sameType(Steps[p].type, T)) ++p;
    bool stopped = false;
    while (p <= last) {
      if (!sameType(Steps[p].type, T)) {
        ++p;
      } else if (L > Steps[p].level) {
        lastLower = p;
        ++p;
      } else {
        stopped = true;
        break;
      }
    }

    if (!stopped && lastLower == 0) {
      // No level of its type from the start on.
      if (held) {
        Steps.push_back(levelOf(held, name));
        held.reset();
      }
      if (start == Steps.size() - 1) {
        Steps.push_back(levelOf(s, name));
      } else {
        held = s;
        p = start;
      }
    } else if (!stopped && lastLower == last) {
      if (held) {
        Steps.push_back(levelOf(held, name));
        held.reset();
      }
      Steps.push_back(levelOf(s, name));
    } else if (!stopped) {
      // After the last lower level of its type, before the levels of the types that follow.
      const std::size_t at = lastLower + 1;
      if (held) {
        insertAt(Steps, at, held, name);
        held.reset();
        insertAt(Steps, at + 1, s, name);
        p = at + 1;
      } else {
        insertAt(Steps, at, s, name);
        p = at;
      }
    } else {
      if (Steps[p].level == L && sameType(Steps[p].type, T)) {
        file(Steps[p], s, name);
      } else {
        insertAt(Steps, p, s, name);
      }
      if (held) {
        insertAt(Steps, p, held, name);
        held.reset();
        ++p;
      }
    }
  }
  // A step still held back when the specimen ends keeps its point: it becomes the last level.
  if (held) Steps.push_back(levelOf(held, name));
}

void fileSpecimen(Levels& Steps, const Sample& specimen, const std::string& name) {
  const long long last = specimen.heldUpTo(specimen.numSteps - 1);
  std::span<const StepPtr> steps;
  if (last >= 1) steps = std::span(specimen.measure).subspan(1, static_cast<std::size_t>(last));
  fileSteps(Steps, steps, name);
}

}  // namespace LevelFiling
