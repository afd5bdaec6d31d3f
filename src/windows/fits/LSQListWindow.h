#pragma once
// The fit list: the least-squares fits of one .LSQ file, normally the site's, one row per fit.
// The window owns the FitList (the fits in the order they were added, each with its state and
// symbol) and binds a list view to it; sorting moves rows only, and every row names its fit by
// the number in its first cell.
//
// An opener creates the window ("LSQ List") and calls LoadLSQFromFile once, after telling the
// list its site window when it knows it; the window is first shown once its file is read.
// File > Save writes the list back to its file, keeping the previous version as the backup.
// Asked to close, the list asks about unsaved changes, then hides instead while its fit
// equal-area window is open (unless the application is quitting).
//
// The list owns its fits' states (0 hidden, 1 shown, 2 selected): a selected fit's row is
// selected, a hidden fit's row italic on grey. Every change of state reaches the fit plots
// (LSQEQPlotHooks, LSQStratHooks): one fit's change at once to the equal-area plot, and the end
// of a run of changes to both, once per run.

#include "app/VellWindow.h"
#include "core/FitList.h"

#include <QPointer>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class FitListModel;
class LSQEQPlotHooks;
class LSQStratHooks;
class QMenu;
class QPoint;
class QTreeView;
class Sample;
class SiteWindow;
class Site;

class LSQListWindow : public VellWindow {
  Q_OBJECT

 public:
  explicit LSQListWindow(QWidget* parent = nullptr);
  ~LSQListWindow() override;

  // ---- The list's state ----

  // The fits, 1 to numLSQ(), with the list's file name and its site's position.
  FitList& LSQmeasure() { return fits_; }
  const FitList& LSQmeasure() const { return fits_; }
  long long numLSQ() const { return fits_.numLSQ(); }
  // The .LSQ file the list shows; empty until it is loaded.
  std::filesystem::path myLSQfile;
  // While set, batch operations change rows and selections without the change being taken for
  // the user's.
  bool reordering = false;
  // The list holds changes that its file does not.
  bool hasChanged = false;
  // The row of the list most recently added, -1 before any; deleting or sorting rows leaves it.
  // Select All is offered unless it is row 0.
  int lastAddedRow = -1;
  // The name of the site file the list belongs to, set by the site window that opens it or by
  // the search for the site.
  QString SAMfilename;
  // The fit equal-area and stratigraphic windows while they are open; each reports its going
  // through windowGone (a QPointer also clears itself when its window is deleted).
  QPointer<VellWindow> LSQEQareaWind;
  QPointer<VellWindow> myLSQStratWindow;

  // ---- Operations ----

  // Reads the fit file into this new, empty list and shows the window. False, with the window
  // closed, when no file is given or the file cannot be read (the reason is shown).
  bool LoadLSQFromFile(const QString& file);
  // Writes the list to its file, the previous version kept as the backup, and clears the
  // changed state. On failure the reason is shown and the list stays marked changed.
  bool SaveFile();
  // The same, telling nobody: on failure the reason is in error, for a caller that reports
  // it in its own words.
  bool SaveFile(std::string& error);
  // Appends a fit and its row (the rows are not sorted again); a plane, circle or "D" fit takes
  // the filled-circle symbol. The open fit plots take it, the list is marked changed, and the
  // new row becomes the only selected row: the new fit ends selected unless hidden, and the
  // fits selected before are shown.
  void addRow(const LSQStep& fit);
  // Adds a new fit unless it matches earlier fits (same specimen, type and identifier); then
  // asks whether to replace the last of them or to append it. False when the user cancels,
  // the list unchanged.
  bool addRowCheck(const LSQStep& fit);
  // A new fit of the specimen's selected steps: the user chooses its type (LSQtype), the fit is
  // computed unweighted, then approved, named and perhaps inverted (LSQapproveWindow) and
  // offered to addRowCheck; when the user declines both replacing and appending, the approval
  // comes back. The fit the list took, or none after a Cancel or for too few points
  // ("Insufficient Points Selected").
  std::optional<LSQStep> makeLSQfit(Sample& specimen);
  // Fit n takes every field of the given fit (which may be fit n itself) and its row shows it
  // in its place, styled by the state it took; the open fit plots reload and the list is
  // marked changed. A number outside the list changes nothing.
  void replaceRow(const LSQStep& fit, long long n);
  // Removes fit n and its row; later fits and their rows take the number one lower, every row
  // keeps its place. Marks the list changed; the fit plots are left to the caller.
  void deleteLSQ(long long n);
  // Deletes the selected fits after asking, then reloads the open fit plots.
  void deleteSelected();
  // Builds every row again from its fit, in fit order, each styled by its fit's state (after
  // the fits were changed in place), and reloads the open fit plots.
  void refresh();
  // Marks the list changed: the first change sets hasChanged and the modified mark.
  void markChanged();
  // The window's modified mark; hasChanged is left alone.
  void SetWindowModified(bool flag);

  // The list's site window: the one it was given or found before; else the open window of
  // the site file named after the fit file in the fit file's folder, or one opened hidden on
  // that file or, without a site file, on the folder's laboratory data. nullptr when none can
  // be had (the user is told why where there is something to tell).
  SiteWindow* mySAMwindow();
  void setMySiteWindow(SiteWindow* site);

  // A dependent window reports its closing: "LSQEQarea" or "LSQStratWindow" (any letter
  // case). A hidden list closes once neither is left.
  void windowGone(const QString& kind);
  // Brings the fit plot forward, or makes one and loads every fit into it; false when none can
  // be made or the new one cannot take the fits.
  bool openLSQEQareaWindow();
  bool openLSQStratWindow();
  // Opens fit n's specimen (or brings its open window forward) with the fit's steps selected
  // and the steps it passes over shown; the fit's own state is left alone. Says so when the
  // site or the specimen cannot be had, when the steps are only partly recovered, or when the
  // steps its code names are not as many as its points (the code selects them all the same). An
  // open current-fit window of the specimen then shows a fit of the fit's type.
  void showSourceOfFit(long long n);
  // A double click on a row: the source of its fit.
  void LSQlist_DoubleClick(int row);

  // ---- Fit states ----

  // Fit n takes the state; its row shows it (2 selected; 1 deselected; 0 deselected, italic
  // on grey) and the equal-area plot hears of it; with notify, the run ends here.
  void changeState(long long n, long long state, bool notify);
  // One fit's change, to the equal-area plot.
  void tellOthers(long long n, long long state);
  // The end of a run of changes: the equal-area plot finishes its update, the stratigraphic
  // plot reloads every fit.
  void tellOthersDone();
  // Hides every fit that is not selected, in one run; refused with a message while no row is
  // selected.
  void hideUnselected();
  // Shows every hidden fit, in one run; selected fits stay selected.
  void showAll();

  // ---- The list ----

  QTreeView* LSQlist() const { return list_; }
  FitListModel* rows() const { return model_; }
  // The row under the pointer when the contextual menu was last built.
  long long contextRow = 0;

  // The rows' selection changed: each fit's state follows its row. A selected row makes a
  // shown fit selected; a deselected row makes a selected fit shown; a selected row of a
  // hidden fit shows the fit only while Control is held. One end of the run, changed or not.
  // Does nothing while reordering.
  void LSQlist_Change();
  // The contextual menu of the row at a point of the list's viewport: "Reverse", then "Hide"
  // for a shown or selected fit or "Show" for a hidden one. False, with no items, below the
  // last row. The selection is left as it is.
  bool LSQlist_ConstructContextualMenu(QMenu& base, const QPoint& viewportPosition);
  // A contextual item chosen (by its text, any letter case); it acts on the selected rows.
  bool LSQlist_ContextualMenuAction(const QString& item);
  // A click on a column heading: the first click on a heading sorts ascending, the next
  // descending, and so on.
  void LSQlist_SortColumn(int column);
  void sortList(int column, bool descending);

  // ---- Menu commands ----

  bool _FileSaveAs_Action();
  // Every fit selected, hidden ones too, in one run.
  bool _selectAll_Action();
  // Change Symbol: items 0 to 7 give their shape to the selected fits, item 8 ("Reset all")
  // gives every fit the symbol of its type; the equal-area plot redraws.
  bool _symbolmenu_Action(int index);

  // ---- VellWindow ----

  WindowKind windowKind() const override { return WindowKind::LSQList; }
  QString lsqFileName() const override;
  QString documentFile() const override;
  VellWindow* mySiteWindow() const override;
  void Event_EnableMenuItems() override;
  bool Event_CancelClose(bool appQuitting) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window is closing for good: site windows that hold it as their fit list let go.
  void Event_Close();
  // The site read by a reader, in a new hidden site window; nullptr when the reader fails.
  SiteWindow* openHiddenSite(const std::function<bool(Site&)>& read);
  SiteWindow* findLabSite(long long type);
  void layoutColumns();
  void showContextualMenu(const QPoint& viewportPosition);

  LSQEQPlotHooks* eqPlot() const;
  LSQStratHooks* stratPlot() const;
  // Loads every fit into the open equal-area plot; when it cannot take them, says so and
  // closes it.
  void reloadEQPlot();
  void reloadStratPlot();

  bool rowSelected(int row) const;
  // Selects or deselects a row without the change being taken for the user's.
  void setRowSelected(int row, bool selected);
  // Selects every row, as one range, without the change being taken for the user's.
  void selectAllRows();
  // The fit numbers of the selected rows, top to bottom.
  std::vector<long long> selectedFits() const;

  FitList fits_;
  QPointer<SiteWindow> siteWindow_;
  QTreeView* list_ = nullptr;
  FitListModel* model_ = nullptr;
  int sortColumn_ = -1;
  bool sortDescending_ = false;
  // Set while the program changes the rows' selection itself.
  bool programSelecting_ = false;
};
