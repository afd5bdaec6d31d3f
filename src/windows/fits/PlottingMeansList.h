#pragma once
// What a fit equal-area plot needs of a means list attached to it: the selected means, each
// with the symbol and hemisphere colours of its row. The means list window derives from this
// base, so the plot holds its attached lists without knowing the means list window, and tests
// hand the plot a list of their own.

#include "app/VellWindow.h"
#include "core/MeansList.h"
#include "core/meanDirection.h"

#include <cstddef>
#include <vector>

// One selected row of a means list: its number, the mean read anew from the row's text (it
// belongs to the caller; changing it changes nothing in the list) and how the row draws it.
struct SelectedMean {
  std::size_t row = 0;
  meanDirection mean;
  MeanStyle style;
};

class PlottingMeansList : public VellWindow {
  Q_OBJECT

 public:
  using VellWindow::VellWindow;

  // The selected rows whose text reads as a mean, in ascending row order; rows that do not
  // read are left out. Empty when no row is selected.
  virtual std::vector<SelectedMean> selectedMeans() const = 0;
};
