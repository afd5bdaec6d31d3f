#pragma once
// A site's list of least-squares fits, as the fit-list window holds it and the mean statistics
// read it: the fits in list order, each with its state (`On`: 0 hidden, 1 shown, 2 selected),
// the name of the list's file and the position of its site when the site is known.
//
// Fits are held as shared records, as the windows that show a fit refer to the record itself:
// a change made through fit(k) is seen by every holder. Copying a FitList shares the records.

#include "core/LSQStep.h"

#include <memory>
#include <string>
#include <vector>

class FitList {
 public:
  // The list's file name (for example "SITE.LSQ"); a mean computed from the list takes it,
  // less its last four characters, as its locality.
  std::string name;
  // Whether the site of the list is known; latitude and longitude (degrees) mean nothing
  // otherwise.
  bool hasSite = false;
  double latitude = 0.0;
  double longitude = 0.0;

  // The number of fits.
  long long numLSQ() const { return static_cast<long long>(fits_.size()); }

  // Fit k of the list, k from 1 to numLSQ(). Throws std::out_of_range outside that.
  LSQStep& fit(long long k);
  const LSQStep& fit(long long k) const;
  // The shared record of fit k, for a window that keeps it. Throws as fit(k) does.
  std::shared_ptr<LSQStep> fitRecord(long long k) const;

  // Adds a copy of the fit after the last one and returns the new count.
  long long append(const LSQStep& fit);
  // Adds the record itself (shared, not copied) after the last one and returns the new
  // count. Throws std::invalid_argument when no record is given, so every index holds a fit.
  long long append(std::shared_ptr<LSQStep> fit);
  // Removes fit k; the fits after it move up by one. Throws as fit(k) does.
  void remove(long long k);
  void clear() { fits_.clear(); }

 private:
  std::vector<std::shared_ptr<LSQStep>> fits_;  // fit k at index k - 1
  std::size_t index(long long k) const;
};
