/*
 * Keeps one process-wide maker for fit equal-area windows. of() checks the window kind before
 * casting to these hooks.
 */
#include "windows/fits/LSQEQPlotHooks.h"

#include "app/VellWindow.h"

namespace {

LSQEQPlotHooks::Maker& installedMaker() {
  // Empty until setMaker installs a maker.
  static LSQEQPlotHooks::Maker maker;
  return maker;
}

}  // namespace

LSQEQPlotHooks* LSQEQPlotHooks::of(VellWindow* window) {
  if (!window || window->windowKind() != WindowKind::LSQEQPlot) return nullptr;
  return dynamic_cast<LSQEQPlotHooks*>(window);
}

void LSQEQPlotHooks::setMaker(Maker maker) {
  installedMaker() = std::move(maker);
}

const LSQEQPlotHooks::Maker& LSQEQPlotHooks::maker() {
  return installedMaker();
}
