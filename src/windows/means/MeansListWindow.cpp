#include "windows/means/MeansListWindow.h"

#include "app/App.h"
#include "app/AppPorts.h"
#include "app/MenuItems.h"
#include "app/ModalRun.h"
#include "app/QtColors.h"
#include "app/QtPaths.h"
#include "app/SystemFont.h"
#include "app/WindowRegistry.h"
#include "canvas/ColorButton.h"
#include "canvas/SelectableText.h"
#include "dialogs/NewMeanDirectionWindow.h"
#include "formats/MeansFile.h"
#include "stats/CommonMeanTest.h"
#include "windows/DocumentOpener.h"
#include "windows/Latin1Text.h"
#include "windows/fits/LSQListWindow.h"
#include "windows/fits/LSQ_EQ_Plot_Window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

// Layout of the 701 x 290 content area and of a row, in pixels.
constexpr int kPanelHeight = 49;       // the bottom panel
constexpr int kBarThickness = 16;      // the canvas's scroll bars
constexpr int kRowWidth = 686;         // a row's highlight rectangle
constexpr int kTextWidth = 472;        // a row's text
constexpr int kPlaceholderRect = 100;  // the placeholder row's rectangle and text heights
constexpr int kPlaceholderText = 64;
constexpr int kLowerLeft = 475, kUpperLeft = 508, kSymbolLeft = 546;
constexpr int kSwatchTop = 13, kSymbolTop = 14;
// The widest text line of a mean: a direction line.
constexpr int kLineChars = 66;

const char* const kHeadings = " Site    Code      N   D    I  a95_1 a95_2   k1   k2        R ";

using Latin1Text::fromBytes;
using Latin1Text::toBytes;

// The rows show the fixed columns of a mean's text form: a fixed-width font keeps them in
// line from row to row.
QFont rowFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(10);
  return font;
}

QLabel* label(QWidget* parent, const QString& text, const QFont& font) {
  auto* l = new QLabel(text, parent);
  l->setFont(font);
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

MeansListWindow::MeansListWindow(QWidget* parent) : PlottingMeansList(parent) {
  // Until it has its number the list's own title blocks none.
  setTitle("Means");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);

  // The line height is known before the first row is sized. A line's height counts the gap
  // between lines, which the row size trims from its three lines; a font that sets its lines
  // without a gap gets two pixels, so that a row's third line still shows.
  const QFontMetrics metrics(rowFont());
  CanvasTextHeight = metrics.height() + std::max(metrics.leading(), 2);
  extraWidth_ = std::max(0, metrics.horizontalAdvance(QString(kLineChars, '0')) + 4 - kTextWidth);

  buildControls();

  AddMenuHandler("FileSaveAs", [this] { return _FileSaveAs_Action(); });
  AddMenuHandler("EditCut", [this] { return _editcut_Action(); });
  AddMenuHandler("EditSample", [this] { return _EditSample_Action(); });
  AddMenuHandler("EditCopy", [this] { return _editcopy_Action(); });
  AddMenuHandler("EditPaste", [this] { return _editpaste_Action(); });
  AddMenuHandler("StatisticsTestforCommonMean",
                 [this] { return _StatisticsTestforCommonMean_Action(); });

  std::vector<std::string> titles;
  if (App* app = App::instance())
    for (const QString& t : app->AllWindowNames()) titles.push_back(toBytes(t));
  setTitle(fromBytes(MeansList::newTitle(titles)));

  content_->setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  resize(kWidth + extraWidth_, kHeight + menuBar()->sizeHint().height());
  syncRows();
  show();
}

MeansListWindow::~MeansListWindow() = default;

void MeansListWindow::install(App& app) {
  app.setMeansListFactory([] { new MeansListWindow; });
  DocumentOpener::setMeansFileOpener([](const QString& path) {
    auto* list = new MeansListWindow;
    return list->LoadFromFile(path);
  });
}

LSQ_EQ_Plot_Window* MeansListWindow::attachedLSQEQPlot() const {
  // A plot that has closed counts as none.
  if (!plot_ || !WindowRegistry::instance().contains(plot_)) return nullptr;
  return plot_;
}

// ---- Controls ----

void MeansListWindow::buildControls() {
  content_ = new QWidget(this);
  setCentralWidget(content_);

  panel_ = new QFrame(content_);
  panel_->setObjectName("Rectangle1");
  panel_->setFrameShape(QFrame::Box);
  panel_->setLineWidth(1);
  panel_->setAutoFillBackground(true);
  QPalette white = panel_->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  panel_->setPalette(white);

  panelLabel_ = label(panel_, "Add Means to plot:", systemFont12(FontUnit::Points));
  panelLabel_->setObjectName("StaticText1");
  plots_ = new QComboBox(panel_);
  plots_->setObjectName("PopupMenu1");
  plots_->setFont(systemFont12(FontUnit::Points));
  // As wide as its longest item needs on this desktop's font (layoutControls).
  plots_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  plots_->addItem("No LSQ Equal area plot open");
  plots_->setEnabled(false);
  connect(plots_, &QComboBox::activated, this, [this](int) { PopupMenu1_Change(); });

  area_ = new QScrollArea(content_);
  area_->setObjectName("MeansCanvas");
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  area_->setFrameShape(QFrame::NoFrame);
  area_->setWidgetResizable(false);
  canvas_ = new QWidget;
  canvas_->setAutoFillBackground(true);
  canvas_->setPalette(white);
  area_->setWidget(canvas_);
  area_->viewport()->setAutoFillBackground(true);
  area_->viewport()->setPalette(white);
  area_->viewport()->installEventFilter(this);
  panel_->setFixedHeight(kPanelHeight - kBarThickness);
  panel_->installEventFilter(this);

  // The list above, the panel at the foot; the canvas's horizontal bar lies just above it.
  auto* layout = new QVBoxLayout(content_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(area_, 1);
  layout->addWidget(panel_);

  headings_ = label(canvas_, kHeadings, systemFont12(FontUnit::Points));
  headings_->setObjectName("StaticText4");
  down_ = label(canvas_, "Down", systemFont12(FontUnit::Points));
  down_->setObjectName("StaticText2");
  up_ = label(canvas_, "Up", systemFont12(FontUnit::Points));
  up_->setObjectName("StaticText3");
  for (QLabel* l : {headings_, down_, up_}) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
  }
}

void MeansListWindow::layoutControls() {
  const int h = panel_->height();
  const int labelHeight = std::max(20, panelLabel_->sizeHint().height());
  panelLabel_->setGeometry(13, h - 5 - labelHeight, std::max(126, panelLabel_->sizeHint().width()),
                           labelHeight);
  const int popupHeight = std::max(19, plots_->sizeHint().height());
  const int popupLeft = std::max(154, panelLabel_->geometry().right() + 12);
  // At least the laid-out width, wider where an item needs it as far as the panel has room.
  const int popupWidth =
      std::max(218, std::min(plots_->sizeHint().width(), panel_->width() - popupLeft - 4));
  plots_->setGeometry(popupLeft, h - 4 - popupHeight, popupWidth, popupHeight);
}

bool MeansListWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == panel_) layoutControls();
    // Rows as wide as the list's visible part, at least as wide as laid out.
    if (area_ && watched == area_->viewport()) syncRows();
  }
  return PlottingMeansList::eventFilter(watched, event);
}

bool MeansListWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Event_Activate();
  return PlottingMeansList::event(event);
}

MeansListWindow::Row MeansListWindow::makeRow(int index) {
  Row row;
  row.rect = new QFrame(canvas_);
  row.rect->setObjectName("HiliteRect");
  SelectableText::setFill(row.rect, Qt::white);

  row.text = new SelectableText(row.rect);
  row.text->setObjectName("MeansText");
  row.text->setFont(rowFont());
  row.text->setTextFormat(Qt::PlainText);
  row.text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  row.text->setContentsMargins(0, 0, 0, 0);
  row.text->setMargin(0);
  QPalette black = row.text->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  row.text->setPalette(black);
  row.text->on.Changed = [this, index] { MeansText_Changed(index); };

  row.lower = new ColorButton(row.rect);
  row.lower->setObjectName("LHColorButton");
  row.lower->setToolTip("Click to choose lower hemisphere color");
  row.lower->setFocusPolicy(Qt::NoFocus);
  row.lower->on.ColorChanged = [this, index] { LHColorButton_ColorChanged(index); };

  row.upper = new ColorButton(row.rect);
  row.upper->setObjectName("UHColorButton");
  row.upper->setToolTip("Upper hemisphere color");
  row.upper->setFocusPolicy(Qt::NoFocus);
  row.upper->on.ColorChanged = [this, index] { UHColorButton_ColorChanged(index); };

  row.symbol = new QComboBox(row.rect);
  row.symbol->setObjectName("symbolPopup");
  row.symbol->setFont(systemFont12(FontUnit::Points));
  row.symbol->setToolTip("Choose symbol for this mean");
  for (const char* name : MeansList::symbolNames) row.symbol->addItem(name);
  connect(row.symbol, &QComboBox::currentIndexChanged, this,
          [this, index](int) { symbolPopup_Change(index); });

  row.rect->show();
  return row;
}

int MeansListWindow::rowHeight() const {
  if (rowHeight_ > 0) return rowHeight_;
  return static_cast<int>(std::floor(3 * CanvasTextHeight - 4));
}

void MeansListWindow::noteFirstRow(bool read) {
  // A list's rows are sized once, by the way its first mean came: a little taller when read.
  rowHeight_ = static_cast<int>(std::floor(3 * CanvasTextHeight + (read ? 4 : -4)));
}

void MeansListWindow::syncRows() {
  if (!canvas_) return;
  syncing_ = true;
  const int count = std::max<int>(1, static_cast<int>(list_.numMeans()));
  while (static_cast<int>(rows_.size()) > count) {
    delete rows_.back().rect;
    rows_.pop_back();
  }
  while (static_cast<int>(rows_.size()) < count)
    rows_.push_back(makeRow(static_cast<int>(rows_.size())));

  const int width = std::max(kRowWidth + extraWidth_, area_->viewport()->width());
  // Controls locked to the right edge keep their distance to it.
  const int shift = width - kRowWidth;
  const int textWidth = kTextWidth + shift;
  const int h = rowHeight();
  int bottom = kFirstRowTop + kPlaceholderRect;
  for (int i = 0; i < count; ++i) {
    Row& row = rows_[static_cast<std::size_t>(i)];
    MeanStyle style;
    if (list_.empty()) {
      // The placeholder: not a mean, so it cannot be selected.
      row.rect->setGeometry(0, kFirstRowTop, width, kPlaceholderRect);
      row.text->setGeometry(0, 0, textWidth, kPlaceholderText);
      row.text->setText(MeansList::kPlaceholderText);
      row.text->selected = false;
      row.text->attachRect(nullptr);
      SelectableText::setFill(row.rect, row.text->BGColor);
      style = list_.placeholderStyle();
    } else {
      const MeanRow& mean = list_.row(static_cast<std::size_t>(i));
      const int top = kFirstRowTop + i * (h + 1);
      row.rect->setGeometry(0, top, width, h);
      row.text->setGeometry(0, 0, textWidth, h);
      row.text->setText(fromBytes(mean.lines[0]) + '\n' + fromBytes(mean.lines[1]) + '\n' +
                        fromBytes(mean.lines[2]));
      row.text->selected = mean.selected;
      row.text->attachRect(row.rect);
      SelectableText::setFill(row.rect, mean.selected ? row.text->FGColor : row.text->BGColor);
      style = mean.style;
      bottom = top + h;
    }
    row.lower->setGeometry(kLowerLeft + shift, kSwatchTop, 28, 21);
    row.upper->setGeometry(kUpperLeft + shift, kSwatchTop, 26, 21);
    row.symbol->setGeometry(kSymbolLeft + shift, kSymbolTop,
                            std::max(118, row.symbol->sizeHint().width()),
                            std::max(20, row.symbol->sizeHint().height()));
    row.lower->myColor = toQColor(style.lower);
    row.upper->myColor = toQColor(style.upper);
    row.lower->update();
    row.upper->update();
    row.symbol->setCurrentIndex(style.symbol);
  }
  headings_->setGeometry(0, 5, std::max(356, headings_->sizeHint().width()), 20);
  // Each heading over its swatches: "Down" ending with the lower one, "Up" from the upper one.
  const int downWidth = std::max(34, down_->sizeHint().width());
  down_->setGeometry(kLowerLeft + 28 + shift - downWidth, 0, downWidth, 20);
  up_->setGeometry(kUpperLeft + shift, 0, std::max(19, up_->sizeHint().width()), 20);
  // The canvas holds every row, so that the last one scrolls into view.
  canvas_->resize(width, std::max(area_->viewport()->height(), bottom + 1));
  syncing_ = false;
}

QFrame* MeansListWindow::HiliteRect(int i) const {
  return i >= 0 && i < rowCount() ? rows_[static_cast<std::size_t>(i)].rect : nullptr;
}

SelectableText* MeansListWindow::MeansText(int i) const {
  return i >= 0 && i < rowCount() ? rows_[static_cast<std::size_t>(i)].text : nullptr;
}

ColorButton* MeansListWindow::LHColorButton(int i) const {
  return i >= 0 && i < rowCount() ? rows_[static_cast<std::size_t>(i)].lower : nullptr;
}

ColorButton* MeansListWindow::UHColorButton(int i) const {
  return i >= 0 && i < rowCount() ? rows_[static_cast<std::size_t>(i)].upper : nullptr;
}

QComboBox* MeansListWindow::symbolPopup(int i) const {
  return i >= 0 && i < rowCount() ? rows_[static_cast<std::size_t>(i)].symbol : nullptr;
}

// ---- Row handlers ----

void MeansListWindow::MeansText_Changed(int row) {
  SelectableText* text = MeansText(row);
  if (!text) return;
  // The text toggled its own flag; the list holds the selection.
  if (!list_.setSelected(static_cast<std::size_t>(row), text->selected)) text->selected = false;
  syncRows();
  updateAttached();
}

void MeansListWindow::symbolPopup_Change(int row) {
  if (syncing_) return;
  QComboBox* popup = symbolPopup(row);
  if (!popup) return;
  list_.setSymbol(static_cast<std::size_t>(row), popup->currentIndex());
  updateAttached();
}

void MeansListWindow::LHColorButton_ColorChanged(int row) {
  if (ColorButton* b = LHColorButton(row))
    list_.setLowerColor(static_cast<std::size_t>(row), fromQColor(b->myColor));
  updateAttached();
}

void MeansListWindow::UHColorButton_ColorChanged(int row) {
  if (ColorButton* b = UHColorButton(row))
    list_.setUpperColor(static_cast<std::size_t>(row), fromQColor(b->myColor));
  updateAttached();
}

// ---- Attaching ----

std::vector<SelectedMean> MeansListWindow::selectedMeans() const {
  std::vector<SelectedMean> selected;
  for (const MeansFile::SelectedMean& s : MeansFile::selectedMeans(list_))
    selected.push_back({s.row, s.mean, MeanStyle{s.symbol, s.upper, s.lower}});
  return selected;
}

void MeansListWindow::updateAttached() {
  if (LSQ_EQ_Plot_Window* plot = attachedLSQEQPlot()) plot->repaint();
}

namespace {

QList<VellWindow*> openFitPlots() {
  if (App* app = App::instance()) return app->FindLSQEQareaWindows();
  return {};
}

// A plot's item: its title, followed by the folder of its fit file where another open plot
// has the same title, so that the user can tell the two apart.
QString plotItemText(VellWindow* plot, const QList<VellWindow*>& plots) {
  const QString title = plot->title();
  const auto sameTitle = [&](VellWindow* other) {
    return other->title().compare(title, Qt::CaseInsensitive) == 0;
  };
  if (std::count_if(plots.begin(), plots.end(), sameTitle) < 2) return title;
  auto* fitPlot = qobject_cast<LSQ_EQ_Plot_Window*>(plot);
  const QString file =
      fitPlot && fitPlot->myListWindow ? fitPlot->myListWindow->documentFile() : QString();
  if (file.isEmpty()) return title;
  return title + "  (" + QDir::toNativeSeparators(QFileInfo(file).absolutePath()) + ")";
}

// The plot an item of the pop-up holds; none for the prompt or a plot deleted since.
LSQ_EQ_Plot_Window* itemPlot(const QComboBox* popup, int i) {
  return qobject_cast<LSQ_EQ_Plot_Window*>(popup->itemData(i).value<QPointer<QObject>>().data());
}

}  // namespace

void MeansListWindow::Event_Activate() {
  const QList<VellWindow*> plots = openFitPlots();
  plots_->clear();
  if (plots.isEmpty()) {
    plots_->addItem("No LSQ Equal Area Plots");
    plots_->setEnabled(false);
  } else {
    plots_->addItem("Choose LSQ file:");
    // Each item holds its plot: the item chosen is that window, whatever its title.
    for (VellWindow* p : plots)
      plots_->addItem(plotItemText(p, plots), QVariant::fromValue(QPointer<QObject>(p)));
    plots_->setEnabled(true);
  }
  int chosen = 0;
  if (LSQ_EQ_Plot_Window* plot = attachedLSQEQPlot())
    for (int i = 1; i < plots_->count(); ++i)
      if (itemPlot(plots_, i) == plot) chosen = i;
  plots_->setCurrentIndex(chosen);
  layoutControls();
}

void MeansListWindow::PopupMenu1_Change() {
  if (plot_) {
    // Also from a plot that has closed since: it is only taken out of its list.
    LSQ_EQ_Plot_Window* old = plot_;
    plot_ = nullptr;
    old->removePlottingMeans(this);
    if (WindowRegistry::instance().contains(old)) old->repaint();
  }
  LSQ_EQ_Plot_Window* found = itemPlot(plots_, plots_->currentIndex());
  // A plot that closed since the items were made is not attached.
  if (found && !openFitPlots().contains(found)) found = nullptr;
  if (found) {
    found->addPlottingMeans(this);
    plot_ = found;
  }
}

// ---- The file ----

bool MeansListWindow::LoadFromFile(const QString& path) {
  setTitle(QFileInfo(path).fileName());
  std::string error;
  const bool read = MeansFile::LoadFromFile(list_, toPath(path), error);
  if (!list_.empty()) noteFirstRow(true);
  syncRows();
  if (!read) {
    thePrompter().message(error);
    return false;
  }
  file_ = path;
  return true;
}

bool MeansListWindow::saveFile() {
  QString path = file_;
  if (path.isEmpty()) {
    QFileDialog dialog(this, "Save As");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(title());
    if (Modal::run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    path = dialog.selectedFiles().first();
  }
  std::string error;
  if (!MeansFile::saveFile(list_, toPath(path), theIoPorts(), error)) {
    // A list that was never saved keeps no file: the next save asks again.
    thePrompter().message(error);
    return false;
  }
  file_ = path;
  setTitle(QFileInfo(path).fileName());
  setModified(false);
  return true;
}

void MeansListWindow::UserAddNewMean(const meanDirection* mean) {
  if (!mean) return;
  const bool first = list_.empty();
  list_.addMean(MeansFile::meanLines(*mean));
  if (first) noteFirstRow(false);
  setModified(true);
  syncRows();
}

int MeansListWindow::firstSelectedRow() const {
  const std::vector<std::size_t> selected = list_.selectedRows();
  return selected.empty() ? -1 : static_cast<int>(selected.front());
}

// ---- Menu commands ----

bool MeansListWindow::_FileSaveAs_Action() {
  saveFile();
  return false;
}

bool MeansListWindow::_EditSample_Action() {
  NewMeanDirectionWindow dialog;
  Modal::run(dialog);
  if (dialog.ok) UserAddNewMean(&dialog.AddedMean);
  return false;
}

bool MeansListWindow::_editcopy_Action() {
  if (std::optional<std::string> record = MeansFile::copy(list_))
    QApplication::clipboard()->setText(fromBytes(*record));
  return true;
}

bool MeansListWindow::_editcut_Action() {
  const int row = firstSelectedRow();
  if (row < 0) return true;
  _editcopy_Action();
  // A change to save, as adding is; the attached plot is not told and leaves the mean out at
  // its next redraw.
  list_.removeRow(static_cast<std::size_t>(row));
  if (list_.empty()) rowHeight_ = 0;
  setModified(true);
  syncRows();
  return true;
}

bool MeansListWindow::_editpaste_Action() {
  const QString text = QApplication::clipboard()->text();
  const std::string record = toBytes(text);
  if (text.isEmpty() || !MeansFile::canPaste(record)) return true;
  const bool first = list_.empty();
  if (!MeansFile::paste(list_, record)) return true;
  if (first) noteFirstRow(false);
  setModified(true);
  syncRows();
  return true;
}

namespace {

// A mean as its row shows it: site, statistic code and ID, then its comment.
std::string rowName(const meanDirection& m) {
  QStringList parts;
  for (const std::string* field : {&m.localityAbbrev, &m.textCode, &m.userAbbrev}) {
    const QString text = fromBytes(*field).trimmed();
    if (!text.isEmpty()) parts << text;
  }
  QString name = parts.join(' ');
  const QString comment = fromBytes(m.userComment).trimmed();
  if (!comment.isEmpty()) name += " (" + comment + ")";
  return Latin1Text::forMessage(name);
}

}  // namespace

bool MeansListWindow::_StatisticsTestforCommonMean_Action() {
  std::vector<meanDirection> means;
  for (const SelectedMean& s : selectedMeans()) means.push_back(s.mean);
  const CommonMeanResult result = CommonMean(means);
  if (!result.withoutKappa.empty()) {
    std::vector<std::string> names;
    for (std::size_t i : result.withoutKappa) names.push_back(rowName(means[i]));
    thePrompter().message(commonMeanWithoutKappa(names, means.size()));
  } else if (result.undefined != RatioUndefined::No) {
    thePrompter().message(commonMeanUndefined(result.undefined));
  } else {
    thePrompter().message(commonMeanVerdict(result.shared));
  }
  return false;
}

// ---- VellWindow ----

void MeansListWindow::Event_EnableMenuItems() {
  QAction* save = MenuItems::FileSaveAs();
  save->setText(file_.isEmpty() ? "Save As..." : "Save");
  save->setEnabled(hasChanged());
  MenuItems::EditSample()->setText("Add Mean Direction...");
  MenuItems::EditPaste()->setEnabled(
      MeansFile::canPaste(toBytes(QApplication::clipboard()->text())));
  const std::size_t selected = selectedMeans().size();
  if (selected > 0) {
    MenuItems::EditCopy()->setEnabled(true);
    MenuItems::EditCut()->setEnabled(true);
  }
  if (selected >= 2) MenuItems::StatisticsTestforCommonMean()->setEnabled(true);
}

bool MeansListWindow::Event_CancelClose(bool appQuitting) {
  (void)appQuitting;
  if (hasChanged()) {
    const std::string question = "Save changes to " + Latin1Text::forMessage(title()) + "?";
    if (thePrompter().ask(question, "OK", "No", "") == Prompter::Answer::OK && !saveFile()) {
      // Nothing was saved: the means would be lost, so the list stays, still changed.
      show();
      raise();
      return true;
    }
    list_.setChanged(false);
  }
  if (plot_) {
    plot_->removePlottingMeans(this);
    plot_ = nullptr;
  }
  return false;
}
