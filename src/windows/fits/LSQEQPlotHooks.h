#pragma once
// What the fit list asks of its fit equal-area window. The window (of kind LSQEQPlot) derives
// from VellWindow and from this class; the list reaches it through of(). The list owns the
// fits' states: the window holds the list's own fit records and reads their state, and asks
// the list when a state is to change.
//
// The list makes its window through the maker that the window installs; while none is
// installed, the list offers no such window.

#include <functional>
#include <memory>

class LSQArray;
class LSQListWindow;
class LSQStep;
class VellWindow;

class LSQEQPlotHooks {
 public:
  virtual ~LSQEQPlotHooks() = default;

  // Takes the fits to plot (the list's records, numbered from 1) and the list they belong to,
  // replacing what it plotted before. False when the window cannot take them.
  virtual bool LoadEQData(const LSQArray& fits, LSQListWindow& list) = 0;
  // A fit newly appended to the list joins the plot.
  virtual void addRow(const std::shared_ptr<LSQStep>& fit) = 0;
  // One fit's state changed (0 hidden, 1 shown, 2 selected): its point follows at once. A fit
  // number beyond the plotted fits is ignored.
  virtual void changeStepSel(long long fit, long long state) = 0;
  // A run of state changes ended: redraw and recompute the means once.
  virtual void finishChangingSelect() = 0;
  // Colours and sizes from the preferences, each point with its fit's symbol, then redraw.
  virtual void resetColors() = 0;

  // The hooks of a fit equal-area window; nullptr for any other window or none.
  static LSQEQPlotHooks* of(VellWindow* window);

  // Makes a new, empty fit equal-area window; the list loads it.
  using Maker = std::function<VellWindow*()>;
  static void setMaker(Maker maker);
  static const Maker& maker();
};
