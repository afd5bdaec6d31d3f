#include "windows/site/SiteWindow.h"

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/GlobalPrefs.h"
#include "app/MenuItems.h"
#include "app/QtPaths.h"
#include "app/SystemFont.h"
#include "app/WindowLookups.h"
#include "app/WindowRegistry.h"
#include "core/DeclinationShift.h"
#include "core/FolderItem.h"
#include "core/NumberText.h"
#include "core/ScreenText.h"
#include "dialogs/DelimitTextWindow.h"
#include "dialogs/SpecimenDataExport.h"
#include "formats/AppSite.h"
#include "formats/CitFile.h"
#include "formats/GilSite.h"
#include "formats/JraSite.h"
#include "formats/LsqFile.h"
#include "formats/PrefsFile.h"
#include "formats/SamFile.h"
#include "formats/SiteNames.h"
#include "formats/SiteSpecimens.h"
#include "formats/SpecimenShift.h"
#include "formats/TwoGSite.h"
#include "windows/Latin1Text.h"
#include "windows/fits/LSQListWindow.h"
#include "windows/site/LevelCellDelegate.h"
#include "windows/site/SiteEQareaWindow.h"
#include "windows/site/SiteListModel.h"
#include "windows/site/SiteListView.h"
#include "windows/specimen/SampleListWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <new>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 359;
constexpr int kHeight = 423;

using Latin1Text::forMessage;
using Latin1Text::fromBytes;
using Latin1Text::toBytes;

// A file name as the prompter shows it (its texts are Latin-1).
std::string nameForMessage(const fs::path& file) {
  return forMessage(toQString(file.filename()));
}

// Why a new declination is not taken; the value as the user gave it.
std::string declinationRefused(const std::string& value) {
  return "Cannot take \"" + value +
         "\" as the magnetic declination: it must be a number from -360 to 360. Nothing was "
         "changed.";
}

QLineEdit* field(QWidget* parent, const char* name, const QString& placeholder) {
  auto* f = new QLineEdit(placeholder, parent);
  f->setObjectName(name);
  f->setFont(systemFont12(FontUnit::Points));
  f->setFrame(false);
  f->setReadOnly(true);
  // A text wider than the field shows from its start, not its end.
  f->setCursorPosition(0);
  f->setAttribute(Qt::WA_MacShowFocusRect, false);
  return f;
}

QLabel* label(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(systemFont12(FontUnit::Points));
  return l;
}

// Wide enough for the longest text the field shows outside the editing mode.
int widthFor(QLineEdit* f, const QString& widest) {
  const int margins = f->textMargins().left() + f->textMargins().right() + 8;
  return f->fontMetrics().horizontalAdvance(widest) + margins;
}

bool isForward(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  return (key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier)) || text == QLatin1String("{");
}

bool isBackward(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  return key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier)) ||
         text == QLatin1String("|");
}

bool isReturn(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

SiteWindow::SiteWindow(QWidget* parent) : VellWindow(parent) {
  setTitle("Untitled");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  buildControls();
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  // The laid-out size, wider where this desktop's fonts need it for the coordinate row.
  resize(std::max(kWidth, minimumSizeHint().width()), kHeight);

  AddMenuHandler("FileSaveAs", [this] { return _FileSaveAs_Action(); });
  AddMenuHandler("EditSample", [this] { return _EditSample_Action(); });
  AddMenuHandler("WindowLSQList", [this] { return OpenLSQWindow(); });
  AddMenuHandler("WindowLocalityEqualArea", [this] { return OpenLocalityEQareaWindow(); });
  AddMenuHandler("FileExport", [this] { return _FileExport_Action(); });
  show();
}

SiteWindow::~SiteWindow() = default;

void SiteWindow::buildControls() {
  auto* content = new QWidget(this);
  content->setAutoFillBackground(true);
  QPalette palette = content->palette();
  palette.setColor(QPalette::Window, Qt::white);
  content->setPalette(palette);
  setCentralWidget(content);

  siteInfo_ = field(content, "SiteInfo", "Info");
  label1_ = label(content, "StaticText1", "Lat.:");
  latitude_ = field(content, "SiteLatitude", "Latitude");
  label2_ = label(content, "StaticText2", "Long.:");
  longitude_ = field(content, "SiteLongitude", "Longitude");
  label3_ = label(content, "StaticText3", "Mag. Decl.:");
  magdec_ = field(content, "SiteMagDec", "Magnetic Declination");
  // Wide enough too for what the fields ask for while a site leaves them to the user.
  latitude_->setFixedWidth(std::max(widthFor(latitude_, QString("90.00") + QChar(0xB0) + "S "),
                                    widthFor(latitude_, "Latitude")));
  longitude_->setFixedWidth(std::max(widthFor(longitude_, QString("180.0") + QChar(0xB0) + "W "),
                                     widthFor(longitude_, "Longitude")));
  magdec_->setMinimumWidth(std::max(widthFor(magdec_, QString("-999.9") + QChar(0xB0)),
                                    widthFor(magdec_, "Magnetic Declination")));

  model_ = new SiteListModel(site_, this);
  model_->levelChanged = [this](int row) { SiteList_CellTextChange(row, SiteListModel::kLevel); };
  list_ = new SiteListView(content);
  list_->setObjectName("SiteList");
  list_->setModel(model_);
  delegate_ = new LevelCellDelegate(model_, list_);
  delegate_->cellKeyDown = [this](int row, int column, bool backward) {
    return SiteList_CellKeyDown(row, column, backward);
  };
  list_->setItemDelegate(delegate_);
  list_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  list_->setFont(systemFont12(FontUnit::Points));
  list_->header()->setFont(systemFont12(FontUnit::Points));
  list_->setColumnWidth(SiteListModel::kName, kWidth / 2);
  list_->keyDown = [this](QKeyEvent* key) {
    return SiteList_KeyDown(key->key(), key->modifiers());
  };
  connect(list_, &QAbstractItemView::doubleClicked, this, [this] { SiteList_DoubleClick(); });
  connect(list_->header(), &QHeaderView::sectionClicked, this,
          [this](int column) { SiteList_SortColumn(column); });

  auto* coordinates = new QHBoxLayout;
  // The labels line up with the text of the fields above.
  coordinates->setContentsMargins(siteInfo_->textMargins().left() + 2, 0, 0, 0);
  coordinates->setSpacing(3);
  coordinates->addWidget(label1_);
  coordinates->addWidget(latitude_);
  coordinates->addSpacing(6);
  coordinates->addWidget(label2_);
  coordinates->addWidget(longitude_);
  coordinates->addSpacing(6);
  coordinates->addWidget(label3_);
  coordinates->addWidget(magdec_, 1);

  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addWidget(siteInfo_);
  layout->addLayout(coordinates);
  layout->addWidget(list_, 1);

  setTabOrder(list_, siteInfo_);
  setTabOrder(siteInfo_, latitude_);
  setTabOrder(latitude_, longitude_);
  setTabOrder(longitude_, magdec_);

  connect(siteInfo_, &QLineEdit::textChanged, this, [this] { SiteInfo_TextChange(); });
  connect(latitude_, &QLineEdit::textChanged, this, [this] { SiteLatitude_TextChange(); });
  connect(longitude_, &QLineEdit::textChanged, this, [this] { SiteLongitude_TextChange(); });
  connect(magdec_, &QLineEdit::textChanged, this, [this] { SiteMagDec_TextChange(); });
  siteInfo_->installEventFilter(this);
  Latin1Text::refuseOthersIn(siteInfo_);  // the info goes into the .SAM
  magdec_->installEventFilter(this);
}

QTreeView* SiteWindow::SiteList() const {
  return list_;
}

QString SiteWindow::localityName() const {
  return toQString(fs::path(site_.LocalityName));
}

QString SiteWindow::documentFile() const {
  if (site_.siteFolder.empty()) return {};
  const fs::path file = site_.itemOf(site_.LocalityName);
  return file.empty() ? QString() : toQString(file);
}

// ---- Site readers ----

bool SiteWindow::readSite(long long kind, const QString& file, const SiteReader& reader) {
  site_.siteType = kind;
  site_.numSamples = 0;
  if (file.isEmpty()) {
    close();
    return false;
  }
  Site read;
  std::string error;
  if (!reader(read, toPath(file), &error)) return readFailed(QFileInfo(file).fileName(), error);
  bindSite(std::move(read));
  return true;
}

bool SiteWindow::LoadSiteFromFile(const QString& file) {
  return readSite(Site::kCIT, file, [](Site& site, const fs::path& path, std::string* error) {
    return SamFile::LoadSiteFromFile(site, path, theIoPorts(), error);
  });
}

bool SiteWindow::LoadAppSiteFromFile(const QString& file) {
  return readSite(Site::kAPP, file, [](Site& site, const fs::path& path, std::string* error) {
    return AppSite::LoadAppSiteFromFile(site, path, theIoPorts(), error);
  });
}

bool SiteWindow::LoadJRAsiteFromFile(const QString& file) {
  bool infoRead = false;
  if (!readSite(Site::kJRA, file,
                [&infoRead](Site& site, const fs::path& path, std::string* error) {
                  return JraSite::LoadJRAsiteFromFile(site, path, theIoPorts(), error, &infoRead);
                }))
    return false;
  // The file gives no levels: each row's "0" waits for the user's.
  model_->setLevelsEditable(true);
  if (!infoRead) askForLocality();
  return true;
}

bool SiteWindow::LoadGILsiteFromFile(const QString& file) {
  if (!readSite(Site::kGIL, file, [](Site& site, const fs::path& path, std::string* error) {
        return GilSite::LoadGILsiteFromFile(site, path, theIoPorts(), error);
      }))
    return false;
  model_->setLevelsEditable(true);
  return true;
}

bool SiteWindow::Load2GSite(const QString& file) {
  if (file.isEmpty()) return false;
  Site read;
  std::string error;
  if (!TwoGSite::Load2GSite(read, toPath(file), theIoPorts(), &error))
    return readFailed(QFileInfo(file).fileName(), error);
  bindSite(std::move(read));
  model_->setLevelsEditable(true);
  askForLocality();
  return true;
}

bool SiteWindow::LoadTextSiteFromFile(const QString& file) {
  if (file.isEmpty()) return false;
  DelimitTextWindow::Import import = DelimitTextWindow::LoadTextSiteFromFile(toPath(file), this);
  if (!import.ok) return false;
  fieldMappings.push_back(import.mappings.value_or(DelimitTextWindow::Mapping{}));
  fieldDelimiter = std::move(import.delimiter);
  return true;
}

void SiteWindow::askForLocality() {
  const struct {
    QLineEdit* field;
    const char* asks;
  } fields[] = {{siteInfo_, "Info"}, {latitude_, "Latitude"}, {longitude_, "Longitude"}};
  for (const auto& f : fields) {
    // The site keeps no locality and its missing coordinates until the user types them.
    const QSignalBlocker quiet(f.field);
    f.field->clear();
    f.field->setPlaceholderText(f.asks);
    f.field->setReadOnly(false);
  }
  // The declination stays read-only: a new one goes to every file of the site at once, which
  // only a CIT site allows, so a value typed here would be dropped.
  magdec_->setText(QString::fromStdString(NumberText::str(site_.magdec)));
}

void SiteWindow::bindSite(Site site) {
  site_ = std::move(site);
  model_->reload();
  siteInfo_->setText(fromBytes(site_.SiteInfo));
  // A locality longer than the field shows from its start.
  siteInfo_->setCursorPosition(0);
  setLatLonText();
  SetWindowModified(site_.isChanged);
  LoadSitePrefs();
  setTitle(localityName());
  // A fit list of the site's own fit file, opened before the site; one of another folder's
  // site of the same name is not this site's.
  const fs::path fitFile = folderItem(site_.siteFolder, SiteNames::fitFileName(site_.LocalityName));
  LSQwindow = fitFile.empty()
                  ? nullptr
                  : Utilities::findWindowOfFile(WindowKind::LSQList, toQString(fitFile));
}

bool SiteWindow::readFailed(const QString& fileName, const std::string& error) {
  thePrompter().message("Cannot read " + forMessage(fileName) + ": " + error);
  close();
  return false;
}

// ---- Operations ----

VellWindow* SiteWindow::OpenSampleWindow(const QString& name) {
  QString file;      // what the specimen's reader reads
  QString specimen;  // the specimen's name in a data file of many specimens
  // The file must be there to be read; the user learns why it cannot be.
  const auto readable = [](const fs::path& item, const std::string& shownName) {
    std::error_code ec;
    if (item.empty() || !fs::exists(item, ec)) {
      thePrompter().beep();
      thePrompter().message("File " + shownName + " cannot be found");
      return false;
    }
    if (fs::is_directory(item, ec)) {
      thePrompter().beep();
      thePrompter().message("File " + shownName + " is a directory");
      return false;
    }
    return true;
  };
  if (site_.oneFilePerSpecimen()) {
    const fs::path item = site_.itemOf(toBytes(name));
    if (!readable(item, forMessage(name))) return nullptr;
    file = toQString(item);
  } else if (site_.siteType == Site::kAPP || site_.siteType == Site::kJRA ||
             site_.siteType == Site::kGIL) {
    // The site's data file may have gone since the site was read.
    if (!readable(site_.siteFile, nameForMessage(site_.siteFile))) return nullptr;
    file = toQString(site_.siteFile);
    specimen = name;
  } else {
    return nullptr;
  }

  // A specimen open already is brought forward: the same file, whichever site opened it.
  if (VellWindow* open = SampleListWindow::findShowing(file, specimen)) {
    open->showInFront();
    return open;
  }

  QPointer<SampleListWindow> window;
  try {
    window = new SampleListWindow;
  } catch (const std::bad_alloc&) {
    thePrompter().message("Have run out of memory or too many windows open");
    return nullptr;
  }
  bool loaded = false;
  switch (site_.siteType) {
    case Site::kAPP:
      loaded = window->LoadSampleFromAppFile(file, specimen, this);
      break;
    case Site::kJRA:
      loaded = window->LoadSampleJRAfromFile(file, specimen, this);
      break;
    case Site::kGIL:
      loaded = window->LoadSampleGILfromFile(file, specimen, this);
      break;
    case Site::k2G:
      loaded = window->LoadSampleFrom2GBinary(file, this);
      break;
    default:
      loaded = window->LoadSampleFromFile(file, this);
      break;
  }
  if (!loaded) {
    if (window) window->close();
    return nullptr;
  }
  // A window that gave way to one showing the specimen already answers with that one.
  if (!window || !window->hasSample()) return SampleListWindow::findShowing(file, specimen);
  return window;
}

bool SiteWindow::OpenLSQWindow() {
  if (LSQwindow) {
    LSQwindow->showInFront();
    return true;
  }
  const std::string name = LsqFile::fitFileName(site_.LocalityName);
  const fs::path file = folderItem(site_.siteFolder, name);
  // A list of this site's fit file opened on its own; another folder's namesake is not it.
  if (VellWindow* open = file.empty()
                             ? nullptr
                             : Utilities::findWindowOfFile(WindowKind::LSQList, toQString(file))) {
    LSQwindow = open;
    open->showInFront();
    return true;
  }

  const std::string shownName = nameForMessage(fs::path(name));
  std::error_code ec;
  if (!file.empty() && fs::is_directory(file, ec)) {
    thePrompter().beep();
    thePrompter().message("File " + shownName + " is a directory");
    return false;
  }
  if (file.empty() || !fs::exists(file, ec)) {
    thePrompter().beep();
    thePrompter().message("Making new " + shownName);
    std::string error;
    std::unique_ptr<FileOps::TextWriter> writer;
    if (!file.empty()) writer = theFileOps().createTextFile(file, error);
    if (!writer || !writer->close(error)) {
      thePrompter().message(
          "Cannot make a new .LSQ file in the current data directory (read only?)");
      return false;
    }
  }

  LSQListWindow* list = nullptr;
  try {
    list = new LSQListWindow;
  } catch (const std::bad_alloc&) {
    thePrompter().message("Have run out of memory or too many windows open");
    return false;
  }
  list->SAMfilename = site_.SAMFile.empty() ? localityName() : toQString(site_.SAMFile.filename());
  list->setMySiteWindow(this);
  if (!list->LoadLSQFromFile(toQString(file))) return false;
  LSQwindow = list;
  return true;
}

std::optional<LSQStep> SiteWindow::MakeNewFit(Sample& specimen) {
  // An open list is used where it stands, not brought forward.
  if (!LSQwindow && !OpenLSQWindow()) return std::nullopt;
  auto* list = qobject_cast<LSQListWindow*>(LSQwindow.data());
  return list ? list->makeLSQfit(specimen) : std::nullopt;
}

void SiteWindow::addLSQfit(const LSQStep& fit) {
  if (!LSQwindow && !OpenLSQWindow()) return;
  if (auto* list = qobject_cast<LSQListWindow*>(LSQwindow.data())) list->addRowCheck(fit);
}

bool SiteWindow::OpenLocalityEQareaWindow() {
  if (myLocalityEQWindow) {
    myLocalityEQWindow->showInFront();
    return true;
  }
  // Kept before it loads, so that the next request shows this window whatever loading gives.
  auto* locality = new SiteEQareaWindow;
  myLocalityEQWindow = locality;
  return locality->LoadSite(this);
}

bool SiteWindow::WriteSAM() {
  std::string error;
  if (!writeSAM(error)) {
    thePrompter().message(error);
    return false;
  }
  return true;
}

bool SiteWindow::writeSAM(std::string& error) {
  if (!SamFile::WriteSAM(site_, theIoPorts(), error)) return false;
  SetWindowModified(false);
  return true;
}

bool SiteWindow::changeMagDec(double newMagDec) {
  if (!DeclinationShift::isSiteDeclination(newMagDec)) {
    thePrompter().message(declinationRefused(NumberText::str(newMagDec)));
    return false;
  }
  const double oldMagDec = site_.magdec;
  // The site differs from its .SAM from here until the .SAM is written last.
  site_.magdec = newMagDec;
  markChanged();
  std::string stoppedAt;
  std::string error;
  if (shiftSpecimens(oldMagDec, newMagDec, stoppedAt, error) &&
      shiftFits(newMagDec - oldMagDec, stoppedAt, error)) {
    stoppedAt = !site_.SAMFile.empty() ? nameForMessage(site_.SAMFile)
                                       : ScreenText::fromFileText(site_.LocalityName);
    if (writeSAM(error)) return true;
  }
  // What was rewritten stays rewritten; the user learns where it stopped.
  const std::string samName = !site_.SAMFile.empty() ? nameForMessage(site_.SAMFile)
                                                     : ScreenText::fromFileText(site_.LocalityName);
  if (!error.empty() && error.back() != '.') error += '.';
  thePrompter().message("The change of declination stopped at " + stoppedAt + ". " + error + " " +
                        samName + " still holds the old declination.");
  return false;
}

bool SiteWindow::shiftSpecimens(double oldMagDec, double newMagDec, std::string& stoppedAt,
                                std::string& error) {
  const double difference = newMagDec - oldMagDec;
  // The rows are copied: reloading a specimen window must not reach into the list.
  const std::vector<Site::Row> rows = site_.rows;
  for (const Site::Row& row : rows) {
    const fs::path file = folderItem(site_.siteFolder, row.name);
    std::error_code ec;
    if (file.empty() || !fs::exists(file, ec)) continue;
    stoppedAt = ScreenText::fromFileText(row.name);

    // This site's window of this very file; a window of another folder's specimen of the
    // same name is not this one.
    QPointer<SampleListWindow> window = SampleListWindow::findShowing(toQString(file));
    if (window && window->mySiteWindow() != this) window = nullptr;

    if (!window) {
      if (SpecimenShift::shiftSpecimenFile(file, oldMagDec, newMagDec, theIoPorts(), error) ==
          SpecimenShift::Outcome::Failed)
        return false;
      continue;
    }
    // The window's specimen, unsaved edits and all, is written shifted, then read back. The
    // shift goes to a copy: a write that fails leaves the window as it was.
    Sample specimen;
    specimen.copy(window->thisSample());
    DeclinationShift::shiftSample(specimen, difference, newMagDec);
    if (!CitFile::saveCIT(specimen, file, theIoPorts(), error)) return false;
    window->isChanged = false;
    window->setModified(false);
    window->LoadSampleFromFile(toQString(file), this);
    if (window) window->updateDependentWindows();
  }
  return true;
}

bool SiteWindow::shiftFits(double difference, std::string& stoppedAt, std::string& error) {
  if (auto* list = qobject_cast<LSQListWindow*>(LSQwindow.data())) {
    stoppedAt = nameForMessage(list->myLSQfile);
    FitList& fits = list->LSQmeasure();
    for (long long k = 1; k <= fits.numLSQ(); ++k)
      DeclinationShift::shiftFit(fits.fit(k), difference);
    const bool saved = list->SaveFile(error);
    // Unsaved, the shifted fits stay in the list, marked, for the user to save.
    if (!saved) list->markChanged();
    list->refresh();
    return saved;
  }
  const std::string name = LsqFile::fitFileName(site_.LocalityName);
  stoppedAt = nameForMessage(fs::path(name));
  return LsqFile::shiftFitFile(folderItem(site_.siteFolder, name), difference, theIoPorts(), error);
}

void SiteWindow::setLatLonText() {
  const Site::CoordinateTexts texts = site_.coordinateTexts(isEditing_);
  // While the fields are filled the declination's change handler stays quiet.
  const bool editing = isEditing_;
  isEditing_ = false;
  latitude_->setText(QString::fromStdString(texts.latitude));
  longitude_->setText(QString::fromStdString(texts.longitude));
  magdec_->setText(QString::fromStdString(texts.magdec));
  isEditing_ = editing;
}

void SiteWindow::SetWindowModified(bool flag) {
  setModified(flag);
  if (App* app = App::instance()) app->EnableMenuItems();
}

void SiteWindow::LoadSitePrefs() {
  sitePrefs_.setDefault();
  if (Utilities::globalPrefs) sitePrefs_.copy(*Utilities::globalPrefs);
  if (site_.siteFolder.empty()) return;
  const fs::path file = site_.siteFolder / PrefsFile::fileName;
  std::error_code ec;
  // The site's own file replaces the global values; it reports its own problems.
  if (fs::exists(file, ec)) PrefsFile::Load(sitePrefs_, file, theIoPorts());
}

void SiteWindow::meanstrikedip(long long count) {
  SiteSpecimens::meanstrikedip(site_, count, theIoPorts());
  if (site_.hasMeanBedding()) SetWindowModified(true);
}

double SiteWindow::StratLevelOf(const QString& name) const {
  return site_.StratLevelOf(toBytes(name));
}

void SiteWindow::markChanged() {
  site_.isChanged = true;
  SetWindowModified(true);
}

// ---- Menu commands ----

bool SiteWindow::_FileSaveAs_Action() {
  return WriteSAM();
}

bool SiteWindow::_FileExport_Action() {
  return SpecimenDataExport::exportSite(site_, this);
}

bool SiteWindow::_EditSample_Action() {
  if (!isEditing_) {
    for (QLineEdit* f : {siteInfo_, latitude_, longitude_, magdec_}) f->setReadOnly(false);
    model_->setLevelsEditable(true);
    isEditing_ = true;
    setLatLonText();
  } else {
    isEditing_ = false;
    delegate_->closeOpenEditor();
    for (QLineEdit* f : {siteInfo_, latitude_, longitude_, magdec_}) f->setReadOnly(true);
    model_->setLevelsEditable(false);
    setLatLonText();
  }
  if (App* app = App::instance()) app->EnableMenuItems();
  return true;
}

void SiteWindow::Event_EnableMenuItems() {
  QAction* save = MenuItems::FileSaveAs();
  save->setEnabled(site_.isChanged);
  save->setText(site_.isChanged ? "Save" : "Save As...");
  QAction* edit = MenuItems::EditSample();
  edit->setText("Edit Locality");
  edit->setEnabled(true);
  edit->setCheckable(isEditing_);
  edit->setChecked(isEditing_);
  MenuItems::WindowLSQList()->setEnabled(true);
  MenuItems::WindowLocalityEqualArea()->setEnabled(true);
  MenuItems::FileExport()->setEnabled(true);
}

// ---- Closing ----

bool SiteWindow::Event_CancelClose(bool appQuitting) {
  (void)appQuitting;  // the application's own flag decides
  if (site_.isChanged) {
    const std::string question =
        !site_.SAMFile.empty() ? "Save modifications to " + nameForMessage(site_.SAMFile) + "?"
                               : "Save a new .SAM for site " + forMessage(localityName()) + "?";
    if (thePrompter().ask(question, "Save", "Discard", "") == Prompter::Answer::OK && !WriteSAM()) {
      // The edits would be lost: the window stays where the user sees it, still marked.
      show();
      raise();
      return true;
    }
  }
  App* app = App::instance();
  if (app && app->quitting) return false;
  if (LSQwindow || myLocalityEQWindow) {
    hide();
    return true;
  }
  WindowRegistry& registry = WindowRegistry::instance();
  for (int i = 0; i < registry.WindowCount(); ++i) {
    auto* window = qobject_cast<VellWindow*>(registry.Window(i));
    if (window && window != this && window->mySiteWindow() == this) {
      hide();
      return true;
    }
  }
  return false;
}

// ---- The list ----

bool SiteWindow::SiteList_CellKeyDown(int row, int column, bool backward) {
  const int count = model_->rowCount();
  if (count == 0) return false;
  const int next = ((backward ? row - 1 : row + 1) % count + count) % count;
  delegate_->closeOpenEditor();
  const QModelIndex cell = model_->index(next, column);
  list_->selectRow(next);
  list_->setCurrentIndex(cell);
  list_->edit(cell);
  if (QLineEdit* editor = delegate_->openEditor()) editor->selectAll();
  return true;
}

void SiteWindow::SiteList_CellTextChange(int row, int column) {
  (void)row;
  (void)column;
  markChanged();
}

void SiteWindow::SiteList_SortColumn(int column) {
  const bool descending = column == sortColumn_ ? !sortDescending_ : false;
  sortList(column, descending);
}

void SiteWindow::sortList(int column, bool descending) {
  sortColumn_ = column;
  sortDescending_ = descending;
  model_->sortByColumn(column, descending);
  list_->header()->setSortIndicatorShown(true);
  list_->header()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

bool SiteWindow::SiteList_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
  const int count = model_->rowCount();
  const int selected = list_->selectedRow();
  if (isReturn(key)) {
    if (selected < 0) return false;
    return OpenSampleWindow(model_->index(selected, 0).data().toString()) != nullptr;
  }
  const bool backward =
      key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
  if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
  if (count == 0) return true;
  if (!backward) {
    list_->selectRow(selected < 0 || selected + 1 >= count ? 0 : selected + 1);
  } else if (selected < 0) {
    list_->selectRow(count - 1);
  } else if (count == 1) {
    list_->selectRow(0);
  } else {
    // From the first row the selection goes.
    list_->selectRow(selected - 1);
  }
  return true;
}

void SiteWindow::SiteList_DoubleClick() {
  const int selected = list_->selectedRow();
  if (selected < 0) return;
  if (VellWindow* window = OpenSampleWindow(model_->index(selected, 0).data().toString())) {
    window->showInFront();
  }
}

void SiteWindow::openLevelCell(int row) {
  if (row < 0 || row >= model_->rowCount() || !model_->levelsEditable()) {
    list_->setFocus();
    return;
  }
  const QModelIndex cell = model_->index(row, SiteListModel::kLevel);
  list_->setFocus();
  list_->selectRow(row);
  list_->setCurrentIndex(cell);
  list_->edit(cell);
  if (QLineEdit* editor = delegate_->openEditor()) editor->selectAll();
}

// ---- The locality fields ----

void SiteWindow::SiteInfo_TextChange() {
  // The field is the locality line that the .SAM writer records.
  site_.SiteInfo = toBytes(siteInfo_->text());
  if (!siteInfo_->isReadOnly()) markChanged();
}

void SiteWindow::SiteLatitude_TextChange() {
  if (latitude_->isReadOnly()) return;
  site_.latitude = NumberText::val(latitude_->text().toStdString());
  markChanged();
}

void SiteWindow::SiteLongitude_TextChange() {
  if (longitude_->isReadOnly()) return;
  markChanged();
  site_.longitude = NumberText::val(longitude_->text().toStdString());
}

void SiteWindow::SiteMagDec_TextChange() {
  if (magdec_->isReadOnly() || !isEditing_) return;
  // A declination that is refused leaves the site as marked as it was before the typing.
  if (!changemag_) changedBeforeMagDec_ = site_.isChanged;
  markChanged();
  changemag_ = true;
}

bool SiteWindow::SiteInfo_KeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  if (!isEditing_) return false;
  if (isForward(key, modifiers, text)) {
    for (QLineEdit* f : {latitude_, longitude_, magdec_}) {
      if (!f->isReadOnly()) {
        f->setFocus(Qt::TabFocusReason);
        return true;
      }
    }
    openLevelCell(0);
    return true;
  }
  if (isBackward(key, modifiers, text)) {
    openLevelCell(0);
    return true;
  }
  return false;
}

bool SiteWindow::SiteMagDec_KeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  if (isForward(key, modifiers, text)) {
    if (isEditing_)
      openLevelCell(0);
    else
      list_->setFocus(Qt::TabFocusReason);
    return true;
  }
  if (isBackward(key, modifiers, text) || isReturn(key)) {
    longitude_->setFocus(Qt::BacktabFocusReason);
    return true;
  }
  return false;
}

void SiteWindow::SiteMagDec_LostFocus() {
  if (!changemag_ || confirmingMagDec_) return;
  const QScopedValueRollback<bool> confirming(confirmingMagDec_, true);
  if (site_.siteType != Site::kCIT) {
    thePrompter().message("can only change the magnetic declination for CIT files.");
    magdec_->setText(QString::fromStdString(site_.coordinateTexts(false).magdec));
  } else if (!DeclinationShift::isSiteDeclination(NumberText::val(toBytes(magdec_->text())))) {
    // Refused before the confirmation: no file is touched and the site is as it was.
    thePrompter().message(declinationRefused(forMessage(magdec_->text())));
    magdec_->setText(QString::fromStdString(NumberText::str(site_.magdec)));
    if (!changedBeforeMagDec_) {
      site_.isChanged = false;
      SetWindowModified(false);
    }
  } else if (thePrompter().ask("This modification will PERMANENTLY change the declination for "
                               "all samples and all Least Squares Fits files.  Proceed?",
                               "Save", "Discard", "") == Prompter::Answer::OK) {
    // The field keeps the text as typed.
    changeMagDec(NumberText::val(toBytes(magdec_->text())));
  } else {
    magdec_->setText(QString::fromStdString(NumberText::str(site_.magdec)));
  }
  // Restoring the text counted as a change of the field: the flag is cleared after it.
  changemag_ = false;
}

bool SiteWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == siteInfo_ || watched == magdec_)) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool handled = watched == siteInfo_
                             ? SiteInfo_KeyDown(key->key(), key->modifiers(), key->text())
                             : SiteMagDec_KeyDown(key->key(), key->modifiers(), key->text());
    if (handled) return true;
  }
  if (event->type() == QEvent::FocusOut && watched == magdec_) SiteMagDec_LostFocus();
  return VellWindow::eventFilter(watched, event);
}
