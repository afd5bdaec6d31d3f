#pragma once
// The base of the windows that show one specimen on behalf of its sample list window: the
// orthogonal and equal-area plots, the J/J0 window and the current-fit window. The list window
// owns the specimen and every step's state; it reaches each of these windows only through the
// calls below, and a window reaches its list window through listWindow() (a QPointer: nullptr
// once the list window is gone).
//
// Each kind is made by a factory that its own window registers once (setFactory); until one is
// registered the list window cannot open that kind and its Window item stays disabled. When
// the window closes it reports its kind to its list window (windowGone), once.
//
// The menu commands that only pass on to the list window or the site window are the same in
// every such window and live here.

#include "app/VellWindow.h"
#include "windows/site/SiteWindow.h"

#include <QPointer>
#include <QString>

#include <filesystem>
#include <functional>

class QCloseEvent;
class Sample;
class SampleListWindow;
class ScrollableCanvas;

enum class SampleDependantKind { Ortho, EQarea, JJ0, CurrentFit };

class SampleDependentWindow : public VellWindow {
  Q_OBJECT

 public:
  using Factory = std::function<SampleDependentWindow*()>;

  // The factory of a kind; an empty one removes it.
  static void setFactory(SampleDependantKind kind, Factory factory);
  static bool hasFactory(SampleDependantKind kind);
  // A new window of the kind from its factory; nullptr when none is registered.
  static SampleDependentWindow* create(SampleDependantKind kind);
  // The name a window of the kind reports when it closes: "Ortho", "EQarea", "JJ0",
  // "CurrentFit".
  static QString kindName(SampleDependantKind kind);

  explicit SampleDependentWindow(SampleDependantKind kind, QWidget* parent = nullptr);
  ~SampleDependentWindow() override;

  SampleDependantKind dependantKind() const { return kind_; }
  SampleListWindow* listWindow() const;
  // The folder of the specimen's file, where a picture of it is saved by default; empty
  // without a list window.
  std::filesystem::path specimenFolder() const;

  // ---- What the list window calls, always with its own specimen and itself ----

  // The first load of a new window (plots: LoadZijData, LoadEQData, LoadData; current fit:
  // initWindow, whose answer is not used). The list window is remembered before this runs.
  virtual bool firstLoad(Sample& sample, SampleListWindow& list) = 0;
  // The specimen's data changed, or it is another Sample now (plots: UpdateZijData,
  // updateEQdata, UpdateData; current fit: updateText). The answer is not used.
  virtual bool reload(Sample& sample, SampleListWindow& list) = 0;
  // One step's new state, already stored in the specimen (0 hidden, 1 shown, 2 selected, any
  // other value as given); the current fit recomputes its text (updateText).
  virtual void changeStepSel(long long step, long long state) = 0;
  // The site's colours and sizes changed; plots re-read them and redraw.
  void resetColors() override {}

  // ---- Menu commands passed on to the list window or the site window ----

  // Hides the list window; false, so that the application's Quit follows.
  bool _FileQuit_Action();
  bool _FileClose_Action();
  bool _SampleHideUnselected_Action();
  bool _SampleShowAll_Action();
  // The list window's own Next and Previous Sample, which ask about unsaved changes first.
  bool _SampleNextSample_Action();
  bool _SamplePreviousSample_Action();
  bool _WindowList_Action();
  bool _WindowEQarea_Action();
  bool _WindowOrtho_Action();
  bool _WindowLSQList_Action();
  bool _WindowLocalityEqualArea_Action();
  bool _WindowLocalityList_Action();

  // ---- VellWindow ----

  WindowKind windowKind() const override;
  // The site of the specimen, through the list window.
  SiteWindow* mySiteWindow() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Records the list window the window belongs to (also done by the list before the first
  // load).
  void attach(SampleListWindow* list);
  // Binds the commands above, except the two Window items of the plots, which each window
  // binds as it offers them.
  void addListAndSiteHandlers();
  // The magnifying glass over the canvas while its zoom key is held (the live keys, not those
  // of the last event), the plain pointer otherwise.
  static void followZoomKey(ScrollableCanvas& canvas);

 private:
  friend class SampleListWindow;
  void reportGone();

  SampleDependantKind kind_;
  QPointer<SampleListWindow> list_;
  bool reported_ = false;
};
