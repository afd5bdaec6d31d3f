#pragma once
// The fit list: the least-squares fits of one .LSQ file, normally the site's, one row per fit.
// The window owns the FitList (the fits in the order they were added, each with its state and
// symbol) and binds a list view to it; sorting moves rows only, and every row names its fit by
// the number in its first cell.
//
// An opener creates the window (visible, "LSQ List") and calls LoadLSQFromFile once, after
// telling the list its site window when it knows it. File > Save writes the list back to its
// file, keeping the previous version as the backup. Asked to close, the list asks about
// unsaved changes, then hides instead while its fit equal-area window is open (unless the
// application is quitting).

#include "app/VellWindow.h"
#include "core/FitList.h"

#include <QPointer>
#include <QString>

#include <filesystem>
#include <functional>

class FitListModel;
class QTreeView;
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
  // Appends a fit and its row, which becomes the only selected row (the rows are not sorted
  // again); a plane, circle or "D" fit takes the filled-circle symbol. Marks the list changed.
  void addRow(const LSQStep& fit);
  // Builds every row again from its fit (after the fits were changed in place).
  void refresh();
  // Marks the list changed: the first change sets hasChanged and the modified mark.
  void markChanged();
  // The window's modified mark; hasChanged is left alone.
  void SetWindowModified(bool flag);

  // The list's site window: the one it was given or found before; else the open window of
  // the site file named after the fit file, or one opened hidden on that file or, without a
  // site file, on the folder's laboratory data. nullptr when none can be had (the user is told
  // why where there is something to tell).
  SiteWindow* mySAMwindow();
  void setMySiteWindow(SiteWindow* site);

  // A dependent window reports its closing: "LSQEQarea" or "LSQStratWindow" (any letter
  // case). A hidden list closes once neither is left.
  void windowGone(const QString& kind);

  // ---- The list ----

  QTreeView* LSQlist() const { return list_; }
  FitListModel* rows() const { return model_; }
  // A click on a column heading: the first click on a heading sorts ascending, the next
  // descending, and so on.
  void LSQlist_SortColumn(int column);
  void sortList(int column, bool descending);

  // ---- Menu commands ----

  bool _FileSaveAs_Action();

  // ---- VellWindow ----

  WindowKind windowKind() const override { return WindowKind::LSQList; }
  QString lsqFileName() const override;
  VellWindow* mySiteWindow() const override;
  void Event_EnableMenuItems() override;
  bool Event_CancelClose(bool appQuitting) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The window is closing for good: site windows that hold it as their fit list let go.
  void Event_Close();
  // The site read by a reader, in a new hidden site window; nullptr when the reader fails.
  SiteWindow* openHiddenSite(const std::function<bool(Site&)>& read);
  SiteWindow* findLabSite(long long type);
  void layoutColumns();

  FitList fits_;
  QPointer<SiteWindow> siteWindow_;
  QTreeView* list_ = nullptr;
  FitListModel* model_ = nullptr;
  int sortColumn_ = -1;
  bool sortDescending_ = false;
};
