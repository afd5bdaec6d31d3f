/*
 * Maps the list's fit numbers, which start at 1, onto the vector of shared records. Every access
 * and removal passes through index, so a number out of range throws instead of reaching the
 * vector.
 */
#include "core/FitList.h"

#include <stdexcept>

std::size_t FitList::index(long long k) const {
  if (k < 1 || k > numLSQ()) {
    throw std::out_of_range("fit " + std::to_string(k) + " is not in a list of " +
                            std::to_string(numLSQ()));
  }
  // Example: in a list of 3, k = 1 gives index 0, while k = 0 or k = 4 has already thrown.
  return static_cast<std::size_t>(k - 1);
}

LSQStep& FitList::fit(long long k) {
  return *fits_[index(k)];
}

const LSQStep& FitList::fit(long long k) const {
  return *fits_[index(k)];
}

std::shared_ptr<LSQStep> FitList::fitRecord(long long k) const {
  return fits_[index(k)];
}

long long FitList::append(const LSQStep& fit) {
  fits_.push_back(std::make_shared<LSQStep>(fit));
  return numLSQ();
}

long long FitList::append(std::shared_ptr<LSQStep> fit) {
  if (!fit) throw std::invalid_argument("no fit to add to the list");
  fits_.push_back(std::move(fit));
  return numLSQ();
}

void FitList::remove(long long k) {
  fits_.erase(fits_.begin() + static_cast<std::ptrdiff_t>(index(k)));
}
