#pragma once
// The window of one open specimen: a short text on its orientation above the list of its
// steps, one row per step (the origin step last), each headed by its step letter. The window
// owns the specimen (its Sample) and the state of every step (0 hidden, 1 shown, 2 selected),
// and keeps its dependent windows in step: the orthogonal and equal-area plots, the J/J0 window
// and the current-fit window (SampleDependentWindow).
//
// The site window creates it (shown at once, "Untitled") and calls the one loader of its
// site's type; a loader that fails leaves the window as it was, and the site window closes a
// new window whose loader failed. Every change of a step's state goes through changeState,
// which sets the step, its row and then tells the open dependants (orthogonal, equal-area,
// J/J0, then current fit); a change of the specimen's data ends in updateDependentWindows
// (orthogonal, equal-area, current fit, then J/J0). Steps are chosen by typing their letters
// and runs of letters ("A-D"), by mouse (Ctrl shows a hidden step) and by the contextual menu.
//
// Steps travel through the clipboard as step lines (Copy, Cut, Paste); the specimen is edited
// in memory (paste, cut, a new orientation from the orientation editor) and written with the
// writer of its site's type only when it is saved, the window carrying the modified mark until
// then. Next and Previous Sample replace the specimen in place by its neighbour in the site
// list, keeping the dependants open and the selected steps selected by their identifiers.
// Asked to close, the window hides while a plot window of its specimen is open; when it really
// closes it asks about unsaved changes, and its remaining dependants close with it.

#include "app/VellWindow.h"
#include "core/LabFileEdits.h"
#include "core/Sample.h"
#include "dialogs/OrientationEditorHost.h"
#include "windows/site/SiteWindow.h"
#include "windows/specimen/SampleDependentWindow.h"

#include <QPointer>
#include <QString>

#include <filesystem>
#include <functional>
#include <string>

class QAction;
class QCloseEvent;
class QLabel;
class QListView;
class QMenu;
class QPainter;
class QRect;
class QToolButton;
class StepListModel;
class StepListView;
class StepRowDelegate;
struct IoPorts;

class SampleListWindow : public VellWindow, public OrientationEditorHost {
  Q_OBJECT

 public:
  explicit SampleListWindow(QWidget* parent = nullptr);
  ~SampleListWindow() override;

  // ---- Loaders: true when the specimen is on screen afterwards ----
  //
  // Each reads a new Sample with the reader of its site's type. When another list window
  // already shows the specimen, that window is brought forward, this one is asked to close and
  // the answer is true. A missing file gives false without a message; a reader that fails has
  // told the user. A failed load changes nothing of this window: a window showing a specimen
  // keeps it, with its file, site and title.

  // A CIT specimen file, read with the site's declination; the window is titled with the
  // file's folder, ":" and the file's name.
  bool LoadSampleFromFile(const QString& file, SiteWindow* site);
  // A specimen of an APP, JRA or GIL data file, read with the site's declination; titled with
  // the file's folder, ":" and the specimen's name. APP specimens carry their own level, JRA
  // and GIL ones take the level of their row in the site list.
  bool LoadSampleFromAppFile(const QString& file, const QString& name, SiteWindow* site);
  bool LoadSampleJRAfromFile(const QString& file, const QString& name, SiteWindow* site);
  bool LoadSampleGILfromFile(const QString& file, const QString& name, SiteWindow* site);
  // A 2G binary file, read with its own declination, at the level of its row in the site list;
  // titled with the folder and the file's name.
  bool LoadSampleFrom2GBinary(const QString& file, SiteWindow* site);
  // The last step of every load: the information text, one row per step, and the steps whose
  // error angle lies above the site's MAD threshold hidden (italic, grey). Tells nobody.
  void LoadSampleCompletion(bool trueNorth);

  // The list window, other than except, that shows the specimen: for a one-file site (no
  // specimen name) the one of this file, otherwise the one of this data file showing the named
  // specimen (its name compared without regard to case). A file of the same name in another
  // folder is another specimen. Front to back, hidden windows included.
  static SampleListWindow* findShowing(const QString& file, const QString& specimenName = {},
                                       const SampleListWindow* except = nullptr);

  // ---- The specimen ----

  bool hasSample() const { return hasSample_; }
  // The specimen shown. The object stays the same for the window's life, each load replacing
  // its contents, so a reference to it never dangles; its steps are shared with whoever holds
  // them.
  Sample& thisSample() { return thisSample_; }
  const Sample& thisSample() const { return thisSample_; }
  // The file the specimen was read from: the specimen's own file on CIT and 2G sites, the
  // site's data file on the others (every window of such a site holds the same file).
  const std::filesystem::path& sampleFile() const { return sampleFile_; }
  // True while the specimen holds changes not yet saved.
  bool isChanged = false;
  // True while the window itself sets rows, so that the list's selection handler lets them be.
  bool updating() const { return updating_; }

  // ---- Step states and dependants ----

  // Sets the step's state, its row (selected for 2, roman for 1 and 2, italic and not
  // selected for 0, untouched for any other value) and tells the open dependants. A step
  // outside 1 .. numSteps changes nothing.
  void changeState(long long step, long long state);
  // Applies every step's state as the specimen holds it, in step order.
  void changeState();
  // Tells the open dependants of one step's state: orthogonal, equal-area, J/J0, current fit.
  void tellOthers(long long step, long long state);
  // A dependant went ("Ortho", "EQarea", "CurrentFit" or "JJ0", case ignored): its reference
  // is cleared; a hidden list window with no dependant left closes.
  void windowGone(const QString& kind);
  // The open dependants reload from the specimen: orthogonal, equal-area, current fit, J/J0.
  void updateDependentWindows();
  // Open the dependant of the kind, or bring the open one forward without reloading it.
  // Orthogonal and J/J0: the first load's answer; equal-area: true; current fit: false.
  bool OpenOrthoWindow();
  bool OpenEQareaWindow();
  bool OpenJJ0Window();
  bool OpenCurrentFitWindow();
  // The dependant of the kind while it is open, else nullptr.
  SampleDependentWindow* dependant(SampleDependantKind kind) const;
  SampleDependentWindow* OrthoWind() const { return dependant(SampleDependantKind::Ortho); }
  SampleDependentWindow* EQareaWind() const { return dependant(SampleDependantKind::EQarea); }
  SampleDependentWindow* JJ0Wind() const { return dependant(SampleDependantKind::JJ0); }
  SampleDependentWindow* myFitWindow() const { return dependant(SampleDependantKind::CurrentFit); }
  // Raises the orthogonal, equal-area and current-fit windows, then the list window when it is
  // visible (a hidden list window stays hidden).
  void bringSampleToFront();
  // Hides every step not selected; with no step selected, which would leave none visible:
  // "Must keep at least one point visible".
  void HideUnselected();
  // Shows every hidden step; selected ones stay selected.
  void ShowAll();
  // A direction turned with the specimen's bedding, the site's declination added to its
  // strike: geographic to tilt-corrected with flag true, back with false.
  myVector geo2tilt(bool flag, double dec, double inc) const;

  // ---- Handlers of the list, the triangle and the window's events ----

  // A key typed in the list as one character; true only for an accepted "-".
  bool DemagList_KeyDown(const QString& key);
  // The list's row selection changed: states follow the rows (Ctrl shows a hidden step).
  void DemagList_Change();
  // Fills the contextual menu of a click at (x, y) of the list: "Hide" or "Show".
  bool DemagList_ConstructContextualMenu(QMenu& menu, int x, int y);
  bool DemagList_ContextualMenuAction(QAction* item);
  // Paints a hidden step's row grey; true when it did.
  bool DemagList_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
  // Opens or closes the information panel.
  void InfoTriangle_Action();
  void Event_Open();
  void Event_Activate();

  // ---- Clipboard, cut, saving, orientation ----

  // Puts the selected steps other than the origin on the clipboard as step lines (a 2G site's
  // with their instrument values); the number of lines. With none selected the clipboard is
  // left empty.
  int copySelected();
  // Inserts the clipboard's step lines after the last selected step (before the origin when
  // none is), each worked out again for this specimen's orientation; relists, marks the window
  // changed and reloads the dependants. Does nothing unless the clipboard holds step lines.
  // On an APP or JRA site, whose file keeps every measurement as measured, it is refused with
  // a message.
  bool _EditPaste_Action();
  bool _EditCopy_Action();
  // Copies the selected steps, then, once the user agrees, removes them from the specimen.
  // Refused with a message, before anything is copied, on an APP or JRA site.
  bool _EditCut_Action();
  // Writes the specimen with the writer of its site's type (CIT and 2G: its own file; APP and
  // JRA: its records in the site's data file; GIL specimens are not written). On success the
  // changes are saved and the mark goes; on failure the user is told why, once, and the window
  // stays changed. True on success.
  bool SaveSample();
  // The window's modified mark; isChanged is the caller's.
  void SetWindowModified(bool flag);
  // Edit > Edit Sample...: the orientation editor for the specimen (or the open one brought
  // forward); after an edit that ran, the dependants reload.
  void OpenEditWindow();

  // ---- Next and previous specimen ----

  // Replaces the specimen by the next (forward) or previous one of the site list that loads,
  // wrapping at the ends, after one pass giving up and leaving the window as it was. The
  // steps selected in the list are selected again in the new specimen by their identifiers;
  // the dependants reload. Asks nothing: unsaved changes are dropped.
  void GetAnotherFile(bool forward);
  // Next and Previous Sample as the user gives them, in this window or in one of its
  // dependants: with unsaved changes they first ask "Save changes to " + name + "?" (Save, No,
  // Cancel); a failed save or Cancel stays on the specimen.
  bool _SampleNextSample_Action() { return moveToNeighbour(true); }
  bool _SamplePreviousSample_Action() { return moveToNeighbour(false); }

  // ---- Menu commands ----

  // Selects every step, hidden ones and the origin included.
  bool _SelectAll_Action();
  // Shows the site window, hidden or not, in front.
  // File > Export...: the specimen as delimited text.
  bool _FileExport_Action();
  bool _windowLocalityList_Action();
  // Sample > "Least Squares Fit...": a new fit of the selected steps through the site, whose
  // fit list opens first when it is not open.
  bool _SampleLSQFit_Action();
  // File > Save (the item FileSaveAs).
  bool _FileSaveAs_Action();

  // ---- VellWindow ----

  WindowKind windowKind() const override { return WindowKind::SampleList; }
  QString sampleFileName() const override;
  QString documentFile() const override;
  SiteWindow* mySiteWindow() const override { return mySiteWindow_; }
  void Event_EnableMenuItems() override;
  // Hides instead while a plot window (orthogonal, equal-area, J/J0) is open, unless the
  // application quits; otherwise asks about unsaved changes.
  bool Event_CancelClose(bool appQuitting) override;

  // ---- OrientationEditorHost ----

  const Sample& editedSample() const override { return thisSample_; }
  long long editedSiteType() const override;
  QWidget* editorAnchor() override { return this; }
  // The warning about fits, the revised specimen listed afresh, the window marked changed.
  void adoptRevisedSample(Sample revised) override;

  // ---- Controls ----

  QListView* DemagList() const;
  StepListModel* rows() const { return model_; }
  QToolButton* InfoTriangle() const { return infoTriangle_; }
  QLabel* InfoText() const { return infoText_; }

  // The typed-selection state: the last step letter typed (or "-" while a run is pending),
  // the letter a run starts after, and the state a run gives (-1 when none).
  const QString& continueKey() const { return continueKey_; }
  const QString& firstKey() const { return firstKey_; }
  long long continueState() const { return continueState_; }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // What a loader reads and how.
  struct LoadPlan {
    QString file;
    QString specimen;  // empty on one-file sites: the specimen is its file
    SiteWindow* site = nullptr;
    bool siteDeclination = true;  // false: the reader takes the file's own
    long long kind = Site::kCIT;  // the kind of site whose reader the plan uses
    std::function<bool(Sample&, const std::filesystem::path&, const IoPorts&, std::string*)> read;
  };
  enum class LoadResult { Failed, Loaded, ShownElsewhere };
  LoadResult load(const LoadPlan& plan);
  // The specimen's own file on a site of one file per specimen: CIT (Site::kCIT) or 2G (any
  // other type).
  LoadPlan filePlan(const QString& file, SiteWindow* site, long long siteType) const;
  // A named specimen of the site's file: APP (Site::kAPP), JRA (Site::kJRA) or GIL (any other
  // type).
  LoadPlan namedPlan(const QString& file, const QString& name, SiteWindow* site,
                     long long siteType) const;
  bool moveToNeighbour(bool forward);
  // Rows for every step as it stands, each showing its step's state.
  void relist();
  // The row shows the state: selected for 2, italic for 0, roman and not selected for 1; any
  // other value leaves it alone.
  void showState(int row, long long state);
  // True when some visible step is not among those hides names; otherwise the user is told
  // "Must keep at least one point visible".
  bool keepsAPointVisible(const std::function<bool(long long step)>& hides);
  // Asks "Save changes to " + name + "?"; true when the caller may go on (saved, or the
  // changes dropped with No).
  bool askToSave();
  bool siteIsTwoG() const;
  void buildControls();
  void AddMenuHandlers();
  bool openDependant(SampleDependantKind kind);
  QPointer<SampleDependentWindow>& reference(SampleDependantKind kind);
  void setRowSelected(int row, bool selected);
  bool rowSelected(int row) const;
  long long stepState(long long step) const;
  double siteDeclination() const;
  void refuseKey(const std::string& message);
  // True, after telling the user why, when the site's files cannot keep the edit.
  bool refuseEdit(LabFileEdits::Edit edit);

  Sample thisSample_;
  bool hasSample_ = false;
  std::filesystem::path sampleFile_;
  QPointer<SiteWindow> mySiteWindow_;
  QPointer<SampleDependentWindow> OrthoWind_;
  QPointer<SampleDependentWindow> EQareaWind_;
  QPointer<SampleDependentWindow> JJ0Wind_;
  QPointer<SampleDependentWindow> myFitWindow_;
  bool updating_ = false;
  QString continueKey_;
  QString firstKey_;
  long long continueState_ = 0;
  int infoLineHeight_ = 0;
  // Set once the window has really closed: its dependants close with it and report to nobody.
  bool closed_ = false;

  StepListView* list_ = nullptr;
  StepListModel* model_ = nullptr;
  StepRowDelegate* delegate_ = nullptr;
  QToolButton* infoTriangle_ = nullptr;
  QLabel* infoText_ = nullptr;
};
