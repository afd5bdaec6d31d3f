#pragma once
// One demagnetisation type and level of a site, with the steps of all its specimens measured
// there. The steps are shared with their specimens, never copied; index 0 holds no step.

#include "core/demagStep.h"

#include <memory>
#include <string>
#include <vector>

class LocDemagLevel {
 public:
  std::string ID;  // names the level in the locality window
  std::string type;
  double level = 0.0;
  std::vector<std::shared_ptr<demagStep>> SampleSteps{nullptr};
};
