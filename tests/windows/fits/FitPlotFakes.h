#pragma once
// Stand-ins for the fit list's two plot windows: each records what the list asks of it, and
// reports its closing to its list as the real windows do.

#include "app/ShellTestSupport.h"
#include "core/LSQArray.h"
#include "core/LSQStep.h"
#include "windows/fits/LSQEQPlotHooks.h"
#include "windows/fits/LSQListWindow.h"
#include "windows/fits/LSQStratHooks.h"

#include <QCloseEvent>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace fittest {

// The fit equal-area window. calls holds "load N" (N fits), "add", "sel F=S", "finish" and
// "colors" in the order they came.
class FakeEQPlot : public shelltest::FakeWindow, public LSQEQPlotHooks {
 public:
  explicit FakeEQPlot(LSQListWindow* list = nullptr)
      : FakeWindow(WindowKind::LSQEQPlot, "plot"), list_(list) {}

  std::vector<std::string> calls;
  // The fits of the last load, and the fit of the last addRow.
  std::vector<std::shared_ptr<LSQStep>> loaded;
  std::shared_ptr<LSQStep> added;
  bool refuseLoad = false;

  bool LoadEQData(const LSQArray& fits, LSQListWindow& list) override {
    list_ = &list;
    calls.push_back("load " + std::to_string(fits.number));
    loaded.assign(fits.Measure.begin() + 1, fits.Measure.end());
    return !refuseLoad;
  }
  void addRow(const std::shared_ptr<LSQStep>& fit) override {
    calls.push_back("add");
    added = fit;
  }
  void changeStepSel(long long fit, long long state) override {
    calls.push_back("sel " + std::to_string(fit) + "=" + std::to_string(state));
  }
  void finishChangingSelect() override { calls.push_back("finish"); }
  void resetColors() override { calls.push_back("colors"); }

  long long count(const std::string& call) const {
    return std::count(calls.begin(), calls.end(), call);
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    FakeWindow::closeEvent(event);
    if (event->isAccepted() && list_) list_->windowGone("LSQEQarea");
  }

 private:
  QPointer<LSQListWindow> list_;
};

// The fit stratigraphic window: counts its loads.
class FakeStratPlot : public shelltest::FakeWindow, public LSQStratHooks {
 public:
  explicit FakeStratPlot(LSQListWindow* list = nullptr)
      : FakeWindow(WindowKind::LSQStrat, "strat"), list_(list) {}

  int loads = 0;

  void loadData(LSQListWindow& list) override {
    list_ = &list;
    ++loads;
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    FakeWindow::closeEvent(event);
    if (event->isAccepted() && list_) list_->windowGone("LSQStratWindow");
  }

 private:
  QPointer<LSQListWindow> list_;
};

}  // namespace fittest
