#pragma once
// What the fit list asks of its fit stratigraphic window. The window (of kind LSQStrat)
// derives from VellWindow and from this class; the list reaches it through of().
//
// The list makes its window through the maker that the window installs; while none is
// installed, the list offers no such window.

#include <functional>

class LSQListWindow;
class VellWindow;

class LSQStratHooks {
 public:
  virtual ~LSQStratHooks() = default;

  // Records the list as the window's source and plots every fit of it anew.
  virtual void loadData(LSQListWindow& list) = 0;

  // The hooks of a fit stratigraphic window; nullptr for any other window or none.
  static LSQStratHooks* of(VellWindow* window);

  // Makes a new fit stratigraphic window, visible; the list loads it.
  using Maker = std::function<VellWindow*()>;
  static void setMaker(Maker maker);
  static const Maker& maker();
};
