#include "windows/fits/LSQListWindow.h"

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/MenuItems.h"
#include "app/ProgressWindow.h"
#include "app/QtPaths.h"
#include "app/WindowRegistry.h"
#include "core/Site.h"
#include "core/TextCompare.h"
#include "formats/AppSite.h"
#include "formats/FolderItem.h"
#include "formats/JraSite.h"
#include "formats/LsqFile.h"
#include "formats/SiteNames.h"
#include "formats/SiteType.h"
#include "formats/TwoGSite.h"
#include "windows/fits/FitListModel.h"
#include "windows/site/SiteWindow.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <new>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kHeight = 201;

// What each column holds at most, in characters of the list's fixed font: the fit number, the
// specimen name (13 characters and the blank of the file's column), the type, the identifier,
// the 32 characters of the line's directions and step code, the step count, the MAD and the
// 28 characters of the four arc limits.
constexpr int kColumnCharacters[FitRows::kColumns] = {4, 14, 1, 3, 32, 3, 6, 28};

QString fromBytes(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string toBytes(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A file name as the prompter shows it (its texts are Latin-1).
std::string nameForMessage(const fs::path& file) {
  return toBytes(toQString(file.filename()));
}

// "Courier" of the list: the system's fixed font here.
QFont listFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(11);
  return font;
}

// The item of the folder with that name. Site files are named in any letter case: where the
// file system tells case apart, the one item whose name differs only in case stands for it.
fs::path itemOfAnyCase(const fs::path& folder, const std::string& name) {
  const fs::path exact = folderItem(folder, name);
  std::error_code ec;
  if (exact.empty() || fs::exists(exact, ec)) return exact.empty() ? fs::path() : exact;
  fs::path found;
  int count = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (Utilities::sameText(it->path().filename().string(), name)) {
      found = it->path();
      ++count;
    }
  }
  return count == 1 ? found : fs::path();
}

// The files of the folder whose names end in the extension (any letter case), in name order.
std::vector<fs::path> filesEndingIn(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    if (it->is_directory(typeError)) continue;
    if (SiteNames::endsWithText(name, extension)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The list's side of reading its file: the site it belongs to and the progress shown.
class ListLoadHost : public LsqFile::LoadHost {
 public:
  ListLoadHost(LSQListWindow& list, QPointer<ProgressWindow> progress)
      : list_(list), progress_(std::move(progress)) {}

  bool mySAMwindow() override { return list_.mySAMwindow() != nullptr; }
  double StratLevelOf(const std::string& specimen) override {
    const Site* site = siteOfList();
    return site ? site->StratLevelOf(specimen) : 0.0;
  }
  double latitude() override {
    const Site* site = siteOfList();
    return site ? site->latitude : 0.0;
  }
  double longitude() override {
    const Site* site = siteOfList();
    return site ? site->longitude : 0.0;
  }
  void progress(const std::string& message) override {
    if (!progress_) return;
    progress_->MessageText()->setText(fromBytes(message));
    progress_->repaint();
  }

 private:
  const Site* siteOfList() {
    auto* site = qobject_cast<SiteWindow*>(list_.mySiteWindow());
    return site ? &site->site() : nullptr;
  }

  LSQListWindow& list_;
  QPointer<ProgressWindow> progress_;
};

}  // namespace

LSQListWindow::LSQListWindow(QWidget* parent) : VellWindow(parent) {
  setTitle("LSQ List");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);

  model_ = new FitListModel(fits_, this);
  list_ = new QTreeView(this);
  list_->setObjectName("LSQlist");
  list_->setModel(model_);
  list_->setRootIsDecorated(false);
  list_->setItemsExpandable(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setDragEnabled(false);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->setFont(listFont());
  QHeaderView* header = list_->header();
  header->setSectionsMovable(false);
  header->setSectionsClickable(true);
  header->setStretchLastSection(false);
  header->setSortIndicatorShown(false);
  connect(header, &QHeaderView::sectionClicked, this,
          [this](int column) { LSQlist_SortColumn(column); });
  setCentralWidget(list_);
  layoutColumns();

  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);

  AddMenuHandler("FileSaveAs", [this] { return _FileSaveAs_Action(); });
  show();
}

LSQListWindow::~LSQListWindow() = default;

void LSQListWindow::layoutColumns() {
  QHeaderView* header = list_->header();
  const QFontMetrics cellMetrics(list_->font());
  const QFontMetrics headingMetrics(header->font());
  const int cellPadding = 2 * (list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 6;
  // A heading keeps room for the sort mark beside it.
  const int headingPadding = header->style()->pixelMetric(QStyle::PM_HeaderMargin) * 2 +
                             header->style()->pixelMetric(QStyle::PM_HeaderMarkSize) + 4;
  const int digit = cellMetrics.horizontalAdvance(QLatin1Char('0'));
  int total = 0;
  for (int c = 0; c < FitRows::kColumns; ++c) {
    const QString heading = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    const int width = std::max(kColumnCharacters[c] * digit + cellPadding,
                               headingMetrics.horizontalAdvance(heading) + headingPadding);
    header->setSectionResizeMode(c, QHeaderView::Fixed);
    header->resizeSection(c, width);
    total += width;
  }
  // The whole row shows beside the vertical scroll bar.
  const int frame = 2 * list_->frameWidth();
  const int scrollBar = list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  resize(total + frame + scrollBar, kHeight);
}

QString LSQListWindow::lsqFileName() const {
  return toQString(myLSQfile.filename());
}

VellWindow* LSQListWindow::mySiteWindow() const {
  return siteWindow_.data();
}

void LSQListWindow::setMySiteWindow(SiteWindow* site) {
  siteWindow_ = site;
}

// ---- Reading and writing ----

bool LSQListWindow::LoadLSQFromFile(const QString& file) {
  if (file.isEmpty()) {
    close();
    return false;
  }
  myLSQfile = toPath(file);
  reordering = false;
  setTitle(toQString(myLSQfile.parent_path().filename()) + ":" + toQString(myLSQfile.filename()));
  hide();

  QPointer<ProgressWindow> progress = ProgressWindow::shared();
  progress->ProgressBar1()->setRange(0, 0);
  ListLoadHost host(*this, progress);
  const LsqFile::LoadResult result = LsqFile::LoadLSQFromFile(fits_, myLSQfile, host, theIoPorts());
  if (progress) progress->close();
  if (!result.ok) {
    thePrompter().message("Cannot read " + nameForMessage(myLSQfile) + ": " + result.error);
    close();
    return false;
  }
  model_->reload();
  // A list read as it stands is unchanged; one whose fits were repaired or left out wants saving.
  hasChanged = result.changed;
  SetWindowModified(hasChanged);
  list_->selectionModel()->clear();
  list_->scrollToTop();
  show();
  return true;
}

bool LSQListWindow::SaveFile() {
  std::string error;
  if (!LsqFile::SaveFile(fits_, myLSQfile, theIoPorts(), error)) {
    thePrompter().message(error);
    return false;
  }
  hasChanged = false;
  SetWindowModified(false);
  return true;
}

// ---- Rows ----

void LSQListWindow::addRow(const LSQStep& fit) {
  auto added = std::make_shared<LSQStep>(fit);
  if (!Utilities::sameText(added->FitType, "L")) added->symbol = 1;
  fits_.append(added);
  const int row = model_->appendLastFit();
  markChanged();
  const QModelIndex index = model_->index(row, 0);
  list_->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  list_->scrollTo(index);
}

void LSQListWindow::refresh() {
  model_->rebuildAll();
}

void LSQListWindow::markChanged() {
  if (hasChanged) return;
  hasChanged = true;
  SetWindowModified(true);
}

void LSQListWindow::SetWindowModified(bool flag) {
  setModified(flag);
  if (App* app = App::instance()) app->EnableMenuItems();
}

void LSQListWindow::LSQlist_SortColumn(int column) {
  const bool descending = column == sortColumn_ ? !sortDescending_ : false;
  sortList(column, descending);
}

void LSQListWindow::sortList(int column, bool descending) {
  sortColumn_ = column;
  sortDescending_ = descending;
  model_->sortByColumn(column, descending);
  list_->header()->setSortIndicatorShown(true);
  list_->header()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// ---- The site ----

SiteWindow* LSQListWindow::mySAMwindow() {
  if (siteWindow_) return siteWindow_;
  if (!myLSQfile.has_filename()) return nullptr;
  const fs::path folder = myLSQfile.parent_path();
  const std::string samName =
      SiteNames::replaceExtension(myLSQfile.filename().string(), ".LSQ", ".SAM");
  SAMfilename = toQString(fs::path(samName));

  if (App* app = App::instance()) {
    if (auto* open = qobject_cast<SiteWindow*>(app->FindSiteWindow(SAMfilename))) {
      siteWindow_ = open;
      return open;
    }
  }

  const fs::path samFile = itemOfAnyCase(folder, samName);
  if (!samFile.empty()) {
    SiteWindow* site = nullptr;
    try {
      site = new SiteWindow;
    } catch (const std::bad_alloc&) {
      thePrompter().message("Couldn't create new site window--too many windows or memory low");
      return nullptr;
    }
    // The site serves the list without being shown.
    site->hide();
    if (!site->LoadSiteFromFile(toQString(samFile))) {
      thePrompter().message("Problem opening locality window");
      return nullptr;
    }
    siteWindow_ = site;
    return site;
  }
  return findLabSite(SiteType::siteType(myLSQfile));
}

SiteWindow* LSQListWindow::openHiddenSite(const std::function<bool(Site&)>& read) {
  Site site;
  if (!read(site)) return nullptr;
  SiteWindow* window = nullptr;
  try {
    window = new SiteWindow;
  } catch (const std::bad_alloc&) {
    thePrompter().message("Couldn't create new site window--too many windows or memory low");
    return nullptr;
  }
  window->hide();
  window->takeSite(std::move(site));
  siteWindow_ = window;
  return window;
}

SiteWindow* LSQListWindow::findLabSite(long long type) {
  const fs::path folder = myLSQfile.parent_path();
  const std::string fitName = myLSQfile.filename().string();
  const IoPorts ports = theIoPorts();

  if (type == Site::k2G) {
    return openHiddenSite([&](Site& site) { return TwoGSite::Load2GSite(site, myLSQfile, ports); });
  }
  if (type == Site::kCIT) {
    thePrompter().message(
        "You have somehow made it seem that you have CIT format without a .SAM file.  Please "
        "contact the developer");
    return nullptr;
  }
  if (type != Site::kAPP && type != Site::kJRA) return nullptr;

  const std::string extension = type == Site::kAPP ? ".APP" : ".JRA";
  auto reader = [&](const fs::path& file) {
    return [&, file](Site& site) {
      return type == Site::kAPP ? AppSite::LoadAppSiteFromFile(site, file, ports)
                                : JraSite::LoadJRAsiteFromFile(site, file, ports);
    };
  };
  // The data file named like the fit file, else the folder's only data file of the kind.
  const fs::path named =
      folderItem(folder, SiteNames::replaceExtension(fitName, ".LSQ", extension));
  std::error_code ec;
  if (!named.empty() && fs::is_regular_file(named, ec)) {
    if (SiteWindow* site = openHiddenSite(reader(named))) return site;
  }
  const std::vector<fs::path> files = filesEndingIn(folder, extension);
  if (files.size() != 1) return nullptr;
  return openHiddenSite(reader(files.front()));
}

// ---- Dependent windows ----

void LSQListWindow::windowGone(const QString& kind) {
  if (kind.compare("LSQEQarea", Qt::CaseInsensitive) == 0)
    LSQEQareaWind = nullptr;
  else if (kind.compare("LSQStratWindow", Qt::CaseInsensitive) == 0)
    myLSQStratWindow = nullptr;
  if (!isVisible() && !LSQEQareaWind && !myLSQStratWindow) close();
}

// ---- Menus ----

bool LSQListWindow::_FileSaveAs_Action() {
  SaveFile();
  return true;
}

void LSQListWindow::Event_EnableMenuItems() {
  if (hasChanged) {
    QAction* save = MenuItems::FileSaveAs();
    save->setText("Save");
    save->setEnabled(true);
  }
  // The list itself is in front.
  MenuItems::WindowLSQList()->setEnabled(false);
}

// ---- Closing ----

bool LSQListWindow::Event_CancelClose(bool appQuitting) {
  (void)appQuitting;  // the application's own flag decides
  if (hasChanged) {
    const std::string question = "Save changes to " + nameForMessage(myLSQfile) + "?";
    if (thePrompter().ask(question, "OK", "No", "") == Prompter::Answer::OK && !SaveFile()) {
      // The fits would be lost: the list stays where the user sees it, still marked.
      show();
      raise();
      return true;
    }
    hasChanged = false;
  }
  App* app = App::instance();
  if (LSQEQareaWind && !(app && app->quitting) && isVisible()) {
    hide();
    return true;
  }
  return false;
}

void LSQListWindow::closeEvent(QCloseEvent* event) {
  VellWindow::closeEvent(event);
  if (event->isAccepted()) Event_Close();
}

void LSQListWindow::Event_Close() {
  WindowRegistry& registry = WindowRegistry::instance();
  for (int i = 0; i < registry.WindowCount(); ++i) {
    auto* site = qobject_cast<SiteWindow*>(registry.Window(i));
    if (site && site->LSQwindow == this) site->LSQwindow = nullptr;
  }
}
