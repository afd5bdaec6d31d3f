#pragma once
// The window of one open site (locality): the locality text, latitude, longitude and magnetic
// declination above the list of the site's specimens with their stratigraphic levels. It holds
// the state that the site's other windows share: the Site (files, type, coordinates, mean
// bedding, rows), the site's own preferences and the site's fit list and locality window.
//
// An opener creates the window (visible, "Untitled", placeholder texts) and calls exactly one
// site reader, which fills it; a reader that fails tells the user, closes the window and
// answers false. Edit > Edit Locality makes the locality text, latitude, longitude and the
// level cells writable; File > Save writes the .SAM. Asked to close, the window asks about
// unsaved changes, then hides instead while the site's fit list, locality window or a window
// of one of its specimens is open (unless the application is quitting).

#include "app/VellWindow.h"
#include "core/LSQStep.h"
#include "core/Site.h"
#include "core/VellPrefs.h"

#include <QPointer>
#include <QString>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class LevelCellDelegate;
class QKeyEvent;
class QLabel;
class QLineEdit;
class SiteListModel;
class SiteListView;
class QTreeView;
class Sample;

class SiteWindow : public VellWindow {
  Q_OBJECT

 public:
  explicit SiteWindow(QWidget* parent = nullptr);
  ~SiteWindow() override;

  // ---- Site readers: each fills a fresh window; false when there is no site ----

  // Reads a .SAM file. An unreadable file gives "Cannot read " + its name + ": " + the reason,
  // and the window closes.
  bool LoadSiteFromFile(const QString& file);
  // Takes a site that a Qt-free site reader has read elsewhere (the fit list's search for its
  // site), as the readers above take theirs.
  void takeSite(Site site) { bindSite(std::move(site)); }
  // Read a laboratory file as a site (AppSite, JraSite, GilSite): the specimens, the
  // locality the file gives and the mean bedding. Without a file the window closes; a file
  // that cannot be read gives "Cannot read " + its name + ": " + the reason, and the window
  // closes. The level cells of a JRA or GIL site take edits from the start. A JRA file
  // without its info file leaves the locality, latitude and longitude for the user to type,
  // as a 2G folder does.
  bool LoadAppSiteFromFile(const QString& file);
  bool LoadJRAsiteFromFile(const QString& file);
  bool LoadGILsiteFromFile(const QString& file);
  // Reads the folder of a 2G binary file as a site (TwoGSite): every .DAT file a specimen
  // whose level cell takes edits, the declination from the file's header, shown as a plain
  // number; the locality, latitude and longitude are left for the user to type. Without a file the
  // window stays, empty; a folder or header that cannot be read is reported as above and the window
  // closes.
  bool Load2GSite(const QString& file);
  // Reads nothing of a delimited text file but its column mapping, asked of the user
  // (DelimitTextWindow): the mapping (empty after Cancel) is appended to fieldMappings and the
  // delimiter kept; the site lists no specimens and stays "Untitled". False, the window left
  // open and empty, without a file or when the file gives no delimiter or cannot be read.
  bool LoadTextSiteFromFile(const QString& file);

  // ---- What the site's other windows read ----

  Site& site() { return site_; }
  const Site& site() const { return site_; }
  // The site's display preferences; filled in place, so that holders see every reload.
  VellPrefs& sitePrefs() { return sitePrefs_; }
  // The site's fit list and locality window while they are open; each clears its own when it
  // goes (and a QPointer clears itself when its window is deleted).
  QPointer<VellWindow> LSQwindow;
  QPointer<VellWindow> myLocalityEQWindow;
  // The column mappings of a delimited-text site (target field to column caption): an empty
  // entry first, then one per import; and the delimiter of its text.
  std::vector<std::map<std::string, std::string>> fieldMappings{1};
  std::string fieldDelimiter;

  bool isEditing() const { return isEditing_; }
  bool changemag() const { return changemag_; }

  // ---- Operations ----

  // The window of the named specimen, read with the reader of the site's type: a new sample
  // list window, or the one that shows the specimen already, brought forward. nullptr when
  // there is none to show: a CIT or 2G file missing ("File " + name + " cannot be found") or a
  // folder (" is a directory"), both after a beep; a reader that fails (it has said why).
  VellWindow* OpenSampleWindow(const QString& name);
  // The site's fit list, brought forward or opened on the site's .LSQ file, which is made
  // empty when the site has none yet. True when the list is open at the end.
  bool OpenLSQWindow();
  // A new fit of the specimen's selected steps, made by the site's fit list (opened first when
  // the site has none open): the fit the list took, or none.
  std::optional<LSQStep> MakeNewFit(Sample& specimen);
  // Hands a finished fit to the site's fit list (opened first when the site has none open),
  // which adds it or asks whether it replaces a like fit.
  void addLSQfit(const LSQStep& fit);
  // The site's locality equal-area window brought forward (true), or a new one that reads
  // the site's specimens afresh: what its LoadSite answers.
  bool OpenLocalityEQareaWindow();
  // Writes the site's .SAM (SamFile::WriteSAM); on failure shows the writer's message and
  // leaves the site marked changed.
  bool WriteSAM();
  // Carries a new magnetic declination (degrees) of a CIT site into every file of the site,
  // each file in turn: the site takes the new value, then every specimen file of the list
  // (those of this site's open sample list windows saved from the window and read back into
  // it, its plots reloading; the others read with the old declination and written back),
  // then the fits (the open fit list shifted, saved and rebuilt, or else the .LSQ rewritten;
  // either way the previous fit file stays as its backup) and last the .SAM. Every step and
  // fit declination is shifted by the difference and brought into 0-360, however many turns
  // that takes; the strikes, relative to magnetic north, stay. A row naming no file of the
  // folder, and a specimen file without step lines, are passed over. The first file that
  // cannot be written stops it with one message (the file, why, and that the .SAM still holds
  // the old declination); false then. A declination that is not a finite number from -360 to
  // 360 is refused with a message before anything changes; false.
  bool changeMagDec(double newMagDec);
  // Shows latitude, longitude and declination: formatted outside the locality editing mode,
  // plain numbers in it.
  void setLatLonText();
  // The modified mark of the window; callers set the site's isChanged themselves.
  void SetWindowModified(bool flag);
  // The site's preferences: the global ones, or those of the site folder's own
  // "Vellacor Preferences" over the defaults.
  void LoadSitePrefs();
  // The mean bedding of the specimens of the first count rows; marks the window when one is
  // formed.
  void meanstrikedip(long long count);
  double StratLevelOf(const QString& name) const;

  // ---- Menu commands ----

  bool _FileSaveAs_Action();
  // Enters or leaves the locality editing mode.
  bool _EditSample_Action();
  // Writes chosen fields of every specimen of the list, read afresh from the site's files, to
  // a delimited text file (SpecimenDataExport::exportSite); true once the file is written.
  bool _FileExport_Action();

  // ---- VellWindow ----

  WindowKind windowKind() const override { return WindowKind::Site; }
  QString localityName() const override;
  // The site file the site is read from or will be saved as: LocalityName in the site folder.
  QString documentFile() const override;
  long long siteType() const override { return site_.siteType; }
  void Event_EnableMenuItems() override;
  bool Event_CancelClose(bool appQuitting) override;

  // ---- Controls ----

  QLineEdit* SiteInfo() const { return siteInfo_; }
  QLineEdit* SiteLatitude() const { return latitude_; }
  QLineEdit* SiteLongitude() const { return longitude_; }
  QLineEdit* SiteMagDec() const { return magdec_; }
  QTreeView* SiteList() const;
  QLabel* StaticText1() const { return label1_; }
  QLabel* StaticText2() const { return label2_; }
  QLabel* StaticText3() const { return label3_; }

  // ---- Handlers of the list and the fields (the widgets' events call them) ----

  // Tab or Shift+Tab while a level cell is being edited: the same column's cell of the next
  // or previous row opens, wrapping at the ends, its text selected.
  bool SiteList_CellKeyDown(int row, int column, bool backward);
  // A level cell's text changed (at each keystroke).
  void SiteList_CellTextChange(int row, int column);
  // A click on a column heading: the first click on a heading sorts ascending, the next
  // descending, and so on. The rows of the site move; nothing is marked changed.
  void SiteList_SortColumn(int column);
  void sortList(int column, bool descending);
  // Return, Tab and Shift+Tab while no cell is being edited.
  bool SiteList_KeyDown(int key, Qt::KeyboardModifiers modifiers);
  void SiteList_DoubleClick();

  bool SiteInfo_KeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text);
  bool SiteMagDec_KeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text);
  // Leaving the declination field after an edit: another kind of site refuses the change; on a
  // CIT site a text that reads as no finite number from -360 to 360 is refused with a message,
  // the field showing the site's declination again and no file touched; any other is confirmed
  // first and then carried into every file of the site.
  void SiteMagDec_LostFocus();

 protected:
  // Binds the widgets to a site that a reader has read: fields, rows, modified mark,
  // preferences, title and an open fit list of the site.
  void bindSite(Site site);
  // Tells the user that the file could not be read, closes the window; false.
  bool readFailed(const QString& fileName, const std::string& error);
  // The frame of every site reader: the site's kind set first, no file closes the window, a
  // failed read is reported and closes it, a read site is bound.
  using SiteReader = std::function<bool(Site&, const std::filesystem::path&, std::string*)>;
  bool readSite(long long kind, const QString& file, const SiteReader& reader);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  // For a site whose file gives no locality: the locality, latitude and longitude fields
  // become editable and empty, showing what they ask for; the declination shows as a plain
  // number and stays read-only.
  void askForLocality();
  void markChanged();
  // Opens the level cell of the row for editing, its text selected; with no such row the list
  // takes the focus.
  void openLevelCell(int row);
  void SiteInfo_TextChange();
  void SiteLatitude_TextChange();
  void SiteLongitude_TextChange();
  void SiteMagDec_TextChange();
  // The steps of changeMagDec; each false, with the file it stopped at and why, on failure.
  bool shiftSpecimens(double oldMagDec, double newMagDec, std::string& stoppedAt,
                      std::string& error);
  bool shiftFits(double difference, std::string& stoppedAt, std::string& error);
  bool writeSAM(std::string& error);

  Site site_;
  VellPrefs sitePrefs_;
  bool isEditing_ = false;
  bool changemag_ = false;
  // While the declination field's confirmation is up, its own loss of focus asks nothing more.
  bool confirmingMagDec_ = false;
  // Whether the site was marked changed before the declination field's edit began.
  bool changedBeforeMagDec_ = false;
  int sortColumn_ = -1;
  bool sortDescending_ = false;

  QLineEdit* siteInfo_ = nullptr;
  QLineEdit* latitude_ = nullptr;
  QLineEdit* longitude_ = nullptr;
  QLineEdit* magdec_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  SiteListView* list_ = nullptr;
  SiteListModel* model_ = nullptr;
  LevelCellDelegate* delegate_ = nullptr;
};
