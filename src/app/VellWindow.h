#pragma once
// The base of the system's document windows (site, specimen, plot, fit, means and statistics
// windows). It carries the shared menu bar, keeps the window's logical title apart from the
// shown one (which adds the modified mark), holds the menu handlers that the window binds by
// item name, and offers the hooks through which the shell asks a window what it is, which
// items it enables and whether it closes.
//
// A subclass binds its handlers in its constructor:
//   AddMenuHandler("FileQuit", [this] { hide(); return false; });
//   AddMenuHandler("symbolmenu", [this](int index) { return changeSymbol(index); });
// and overrides the hooks it answers. The window is registered with the window registry from
// construction until it is closed, and is deleted when closed. Each time it is shown, once the
// platform has placed it, it is kept inside the screen's available area.

#include "app/MenuHandlers.h"

#include <QMainWindow>
#include <QString>

// The window classes that the shell tells apart (the window finders, the menu routing).
enum class WindowKind {
  Other,
  Site,
  SampleList,
  SampleEQPlot,
  SampleZijPlot,
  JJ0,
  SiteEQArea,
  LSQList,
  LSQEQPlot,
  LSQStrat,
  CurrentFit,
  MeansList,
  RevTest,
};

class VellWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit VellWindow(QWidget* parent = nullptr);
  ~VellWindow() override;

  // The logical title, by which the finders and the other windows know the window; the
  // shown title adds "*" while the window is modified.
  QString title() const { return title_; }
  void setTitle(const QString& title);
  bool isModified() const { return modified_; }
  void setModified(bool modified);

  // Shows the window and raises it, whether it was shown, hidden or minimised.
  void showRaised();
  // showRaised, and makes it the active window: the one way every command that brings a kept
  // window forward takes.
  void showInFront();

  // Binds a handler under a menu item's name, matched without regard to letter case.
  void AddMenuHandler(const QString& name, MenuHandlers::Handler handler);
  // Binds a handler under the name of an item array; it receives the chosen member's index.
  void AddMenuHandler(const QString& name, MenuHandlers::IndexedHandler handler);
  const MenuHandlers& menuHandlers() const { return handlers_; }

  // ---- Hooks that the windows override ----

  // The class of the window, for the finders and the routing.
  virtual WindowKind windowKind() const { return WindowKind::Other; }
  // Site window: its locality name (also its title) and its site type code.
  virtual QString localityName() const { return {}; }
  virtual long long siteType() const { return 0; }
  // Fit list: the name (without folder) of its .LSQ file.
  virtual QString lsqFileName() const { return {}; }
  // Sample list window: the name (without folder) of its specimen file; empty while it has
  // none.
  virtual QString sampleFileName() const { return {}; }
  // The file of the document the window shows, with its folder: a site window's site file
  // (written or still to be written), a fit list's .LSQ file, a sample list window's specimen
  // file; empty while it has none. Two windows show the same document only when these are the
  // same file.
  virtual QString documentFile() const { return {}; }

  // A window that shows a specimen of a site: the window of that site, which hides instead of
  // closing while such a window is open. None by default.
  virtual VellWindow* mySiteWindow() const { return nullptr; }

  // A plot window redraws itself in the colours and sizes of its site's preferences (the fit
  // equal-area window: of the global preferences), read afresh; the preferences dialog calls
  // it after setting new ones. Windows without a plot ignore it.
  virtual void resetColors() {}

  // Runs in every enabling pass while the window is in front, after the items were reset and
  // before the application enables its own: enable the items the window answers (through
  // MenuItems), set captions and check marks.
  virtual void Event_EnableMenuItems() {}

  // Asked when the window is to close; appQuitting is true during File > Quit. Return true to
  // keep the window open, for example after asking about unsaved changes or after hiding the
  // window instead of closing it.
  virtual bool Event_CancelClose(bool appQuitting) {
    (void)appQuitting;
    return false;
  }

  // Moves the window, frame included, inside its screen's available area, and makes it smaller
  // only where it is larger than that area. A window that grows while shown calls it.
  void keepOnScreen();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void updateShownTitle();
  // Keeps the window on the screen once, after it was shown, as soon as the platform has
  // placed it: at its first exposure when it is framed then, or at the platform's move.
  void placeOnceShown(bool placedByPlatform);

  QString title_;
  bool modified_ = false;
  MenuHandlers handlers_;
  // Shown, and not yet kept on the screen.
  bool placing_ = false;
};
