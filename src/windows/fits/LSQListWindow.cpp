#include "windows/fits/LSQListWindow.h"

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/MenuItems.h"
#include "app/ModalRun.h"
#include "app/ProgressWindow.h"
#include "app/QtPaths.h"
#include "app/WindowLookups.h"
#include "app/WindowRegistry.h"
#include "core/FitMatch.h"
#include "core/FitSymbols.h"
#include "core/FitText.h"
#include "core/FolderItem.h"
#include "core/Globals.h"
#include "core/LSQArray.h"
#include "core/NumberText.h"
#include "core/ScreenText.h"
#include "core/Site.h"
#include "core/TextCompare.h"
#include "core/TextLines.h"
#include "formats/AppSite.h"
#include "formats/JraSite.h"
#include "formats/LsqFile.h"
#include "formats/SiteNames.h"
#include "formats/SiteType.h"
#include "formats/TwoGSite.h"
#include "stats/LSQFit.h"
#include "windows/Latin1Text.h"
#include "windows/fits/CurrentFitWindow.h"
#include "windows/fits/FitListModel.h"
#include "windows/fits/FitRowDelegate.h"
#include "windows/fits/LSQEQPlotHooks.h"
#include "windows/fits/LSQStratHooks.h"
#include "windows/fits/LSQapproveWindow.h"
#include "windows/fits/LSQtype.h"
#include "windows/site/SiteWindow.h"
#include "windows/specimen/SampleListWindow.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScopedValueRollback>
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
// specimen name (the file's 14 columns), the type, the identifier, the 32 characters of the
// line's directions and step code, the step count, the MAD and the 28 characters of the four
// arc limits.
constexpr int kColumnCharacters[FitRows::kColumns] = {4, 14, 1, 3, 32, 3, 6, 28};

using Latin1Text::fromBytes;
using Latin1Text::toBytes;

// A file name as the prompter shows it (its texts are Latin-1).
std::string nameForMessage(const fs::path& file) {
  return Latin1Text::forMessage(toQString(file.filename()));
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
  // Through an index of the site's list, built on the first lookup: one scan of the list for
  // the whole file, not one for each fit.
  double StratLevelOf(const std::string& specimen) override {
    const Site* site = siteOfList();
    if (!site) return 0.0;
    if (!levels_ || indexed_ != site) {
      levels_.emplace(*site);
      indexed_ = site;
    }
    return levels_->of(specimen);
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
  const Site* indexed_ = nullptr;
  std::optional<Site::LevelIndex> levels_;
};

// The list's fits, the records themselves, as the fit equal-area plot takes them.
LSQArray allFits(const FitList& fits) {
  LSQArray array;
  for (long long n = 1; n <= fits.numLSQ(); ++n) array.append(fits.fitRecord(n));
  return array;
}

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
  list_->setItemDelegate(new FitRowDelegate(list_));
  // A right click keeps the selection: the contextual commands act on the selected rows.
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  list_->viewport()->installEventFilter(this);
  connect(list_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& position) { showContextualMenu(position); });
  connect(list_, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { LSQlist_DoubleClick(index.row()); });
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (!programSelecting_) LSQlist_Change();
  });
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
  AddMenuHandler("WindowLSQEQarea", [this] { return openLSQEQareaWindow(); });
  AddMenuHandler("SampleHideUnselected", [this] {
    hideUnselected();
    return true;
  });
  AddMenuHandler("SampleShowAll", [this] {
    showAll();
    return true;
  });
  AddMenuHandler("WindowLSQStrat", [this] { return openLSQStratWindow(); });
  AddMenuHandler("EditClear", [this] {
    deleteSelected();
    return true;
  });
  AddMenuHandler("selectAll", [this] { return _selectAll_Action(); });
  AddMenuHandler("symbolmenu", [this](int index) { return _symbolmenu_Action(index); });
  // Not shown yet: the loader that follows shows the list once it is read. Shown here and
  // hidden while it reads, its native window would be withdrawn and mapped again while the
  // window manager may still be taking in its first map, and could stay off the screen.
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

QString LSQListWindow::documentFile() const {
  return myLSQfile.empty() ? QString() : toQString(myLSQfile);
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
  // The list stays out of sight while it reads: it is first shown below.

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
  // Each fit read was added as a row.
  if (numLSQ() > 0) lastAddedRow = int(numLSQ()) - 1;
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
  if (!SaveFile(error)) {
    thePrompter().message(error);
    return false;
  }
  return true;
}

bool LSQListWindow::SaveFile(std::string& error) {
  if (!LsqFile::SaveFile(fits_, myLSQfile, theIoPorts(), error)) return false;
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
  lastAddedRow = row;
  if (LSQEQPlotHooks* plot = eqPlot()) plot->addRow(added);
  reloadStratPlot();
  markChanged();
  // The selection change brings the states in line, as a click would (unless reordering).
  const QModelIndex index = model_->index(row, 0);
  list_->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  list_->scrollTo(index);
}

bool LSQListWindow::addRowCheck(const LSQStep& fit) {
  const std::vector<long long> matches = FitMatch::matchingFits(fits_, fit);
  if (matches.empty()) {
    addRow(fit);
    return true;
  }
  const std::string question = FitMatch::matchQuestion(static_cast<long long>(matches.size()));
  switch (thePrompter().ask(question, "Append", "Cancel", "Replace")) {
    case Prompter::Answer::OK:
      addRow(fit);
      return true;
    case Prompter::Answer::No:
      replaceRow(fit, matches.back());
      return true;
    case Prompter::Answer::Cancel:
      break;
  }
  return false;
}

std::optional<LSQStep> LSQListWindow::makeLSQfit(Sample& specimen) {
  const long long count = static_cast<long long>(specimen.selectedSteps().size());
  const auto origin = static_cast<std::size_t>(specimen.numSteps);
  const bool originSelected = specimen.numSteps >= 1 && origin < specimen.measure.size() &&
                              specimen.measure[origin] && specimen.measure[origin]->On == 2;
  std::optional<LSQStep> fit;
  {
    LSQtype type(this);
    type.setLimits(count, fromBytes(specimen.fullname), originSelected);
    Modal::run(type);
    if (!type.doLSQ) return std::nullopt;
    // The Weighted box is not read: the list's fits are unweighted.
    fit = Utilities::calculateLSQfit(specimen, toBytes(type.typeChosen()), type.inclOriginChosen(),
                                     type.fixOriginChosen());
  }
  if (!fit) {
    thePrompter().message("Insufficient Points Selected");
    return std::nullopt;
  }
  // The specimen's earlier fits, as the fit file names them too.
  std::vector<const LSQStep*> earlier;
  for (long long n : FitMatch::fitsOfSpecimen(fits_, fit->sample)) earlier.push_back(&fits_.fit(n));
  LSQapproveWindow approve(this);
  approve.load(*fit, earlier);
  for (;;) {
    Modal::run(approve);
    if (!approve.Accept) return std::nullopt;
    // The fit as the dialog showed it, inverted there or not.
    if (!Utilities::sameText(fit->FitType, "L") && !fit->philimits(specimen))
      thePrompter().message("***WARNING***" + Utilities::eof_all + "Arc not recovered for " +
                            ScreenText::fromFileText(fit->text.str()));
    else
      markChanged();
    fit->FitID = FitText::fitID(toBytes(approve.LSQIDField()->text()));
    if (Utilities::sameText(fit->FitType, "P") || Utilities::sameText(fit->FitType, "C"))
      fit->symbol = 1;
    else if (Utilities::sameText(fit->FitType, "L"))
      fit->symbol = 0;
    fit->rebuildText();
    fit->stratLevel = specimen.stratLevel;
    if (addRowCheck(*fit)) return fit;
  }
}

void LSQListWindow::replaceRow(const LSQStep& fit, long long n) {
  if (n < 1 || n > numLSQ()) return;
  fits_.fit(n).copy(fit);
  const int row = model_->rowOf(n);
  if (row < 0) return;
  model_->rebuildFit(n);
  // The row shows the state the fit took, so that the row and the fit agree.
  const long long state = fits_.fit(n).On;
  if (state == 0 || state == 1 || state == 2) setRowSelected(row, state == 2);
  reloadEQPlot();
  reloadStratPlot();
  markChanged();
}

void LSQListWindow::deleteLSQ(long long n) {
  if (n < 1 || n > numLSQ()) return;
  const bool wasReordering = reordering;
  reordering = true;
  // The row goes first, so that no row ever names a fit the list no longer holds.
  model_->removeFit(n);
  fits_.remove(n);
  markChanged();
  reordering = wasReordering;
}

void LSQListWindow::deleteSelected() {
  long long count = 0;
  for (long long n = 1; n <= numLSQ(); ++n)
    if (fits_.fit(n).On == 2) ++count;
  if (count == 0) {
    thePrompter().message("Nothing to delete.");
    return;
  }
  const std::string question = "Really delete " + NumberText::str(count) + " LSQ fits?";
  if (thePrompter().ask(question, "OK", "Cancel", "") != Prompter::Answer::OK) return;
  // From the highest number down, so that each deletion leaves the numbers still to visit.
  for (long long n = numLSQ(); n >= 1; --n)
    if (fits_.fit(n).On == 2) deleteLSQ(n);
  reloadEQPlot();
  reloadStratPlot();
}

void LSQListWindow::refresh() {
  {
    QScopedValueRollback<bool> guard(programSelecting_, true);
    model_->reload();
    sortColumn_ = -1;
    list_->header()->setSortIndicatorShown(false);
    for (int row = 0; row < model_->rowCount(); ++row)
      if (fits_.fit(model_->fitNumberAt(row)).On == 2) setRowSelected(row, true);
  }
  if (LSQEQPlotHooks* plot = eqPlot()) {
    plot->LoadEQData(allFits(fits_), *this);
    if (LSQEQareaWind) LSQEQareaWind->update();
  }
  if (LSQStratHooks* strat = stratPlot()) {
    strat->loadData(*this);
    if (myLSQStratWindow) myLSQStratWindow->update();
  }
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

  // The open window of this folder's site file (a site not saved yet is known by the file it
  // will be saved as); a site of the same name in another folder is another site.
  const fs::path samFile = itemOfAnyCase(folder, samName);
  const fs::path siteFile = samFile.empty() ? folderItem(folder, samName) : samFile;
  if (auto* open = qobject_cast<SiteWindow*>(
          Utilities::findWindowOfFile(WindowKind::Site, toQString(siteFile)))) {
    siteWindow_ = open;
    return open;
  }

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

bool LSQListWindow::openLSQEQareaWindow() {
  if (LSQEQareaWind) {
    LSQEQareaWind->showInFront();
    return true;
  }
  const LSQEQPlotHooks::Maker& make = LSQEQPlotHooks::maker();
  if (!make) return false;
  VellWindow* window = make();
  LSQEQPlotHooks* plot = LSQEQPlotHooks::of(window);
  if (!plot) return false;
  LSQEQareaWind = window;
  // The window stays the list's whatever the load gives.
  return plot->LoadEQData(allFits(fits_), *this);
}

bool LSQListWindow::openLSQStratWindow() {
  if (myLSQStratWindow) {
    myLSQStratWindow->showInFront();
    return true;
  }
  const LSQStratHooks::Maker& make = LSQStratHooks::maker();
  if (!make) return false;
  VellWindow* window = make();
  LSQStratHooks* strat = LSQStratHooks::of(window);
  if (!strat) return false;
  myLSQStratWindow = window;
  strat->loadData(*this);
  return true;
}

void LSQListWindow::showSourceOfFit(long long n) {
  if (n < 1 || n > numLSQ()) return;
  const LSQStep& fit = fits_.fit(n);
  std::string name = Utilities::compactSpaces(fit.sample);
  // A 2G specimen's window is known by its data file.
  if (App::siteType(toQString(myLSQfile)) == Site::k2G) {
    while (!name.empty() && name.back() == ' ') name.pop_back();
    name += ".DAT";
  }
  // The open window of the specimen's own file beside the fit file; a specimen of the same
  // name in another folder is another specimen.
  SampleListWindow* window =
      SampleListWindow::findShowing(toQString(folderItem(myLSQfile.parent_path(), name)));
  if (!window) {
    SiteWindow* site = mySAMwindow();
    if (!site) {
      thePrompter().message("Sorry, cannot find the data file's locality file");
      return;
    }
    window = qobject_cast<SampleListWindow*>(site->OpenSampleWindow(fromBytes(name)));
    if (!window) {
      thePrompter().beep();
      thePrompter().message("Had a problem opening this sample");
      return;
    }
  }
  // Applying a code leaves the steps after its last letter as they were: a selection the user
  // made there would pass for part of the fit, so it goes first (hidden steps stay hidden).
  Sample& sample = window->thisSample();
  for (long long n = 1; n <= sample.heldUpTo(sample.numSteps); ++n) {
    const auto& step = sample.measure[static_cast<std::size_t>(n)];
    if (step && step->On == 2) step->On = 1;
  }
  if (!sample.selectFromString(fit.Steps.str())) {
    thePrompter().message("***Warning***" + Utilities::eof_all +
                          "Steps incompletely recovered from LSQ fit");
  } else if (const std::string mismatch = LsqFile::pointsMismatch(fit, sample); !mismatch.empty()) {
    // The steps selected are not those fitted (a code cut to the file's seven columns names
    // fewer): they stay selected, and the user is told that they differ.
    thePrompter().message(ScreenText::fromFileText(mismatch));
  }
  window->changeState();
  window->bringSampleToFront();
  if (auto* current = qobject_cast<CurrentFitWindow*>(window->myFitWindow()))
    current->showFitType(fit.FitType);
}

void LSQListWindow::LSQlist_DoubleClick(int row) {
  showSourceOfFit(model_->fitNumberAt(row));
}

LSQEQPlotHooks* LSQListWindow::eqPlot() const {
  return LSQEQPlotHooks::of(LSQEQareaWind.data());
}

LSQStratHooks* LSQListWindow::stratPlot() const {
  return LSQStratHooks::of(myLSQStratWindow.data());
}

void LSQListWindow::reloadEQPlot() {
  LSQEQPlotHooks* plot = eqPlot();
  if (!plot || plot->LoadEQData(allFits(fits_), *this)) return;
  thePrompter().message("Trouble putting data to EQarea window; closing");
  QPointer<VellWindow> window = LSQEQareaWind;
  LSQEQareaWind = nullptr;
  if (window) window->close();
}

void LSQListWindow::reloadStratPlot() {
  if (LSQStratHooks* strat = stratPlot()) strat->loadData(*this);
}

// ---- Fit states ----

bool LSQListWindow::rowSelected(int row) const {
  return list_->selectionModel()->isSelected(model_->index(row, 0));
}

void LSQListWindow::setRowSelected(int row, bool selected) {
  QScopedValueRollback<bool> guard(programSelecting_, true);
  list_->selectionModel()->select(
      model_->index(row, 0),
      (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
          QItemSelectionModel::Rows);
}

void LSQListWindow::selectAllRows() {
  if (model_->rowCount() == 0) return;
  QScopedValueRollback<bool> guard(programSelecting_, true);
  const QItemSelection all(model_->index(0, 0),
                           model_->index(model_->rowCount() - 1, model_->columnCount() - 1));
  list_->selectionModel()->select(all,
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::vector<long long> LSQListWindow::selectedFits() const {
  std::vector<long long> out;
  for (int row = 0; row < model_->rowCount(); ++row)
    if (rowSelected(row)) out.push_back(model_->fitNumberAt(row));
  return out;
}

void LSQListWindow::changeState(long long n, long long state, bool notify) {
  if (n < 1 || n > numLSQ()) return;
  fits_.fit(n).On = state;
  const int row = model_->rowOf(n);
  if (row < 0) return;
  model_->fitStateChanged(n);
  if (state == 0 || state == 1 || state == 2) setRowSelected(row, state == 2);
  tellOthers(n, state);
  if (notify) tellOthersDone();
}

void LSQListWindow::tellOthers(long long n, long long state) {
  if (LSQEQPlotHooks* plot = eqPlot()) plot->changeStepSel(n, state);
}

void LSQListWindow::tellOthersDone() {
  if (LSQEQPlotHooks* plot = eqPlot()) plot->finishChangingSelect();
  reloadStratPlot();
}

void LSQListWindow::hideUnselected() {
  if (list_->selectionModel()->selectedRows().isEmpty()) {
    thePrompter().message("Must keep at least one point visible");
    return;
  }
  reordering = true;
  for (long long n = 1; n <= numLSQ(); ++n)
    if (fits_.fit(n).On != 2) changeState(n, 0, false);
  tellOthersDone();
  reordering = false;
}

void LSQListWindow::showAll() {
  reordering = true;
  for (long long n = 1; n <= numLSQ(); ++n)
    if (fits_.fit(n).On == 0) changeState(n, 1, false);
  tellOthersDone();
  reordering = false;
}

void LSQListWindow::LSQlist_Change() {
  if (reordering) return;
  // Whether or not Qt reports the rows that changeState re-selects, this run sees each row once.
  QScopedValueRollback<bool> guard(programSelecting_, true);
  for (int row = 0; row < model_->rowCount(); ++row) {
    const long long n = model_->fitNumberAt(row);
    if (n < 1 || n > numLSQ()) continue;
    LSQStep& fit = fits_.fit(n);
    const bool selected = rowSelected(row);
    if (selected && fit.On == 0) {
      // Read now, not from the click: Control with the click shows the fit.
      if (theModifierKeys().now() & Qt::ControlModifier) changeState(n, 1, true);
    } else if (selected && fit.On == 1) {
      fit.On = 2;
      model_->fitStateChanged(n);
      tellOthers(n, 2);
    } else if (!selected && fit.On == 2) {
      fit.On = 1;
      model_->fitStateChanged(n);
      tellOthers(n, 1);
    }
  }
  tellOthersDone();
}

bool LSQListWindow::LSQlist_ConstructContextualMenu(QMenu& base, const QPoint& viewportPosition) {
  const QModelIndex index = list_->indexAt(viewportPosition);
  if (!index.isValid()) return false;
  const long long n = model_->fitNumberAt(index.row());
  if (n < 1 || n > numLSQ()) return false;
  base.addAction("Reverse");
  base.addAction(fits_.fit(n).On != 0 ? "Hide" : "Show");
  contextRow = index.row();
  return true;
}

bool LSQListWindow::LSQlist_ContextualMenuAction(const QString& item) {
  // Taken before anything changes: hiding and showing deselect the rows they change.
  const std::vector<long long> selected = selectedFits();
  if (item.compare("Reverse", Qt::CaseInsensitive) == 0) {
    for (long long n : selected) {
      LSQStep& fit = fits_.fit(n);
      fit.Reverse(true, thePrompter());
      replaceRow(fit, n);
    }
    return true;
  }
  if (item.compare("Hide", Qt::CaseInsensitive) == 0) {
    bool visibleLeft = false;
    for (int row = 0; row < model_->rowCount() && !visibleLeft; ++row) {
      const long long n = model_->fitNumberAt(row);
      visibleLeft = !rowSelected(row) && n >= 1 && n <= numLSQ() && fits_.fit(n).On != 0;
    }
    if (!visibleLeft) {
      thePrompter().message("Must keep at least one point visible");
      return false;
    }
    for (long long n : selected)
      if (fits_.fit(n).On != 0) changeState(n, 0, true);
    return false;
  }
  if (item.compare("Show", Qt::CaseInsensitive) == 0) {
    for (long long n : selected)
      if (fits_.fit(n).On == 0) changeState(n, 1, true);
  }
  return false;
}

void LSQListWindow::showContextualMenu(const QPoint& viewportPosition) {
  QMenu menu(this);
  if (!LSQlist_ConstructContextualMenu(menu, viewportPosition)) return;
  QAction* chosen = Modal::runMenu(menu, list_->viewport()->mapToGlobal(viewportPosition));
  if (chosen) LSQlist_ContextualMenuAction(chosen->text());
}

bool LSQListWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        // The list's own handling would select the row under a right click.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) return true;
        break;
      default:
        break;
    }
  }
  return VellWindow::eventFilter(watched, event);
}

// ---- Menus ----

bool LSQListWindow::_FileSaveAs_Action() {
  SaveFile();
  return true;
}

bool LSQListWindow::_selectAll_Action() {
  reordering = true;
  // Each fit as changeState would leave it, the rows styled and selected all at once: one
  // range, not one per row, so that neither the selection nor what reads it grows with the
  // square of the list.
  for (long long n = 1; n <= numLSQ(); ++n) {
    fits_.fit(n).On = 2;
    if (model_->rowOf(n) >= 0) tellOthers(n, 2);
  }
  model_->allStatesChanged();
  selectAllRows();
  tellOthersDone();
  reordering = false;
  return false;
}

bool LSQListWindow::_symbolmenu_Action(int index) {
  if (index == FitSymbols::kShapes)
    FitSymbols::resetAll(fits_);
  else
    FitSymbols::setSelected(fits_, index);
  if (LSQEQPlotHooks* plot = eqPlot()) plot->resetColors();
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
  // The fit plots are offered once their windows can be made.
  MenuItems::WindowLSQEQarea()->setEnabled(bool(LSQEQPlotHooks::maker()));
  MenuItems::SampleHideUnselected()->setEnabled(true);
  MenuItems::SampleShowAll()->setEnabled(true);
  // The menu bar offers Select All as soon as the list answers it; a list whose last added row
  // is its first takes it back.
  MenuItems::SelectAll()->setEnabled(lastAddedRow != 0);
  MenuItems::WindowLSQStrat()->setEnabled(siteWindow_ && bool(LSQStratHooks::maker()));
  MenuItems::Changesymbol()->setEnabled(true);
  for (int i = 0; i <= FitSymbols::kShapes; ++i) MenuItems::symbolmenu(i)->setEnabled(true);
  MenuItems::EditClear()->setEnabled(true);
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
