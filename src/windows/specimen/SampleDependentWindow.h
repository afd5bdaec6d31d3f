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

#include "app/VellWindow.h"
#include "windows/site/SiteWindow.h"

#include <QPointer>
#include <QString>

#include <functional>

class QCloseEvent;
class Sample;
class SampleListWindow;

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

  // ---- VellWindow ----

  WindowKind windowKind() const override;
  // The site of the specimen, through the list window.
  SiteWindow* mySiteWindow() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Records the list window the window belongs to (also done by the list before the first
  // load).
  void attach(SampleListWindow* list);

 private:
  friend class SampleListWindow;
  void reportGone();

  SampleDependantKind kind_;
  QPointer<SampleListWindow> list_;
  bool reported_ = false;
};
