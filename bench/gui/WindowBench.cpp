// How the windows of a large site answer, built offscreen (QT_QPA_PLATFORM=offscreen unless
// the environment names another platform) on generated CIT sites of 10^3 and 10^4 specimens
// with one line fit each: opening the fit list, its Select All, opening the fit plot and the
// stratigraphic plot after Select All, opening the locality window (also as the first opening
// of a session, in memory new to the process) and stepping it to the next level. Each timing includes the events the action leaves (the repaints), as the user waits
// for them. The ratio of the two sizes shows how each grows: ten for linear growth, a hundred
// for the square.
#include "BenchSite.h"

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/GlobalPrefs.h"
#include "app/QtFileOps.h"
#include "app/QtPaths.h"
#include "canvas/CanvasPorts.h"
#include "core/Prompter.h"
#include "core/VellPrefs.h"
#include "windows/fits/LSQListWindow.h"
#include "windows/fits/LSQStratWindow.h"
#include "windows/fits/LSQ_EQ_Plot_Window.h"
#include "windows/site/SiteEQareaWindow.h"
#include "windows/site/SiteWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTimer>
#include <QTreeView>

#include <malloc.h>

#include <map>
#include <memory>

namespace {

void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class W>
void closeNow(QPointer<W>& window) {
  if (window) window->close();
  settle();
  delete window.data();
}

// The site window of each size, opened once and kept for the run.
SiteWindow& siteWindowOf(int count) {
  static std::map<int, QPointer<SiteWindow>> windows;
  QPointer<SiteWindow>& w = windows[count];
  if (!w) {
    w = new SiteWindow;
    if (!w->LoadSiteFromFile(toQString(GeneratedSite::siteOf(count).samFile())))
      throw std::runtime_error("the generated site did not open");
    settle();
  }
  return *w;
}

// The site's fit list, opened through its site window.
LSQListWindow* fitListOf(SiteWindow& site) {
  if (!site.OpenLSQWindow()) return nullptr;
  settle();
  return qobject_cast<LSQListWindow*>(site.LSQwindow.data());
}

void setCounters(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FitListOpen(benchmark::State& state) {
  SiteWindow& site = siteWindowOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    QPointer<LSQListWindow> list = fitListOf(site);
    if (!list) state.SkipWithError("the fit list did not open");
    state.PauseTiming();
    closeNow(list);
    state.ResumeTiming();
  }
  setCounters(state);
}

void BM_FitListSelectAll(benchmark::State& state) {
  SiteWindow& site = siteWindowOf(static_cast<int>(state.range(0)));
  QPointer<LSQListWindow> list = fitListOf(site);
  if (!list) state.SkipWithError("the fit list did not open");
  for (auto _ : state) {
    list->_selectAll_Action();
    settle();
    state.PauseTiming();
    list->showAll();
    list->LSQlist()->selectionModel()->clearSelection();
    settle();
    state.ResumeTiming();
  }
  closeNow(list);
  setCounters(state);
}

// A window of the fit list opened after Select All, and the list repainted as it loses the
// front to it.
template <class Open>
void openAfterSelectAll(benchmark::State& state, Open open) {
  SiteWindow& site = siteWindowOf(static_cast<int>(state.range(0)));
  QPointer<LSQListWindow> list = fitListOf(site);
  if (!list) state.SkipWithError("the fit list did not open");
  list->_selectAll_Action();
  settle();
  for (auto _ : state) {
    QPointer<VellWindow> opened = open(*list);
    if (!opened) state.SkipWithError("the window did not open");
    list->LSQlist()->header()->viewport()->repaint();
    settle();
    state.PauseTiming();
    closeNow(opened);
    state.ResumeTiming();
  }
  closeNow(list);
  setCounters(state);
}

void BM_FitPlotAfterSelectAll(benchmark::State& state) {
  openAfterSelectAll(state, [](LSQListWindow& list) -> VellWindow* {
    list.openLSQEQareaWindow();
    return list.LSQEQareaWind.data();
  });
}

void BM_StratPlotAfterSelectAll(benchmark::State& state) {
  openAfterSelectAll(state, [](LSQListWindow& list) -> VellWindow* {
    list.openLSQStratWindow();
    return list.myLSQStratWindow.data();
  });
}

// Opens the locality window on the site and closes it again, each round; with memory given
// back, what the window before it freed returns to the system between rounds, so that the
// specimens read take memory new to the process, as at the first opening of a session.
void openLocalityRounds(benchmark::State& state, bool giveBackMemory) {
  SiteWindow& site = siteWindowOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!site.OpenLocalityEQareaWindow()) state.SkipWithError("the locality window did not open");
    settle();
    state.PauseTiming();
    QPointer<VellWindow> locality = site.myLocalityEQWindow.data();
    closeNow(locality);
    if (giveBackMemory) malloc_trim(0);
    state.ResumeTiming();
  }
  setCounters(state);
}

void BM_LocalityOpen(benchmark::State& state) {
  openLocalityRounds(state, false);
}

void BM_LocalityFirstOpen(benchmark::State& state) {
  openLocalityRounds(state, true);
}

void BM_LocalityNextLevel(benchmark::State& state) {
  SiteWindow& site = siteWindowOf(static_cast<int>(state.range(0)));
  if (!site.OpenLocalityEQareaWindow()) state.SkipWithError("the locality window did not open");
  QPointer<SiteEQareaWindow> locality =
      qobject_cast<SiteEQareaWindow*>(site.myLocalityEQWindow.data());
  if (!locality) state.SkipWithError("no locality window");
  locality->Timer1()->stop();
  settle();
  QComboBox* levels = locality->LevelPopupMenu();
  for (auto _ : state) {
    levels->setCurrentIndex((levels->currentIndex() + 1) % levels->count());
    settle();
  }
  closeNow(locality);
  setCounters(state);
}

}  // namespace

#define VELLACOR_WINDOW_BENCH(name) \
  BENCHMARK(name)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)

VELLACOR_WINDOW_BENCH(BM_FitListOpen);
VELLACOR_WINDOW_BENCH(BM_FitListSelectAll);
VELLACOR_WINDOW_BENCH(BM_FitPlotAfterSelectAll);
VELLACOR_WINDOW_BENCH(BM_StratPlotAfterSelectAll);
VELLACOR_WINDOW_BENCH(BM_LocalityOpen);
VELLACOR_WINDOW_BENCH(BM_LocalityFirstOpen);
VELLACOR_WINDOW_BENCH(BM_LocalityNextLevel);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApp(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  SilentPrompter prompter;
  setPrompter(&prompter);
  setCanvasPrompter(&prompter);
  QtFileOps fileOps;
  setFileOps(&fileOps);
  Utilities::globalPrefs = std::make_unique<VellPrefs>();
  Utilities::globalPrefs->setDefault();
  int status = 0;
  {
    App app;
    app.EarlyStartup();
    LSQStratWindow::install();
    LSQ_EQ_Plot_Window::install();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QApplication::closeAllWindows();
    settle();
  }
  setPrompter(nullptr);
  setCanvasPrompter(nullptr);
  setFileOps(nullptr);
  return status;
}
