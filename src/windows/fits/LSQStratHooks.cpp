/*
 * Keeps the installed window maker in a function-local static, which lets setMaker and maker share
 * it, and finds a window's hooks only after checking the window's kind.
 */
#include "windows/fits/LSQStratHooks.h"

#include "app/VellWindow.h"

namespace {

LSQStratHooks::Maker& installedMaker() {
  static LSQStratHooks::Maker maker;
  return maker;
}

}  // namespace

LSQStratHooks* LSQStratHooks::of(VellWindow* window) {
  if (!window || window->windowKind() != WindowKind::LSQStrat) return nullptr;
  return dynamic_cast<LSQStratHooks*>(window);
}

void LSQStratHooks::setMaker(Maker maker) {
  installedMaker() = std::move(maker);
}

const LSQStratHooks::Maker& LSQStratHooks::maker() {
  return installedMaker();
}
