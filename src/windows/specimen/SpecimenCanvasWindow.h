#pragma once
// A specimen plot window bound to the type of its canvas. The equal-area and orthogonal canvases
// hold the same kinds of data (a view line, every step's state, a picture) without a common
// base for them, so the requests of SpecimenPlotWindow that only pass on to the canvas are
// written once here for either type.

#include "windows/specimen/SpecimenPlotWindow.h"

#include <cstddef>
#include <cstdint>

template <class Canvas>
class SpecimenCanvasWindow : public SpecimenPlotWindow {
 protected:
  using SpecimenPlotWindow::SpecimenPlotWindow;

  void setViewLine(const QString& line) override { plot_->ViewLine = line; }
  // The canvas projects its data anew in the form shown and lays the plot out again.
  void dataChanged() override { plot_->DataChanged(); }
  QImage makePicture() override { return plot_->MakePicture(); }
  bool savePicture(const QString& path, QString& error) override {
    return plot_->SavePicture(path, error);
  }

  // The state of a step as the canvas holds it; 0 outside 1 .. the last step it holds.
  std::int64_t stateOf(std::int64_t step) const {
    if (step < 1 || step >= static_cast<std::int64_t>(plot_->pt_vis.size())) return 0;
    return plot_->pt_vis[static_cast<std::size_t>(step)];
  }

  // Made by the window, which hands it to setUpControls.
  Canvas* plot_ = nullptr;
};
