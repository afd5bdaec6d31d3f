/*
 * Each append bumps number first, so fit n lands at Measure[n].
 */
#include "core/LSQArray.h"

#include <stdexcept>

long long LSQArray::append(std::shared_ptr<LSQStep> step) {
  if (!step) throw std::invalid_argument("LSQArray::append: no fit given");
  ++number;
  Measure.push_back(std::move(step));
  return number;
}
