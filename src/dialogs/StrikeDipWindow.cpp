/*
 * A modal editor for one specimen's bedding strike and dip and core-plate strike and dip, with the
 * revised steps shown as list rows and on an equal-area preview. OpenEditWindow makes one editor
 * per host, loads the specimen and runs it modally, then hands newsample to the host only when
 * Change was pressed. Every field change, frame choice and sample load ends in ReviseData, which
 * rebuilds newsample, the list and the preview. updatingText is raised around the dialog's own
 * field writes so that they neither revise nor beep. startingData and showTrueDirections pick the
 * frame revised from and the north reference.
 */
#include "dialogs/StrikeDipWindow.h"

#include "app/AppPorts.h"
#include "app/ModalRun.h"
#include "app/SystemFont.h"
#include "canvas/EQCanvas.h"
#include "canvas/EditNumberField.h"
#include "canvas/PlotPoint.h"
#include "core/LabFileEdits.h"
#include "core/OrientationRevision.h"
#include "core/Site.h"
#include "dialogs/OrientationEditorHost.h"
#include "dialogs/OrientationField.h"
#include "windows/Latin1Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace {

using Latin1Text::fromBytes;
using Latin1Text::toBytes;

using OrientationRevision::EntryField;

// The window's size where its texts allow it.
constexpr int kWidth = 579;
constexpr int kHeight = 464;
// The preview canvas and the pop-up above it.
constexpr int kPreviewWidth = 329;
constexpr int kPreviewHeight = 301;
constexpr int kPlotPopupWidth = 258;
// Steps the list shows before it needs scrolling.
constexpr int kListRows = 5;

// The check box caption names the reference now in use, and CheckBox1_Action compares against it
// to tell which way to switch.
const char* const kMagnetic = "Magnetic directions";
const char* const kTrueNorth = "True north directions";

// Refuses a field's new text that the revision could not use (an infinite number; a JRA
// specimen's plate dip that its file cannot hold). The dialog's own writes are not checked.
class EntryValidator : public QValidator {
 public:
  // The JRA flag is held by reference, so validators made in buildControls see the value setSample
  // writes later.
  EntryValidator(EntryField field, const bool& jraSpecimen, QObject* parent)
      : QValidator(parent), field_(field), jra_(jraSpecimen) {}
  // On Invalid, QLineEdit drops the keystroke and emits inputRejected, which the dialog turns into
  // a beep.
  State validate(QString& input, int&) const override {
    return OrientationRevision::entryRefused(field_, toBytes(input), jra_) ? Invalid : Acceptable;
  }

 private:
  EntryField field_;
  const bool& jra_;
};

// Plain text, so a specimen name is never read as markup.
QLabel* label(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setFont(systemFont12(FontUnit::Points));
  l->setTextFormat(Qt::PlainText);
  return l;
}

QPushButton* button(const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setFont(systemFont12(FontUnit::Points));
  // Return presses nothing: no button is the default, and none becomes it by focus.
  b->setAutoDefault(false);
  b->setDefault(false);
  b->setMinimumWidth(69);
  return b;
}

}  // namespace

StrikeDipWindow::StrikeDipWindow(QWidget* parent) : QDialog(parent) {
  setModal(true);
  setSizeGripEnabled(true);
  setWindowFlags(windowFlags() | Qt::WindowCloseButtonHint);
  buildControls();
  // Each dimension is widened on its own when the laid-out controls need more than the default
  // size.
  resize(std::max(kWidth, minimumSizeHint().width()),
         std::max(kHeight, minimumSizeHint().height()));
}

StrikeDipWindow::~StrikeDipWindow() = default;

void StrikeDipWindow::buildControls() {
  setFont(systemFont12(FontUnit::Points));

  // ---- The entry column ----
  auto* heading = label("Edit Sample Orientation", this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);

  samplename_ = label(QString(), this);
  samplename_->setObjectName("samplename");
  auto* nameRow = new QHBoxLayout;
  nameRow->addSpacing(15);
  nameRow->addWidget(label("Sample", this));
  nameRow->addWidget(samplename_, 1);

  startingMeas_ = new QComboBox(this);
  startingMeas_->setFont(systemFont12(FontUnit::Points));
  startingMeas_->addItems({"Core Measurements", "Geographic Meas.", "Tilt-Corrected Meas."});
  startingMeas_->setCurrentIndex(0);
  startingMeas_->setMinimumWidth(170);

  switch_ = new QCheckBox(kMagnetic, this);
  switch_->setFont(systemFont12(FontUnit::Points));
  switch_->setChecked(true);

  // Field index 1 to 4 maps to fields_[0] to fields_[3] and to EntryField(index). Each text change
  // reruns the revision unless updatingText is set, and a refused keystroke beeps.
  auto makeField = [this](int index) {
    EditNumberField* f = newOrientationField(this, QString("enterfield%1").arg(index),
                                             systemFont12(FontUnit::Points));
    f->setValidator(new EntryValidator(EntryField(index), jraSpecimen_, f));
    fields_[index - 1] = f;
    connect(f, &QLineEdit::textChanged, this, [this, index] { enterfield_TextChange(index); });
    connect(f, &QLineEdit::inputRejected, this, [this] { refuseEntry(); });
    return f;
  };

  auto* bedding = new QGroupBox("Bedding", this);
  bedding->setFont(systemFont12(FontUnit::Points));
  auto* bedGrid = new QGridLayout(bedding);
  oldStrike_ = label(QString(), bedding);
  oldDip_ = label(QString(), bedding);
  bedGrid->addWidget(label("Old Strike:", bedding), 0, 0);
  bedGrid->addWidget(oldStrike_, 0, 1);
  bedGrid->addWidget(label("Old dip:", bedding), 1, 0);
  bedGrid->addWidget(oldDip_, 1, 1);
  bedGrid->addWidget(label("New strike:", bedding), 2, 0);
  bedGrid->addWidget(makeField(1), 2, 1);
  bedGrid->addWidget(label("New dip:", bedding), 3, 0);
  bedGrid->addWidget(makeField(2), 3, 1);
  bedGrid->setColumnStretch(1, 1);

  auto* core = new QGroupBox("Core Orientation", this);
  core->setFont(systemFont12(FontUnit::Points));
  auto* coreGrid = new QGridLayout(core);
  oldAzimuth_ = label(QString(), core);
  oldHade_ = label(QString(), core);
  coreGrid->addWidget(label("Old Core Plate Strike:", core), 0, 0);
  coreGrid->addWidget(oldAzimuth_, 0, 1);
  coreGrid->addWidget(label("Old Core Plate Dip:", core), 1, 0);
  coreGrid->addWidget(oldHade_, 1, 1);
  coreGrid->addWidget(label("New core pl strike:", core), 2, 0);
  coreGrid->addWidget(makeField(3), 2, 1);
  coreGrid->addWidget(label("New core plate dip:", core), 3, 0);
  coreGrid->addWidget(makeField(4), 3, 1);
  coreGrid->setColumnStretch(1, 1);

  for (QLabel* old : {oldStrike_, oldDip_, oldAzimuth_, oldHade_})
    old->setTextInteractionFlags(Qt::TextSelectableByMouse);
  oldStrike_->setObjectName("OldStrike");
  oldDip_->setObjectName("OldDip");
  oldAzimuth_->setObjectName("OldAzimuth");
  oldHade_->setObjectName("OldHade");

  change_ = button("Change", this);
  cancel_ = button("Cancel", this);
  // Change stays disabled until the first ReviseData, which setSample runs, so a loaded specimen
  // can always be adopted.
  change_->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addSpacing(20);
  buttons->addWidget(change_);
  buttons->addSpacing(29);
  buttons->addWidget(cancel_);
  buttons->addStretch(1);

  auto* entries = new QVBoxLayout;
  entries->addWidget(heading);
  entries->addLayout(nameRow);
  entries->addWidget(label("Recalculate from:", this));
  entries->addWidget(startingMeas_, 0, Qt::AlignLeft);
  entries->addWidget(switch_);
  entries->addWidget(bedding);
  entries->addWidget(core);
  entries->addStretch(1);
  entries->addLayout(buttons);

  auto* separator = new QFrame(this);
  separator->setFrameShape(QFrame::VLine);
  separator->setFrameShadow(QFrame::Sunken);

  // ---- The results column ----
  plotCoord_ = new QComboBox(this);
  plotCoord_->setFont(systemFont12(FontUnit::Points));
  plotCoord_->addItems({"Revised tilt-corrected directions", "Revised geographic directions",
                        "Revised core directions"});
  plotCoord_->setCurrentIndex(0);
  plotCoord_->setMinimumWidth(kPlotPopupWidth);

  preview_ = new EQCanvas(this);
  preview_->setObjectName("RevisedEQ");
  preview_->setFixedSize(kPreviewWidth, kPreviewHeight);
  // Hidden until its first load, keeping its room so that nothing moves when it shows.
  QSizePolicy keep = preview_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  preview_->setSizePolicy(keep);
  // The handler is installed before Event_Open, so that opening the canvas reaches RevisedEQ_Open
  // and the preview starts hidden; LoadEQ shows it.
  preview_->on.Open = [this] { RevisedEQ_Open(); };
  preview_->Event_Open();
  // The preview answers no click; its own picture drag stays.

  list_ = new QListWidget(this);
  list_->setObjectName("NewDemagList");
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(9);
  list_->setFont(fixed);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list_->setUniformItemSizes(true);
  {
    // Wide enough for a whole row, as many rows high as the laid-out list shows.
    const QFontMetrics fm(fixed);
    // A row is sized as 60 fixed-width characters. The frame term is both frame edges plus an
    // 8-pixel margin. With a 7-pixel advance and a 1-pixel frame, 420 + 10 + scroll bar exceeds
    // the 343-pixel floor.
    const int rowWidth = fm.horizontalAdvance(QString(60, QLatin1Char('0')));
    const int frame = 2 * list_->frameWidth() + 8;
    list_->setMinimumWidth(
        std::max(343, rowWidth + frame + list_->verticalScrollBar()->sizeHint().width()));
    // With a 14-pixel line spacing and a 1-pixel frame: 5 × 14 + 10 = 80, above the 73-pixel
    // floor.
    list_->setMinimumHeight(std::max(73, kListRows * fm.lineSpacing() + frame));
  }

  auto* results = new QVBoxLayout;
  results->addWidget(plotCoord_, 0, Qt::AlignLeft);
  results->addWidget(preview_, 0, Qt::AlignLeft);
  results->addWidget(label("Revised Data Sample List", this));
  results->addWidget(list_, 1);

  auto* columns = new QHBoxLayout(this);
  columns->addLayout(entries, 0);
  columns->addWidget(separator);
  columns->addLayout(results, 1);

  // activated fires only on a user's choice, so the index restored in StartingMeasPopup_Change
  // does not re-enter it.
  connect(startingMeas_, &QComboBox::activated, this, [this] { StartingMeasPopup_Change(); });
  connect(plotCoord_, &QComboBox::activated, this, [this] { PlotCoordPopup_Change(); });
  // On clicked, not on toggled: setting the box checked again is no click.
  connect(switch_, &QCheckBox::clicked, this, [this] { CheckBox1_Action(); });
  connect(change_, &QPushButton::clicked, this, [this] { SaveButton_Action(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CancelButton_Action(); });

  // Tab runs down the entry column and then into the results column, ending at the list.
  setTabOrder(startingMeas_, switch_);
  QWidget* previous = switch_;
  for (QWidget* next : {static_cast<QWidget*>(fields_[0]), static_cast<QWidget*>(fields_[1]),
                        static_cast<QWidget*>(fields_[2]), static_cast<QWidget*>(fields_[3]),
                        static_cast<QWidget*>(change_), static_cast<QWidget*>(cancel_),
                        static_cast<QWidget*>(plotCoord_), static_cast<QWidget*>(list_)}) {
    setTabOrder(previous, next);
    previous = next;
  }
}

// Outside 1 to 4 the answer is null; writeField uses the result unchecked, so it takes only those
// indices.
EditNumberField* StrikeDipWindow::enterfield(int index) const {
  if (index < 1 || index > 4) return nullptr;
  return fields_[index - 1];
}

// Only one editor per host: an existing one is brought forward and the call returns at once.
StrikeDipWindow::EditOutcome StrikeDipWindow::OpenEditWindow(OrientationEditorHost& host) {
  if (host.EditWind) {
    host.EditWind->show();
    host.EditWind->raise();
    host.EditWind->activateWindow();
    return EditOutcome::BroughtForward;
  }
  QWidget* anchor = host.editorAnchor();
  // The editor is parented to the anchor and recorded in the host before it runs, so a second call
  // during the run finds it.
  auto* editor = new StrikeDipWindow(anchor);
  host.EditWind = editor;
  editor->setSample(host.editedSample(), &host);
  editor->centreOn_ = anchor;

  // If the dialog is destroyed during the run, the guarded pointer reads null and nothing is
  // adopted or deleted.
  QPointer<StrikeDipWindow> running = editor;
  Modal::run(*editor);
  const bool adopted = running && running->ok;
  // newsample is moved out before the dialog is deleted, and only when Change set ok.
  if (adopted) host.adoptRevisedSample(std::move(running->newsample));
  if (running) {
    running->close();
    delete running.data();
  }
  // Cleared after every run, so the next call makes a fresh editor.
  host.EditWind = nullptr;
  return adopted ? EditOutcome::Changed : EditOutcome::Left;
}

void StrikeDipWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centring happens on the first show only, since centreOn_ is cleared afterwards.
  if (!centreOn_) return;
  // Centred on the list window, whatever the desktop would choose, at the size the dialog
  // shows with.
  QRect frame = frameGeometry();
  frame.moveCenter(centreOn_->frameGeometry().center());
  move(frame.topLeft());
  centreOn_ = nullptr;
}

void StrikeDipWindow::setSample(const Sample& specimen, OrientationEditorHost* listWindow) {
  samplename_->setText(fromBytes(specimen.fullname));
  mySample_.copy(specimen);
  hasSample_ = true;
  host_ = listWindow;
  // A null host counts as non-JRA, so the plate-dip check of the validators is then off.
  jraSpecimen_ = listWindow && listWindow->editedSiteType() == Site::kJRA;
  setWindowTitle("Editing " + fromBytes(specimen.fullname));

  updateText();
  const OrientationRevision::Orientation stored =
      OrientationRevision::orientationTexts(mySample_, showTrueDirections);
  // The four writes are fenced by updatingText, so textChanged does not revise on each of them;
  // one ReviseData follows.
  updatingText = true;
  writeField(1, stored.bedStrike);
  writeField(2, stored.bedDip);
  writeField(3, stored.plateStrike);
  writeField(4, stored.plateDip);
  updatingText = false;
  ReviseData();
}

void StrikeDipWindow::writeField(int index, const std::string& text) {
  enterfield(index)->setText(fromBytes(text));
}

void StrikeDipWindow::ReviseData() {
  if (!hasSample_) {
    thePrompter().message("Error: no sample selected");
    return;
  }
  // The fields' current texts are used as they stand, including ones left empty.
  OrientationRevision::Orientation entries{toBytes(fields_[0]->text()), toBytes(fields_[1]->text()),
                                           toBytes(fields_[2]->text()),
                                           toBytes(fields_[3]->text())};
  // startingData is clamped into the three frames; a stray 5 becomes 2 (tilt-corrected), a
  // negative value 0 (core).
  newsample = OrientationRevision::ReviseData(
      mySample_, entries,
      OrientationRevision::StartingFrame(std::clamp<std::int64_t>(startingData, 0, 2)),
      showTrueDirections);

  // Cleared first, so the list holds only the latest revision's rows.
  list_->clear();
  for (const std::string& row : OrientationRevision::revisedRows(newsample))
    list_->addItem(fromBytes(row));

  LoadEQ(newsample, host_);
  change_->setEnabled(true);
  emit revised();
}

void StrikeDipWindow::updateText() {
  if (hasSample_) {
    const OrientationRevision::Orientation t =
        OrientationRevision::orientationTexts(mySample_, showTrueDirections);
    oldDip_->setText(fromBytes(t.bedDip));
    oldStrike_->setText(fromBytes(t.bedStrike));
    oldAzimuth_->setText(fromBytes(t.plateStrike));
    oldHade_->setText(fromBytes(t.plateDip));
  }
  // Also lowers updatingText, which CheckBox1_Action relies on after its own writes.
  updatingText = false;
}

// The index is ignored: any field change revises from all four texts.
void StrikeDipWindow::enterfield_TextChange(int) {
  if (updatingText) return;
  ReviseData();
}

void StrikeDipWindow::refuseEntry() {
  // The dialog's own writes never beep.
  if (!updatingText) thePrompter().beep();
}

void StrikeDipWindow::StartingMeasPopup_Change() {
  const int chosen = startingMeas_->currentIndex();
  // Core measurements are always allowed. Geographic (1) and tilt-corrected (2) are checked
  // against the site type, and only when a host exists. A non-empty refusal text means refused.
  if (chosen != 0 && host_) {
    const std::string refused = LabFileEdits::refusal(
        host_->editedSiteType(), chosen == 1 ? LabFileEdits::Edit::RecalculateFromGeographic
                                             : LabFileEdits::Edit::RecalculateFromTiltCorrected);
    if (!refused.empty()) {
      // The choice goes back to the frame the revision keeps; nothing is revised.
      startingMeas_->setCurrentIndex(static_cast<int>(startingData));
      thePrompter().message(refused);
      return;
    }
  }
  startingData = chosen;
  ReviseData();
}

void StrikeDipWindow::CheckBox1_Action() {
  // Nothing happens before a specimen is loaded; the box keeps its caption.
  if (!hasSample_) return;
  updatingText = true;
  // A "Magnetic" caption means the entries are now magnetic and are to be switched to true north,
  // and the other way round.
  const bool toTrueNorth = switch_->text().compare(kMagnetic, Qt::CaseInsensitive) == 0;
  const OrientationRevision::Orientation entries{
      toBytes(fields_[0]->text()), toBytes(fields_[1]->text()), toBytes(fields_[2]->text()),
      toBytes(fields_[3]->text())};
  const OrientationRevision::Orientation switched =
      OrientationRevision::switchReference(entries, mySample_, toTrueNorth);
  // The box is forced checked again because the click toggled it; only its caption shows the
  // state.
  switch_->setText(toTrueNorth ? kTrueNorth : kMagnetic);
  switch_->setChecked(true);
  // Only the two strikes, bedding and plate, change with the reference; the dips are left as
  // typed.
  writeField(1, switched.bedStrike);
  writeField(3, switched.plateStrike);
  showTrueDirections = toTrueNorth;
  updateText();
}

void StrikeDipWindow::SaveButton_Action() {
  // OpenEditWindow reads ok after the modal run to decide whether the host adopts newsample.
  ok = true;
  hide();
}

void StrikeDipWindow::CancelButton_Action() {
  ok = false;
  hide();
}

// Only the preview is redrawn, in the chosen frame; newsample itself is not revised.
void StrikeDipWindow::PlotCoordPopup_Change() {
  // Before the first revision there is nothing to plot.
  if (!hasSample_) return;
  LoadEQ(newsample, host_);
}

void StrikeDipWindow::RevisedEQ_Open() {
  preview_->hide();
}

void StrikeDipWindow::LoadEQ(const Sample& specimen, OrientationEditorHost*) {
  // n is the last plotted step index, from whichever is shorter, numSteps or measure, and never
  // below 0. With numSteps 10 and 8 measures, n is 7 and steps 1 to 7 are plotted; index 0 is
  // unused.
  const std::int64_t n = std::max<std::int64_t>(
      0, std::min<std::int64_t>(specimen.numSteps - 1,
                                static_cast<std::int64_t>(specimen.measure.size()) - 1));
  const std::int64_t m = numpoints;

  // Keep the point controls, making or closing only the difference in count.
  for (std::int64_t i = n + 1; i <= m; ++i) delete pointControls[static_cast<size_t>(i)].data();
  pointControls.resize(static_cast<size_t>(n + 1));
  for (std::int64_t j = m + 1; j <= n; ++j) {
    // A point control that takes no room: the canvas draws the points itself.
    auto* point = new PlotPoint(this);
    point->resize(0, 0);
    point->Event_Open();
    pointControls[static_cast<size_t>(j)] = point;
  }
  numpoints = n;

  EQCanvas& eq = *preview_;
  eq.sizePointArrays(static_cast<size_t>(n));

  // Fixed colours, whatever the preferences.
  eq.ColorUHVis = QColor(255, 255, 150);
  eq.ColorUHSelect = QColor(255, 255, 0);
  eq.ColorLHVis = QColor(200, 200, 255);
  eq.ColorLHSelect = QColor(0, 0, 255);
  eq.ColorBack = QColor(255, 255, 255);
  eq.ColorTick = QColor(0, 0, 0);
  eq.ColorCirc = QColor(255, 255, 255);
  eq.ColorUHLine = QColor(255, 255, 150);
  eq.ColorLHLine = QColor(200, 200, 255);
  // Symbols large enough for their fill colours to show.
  eq.StandardSymbolSize = 7;

  const QColor highlight = palette().color(QPalette::Highlight);
  // loadstrat reads numpoints and newsample, not the specimen passed in, so numpoints must already
  // hold n.
  loadstrat();
  for (std::int64_t k = 1; k <= n; ++k) {
    const demagStep* T = specimen.measure[static_cast<size_t>(k)].get();
    // A missing step is plotted hidden.
    const std::int64_t on = T ? T->On : 0;
    eq.pt_vis[static_cast<size_t>(k)] = on;
    eq.PlotType[static_cast<size_t>(k)] = 0;
    PlotPoint* point = pointControls[static_cast<size_t>(k)];
    if (!point) continue;
    point->SumText = T ? fromBytes(T->id) : QString();
    point->setVisible(on != 0);
    point->SelectState = on;
    point->SetColors(highlight, eq.ColorLHSelect, eq.ColorLHVis);
  }
  eq.show();
  eq.update();
}

void StrikeDipWindow::loadstrat() {
  // Index 2 plots core directions, 1 geographic and any other tilt-corrected ones, matching the
  // order of plotCoord_'s items.
  const int coordinates = plotCoord_->currentIndex();
  EQCanvas& eq = *preview_;
  for (std::int64_t k = 1; k <= numpoints; ++k) {
    const size_t i = static_cast<size_t>(k);
    const demagStep* T = i < newsample.measure.size() ? newsample.measure[i].get() : nullptr;
    // A missing step plots at declination 0 and inclination 0.
    double D = 0, I = 0;
    if (T) {
      if (coordinates == 2) {
        D = T->coreDec;
        I = T->coreInc;
      } else if (coordinates == 1) {
        D = T->geoDec;
        I = T->geoInc;
      } else {
        D = T->strDec;
        I = T->strInc;
      }
    }
    eq.xd_Data[i] = EQCanvas::decinc2EQx(D, I);
    eq.yd_Data[i] = -EQCanvas::decinc2EQY(D, I);
    // Positive inclination marks the lower hemisphere; zero counts as upper.
    eq.lowerHemData[i] = I > 0;
  }
}
