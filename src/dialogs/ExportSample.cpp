/*
 * Builds and runs the shared export-setup dialog: 22 field check boxes placed from a table of
 * window coordinates into three group boxes, a delimiter pop-up, and Cancel and Export buttons.
 * The constructor builds the controls, sizes the window, places the stretching parts against the
 * 498 x 348 layout and then widens captions that this font needs. placeResizable runs again on
 * every resize. Ticking a box appends its key to fieldColl and unticking removes it. ask reparents
 * the dialog to the asking window for one modal showing and reports whether Export chose a file.
 */
#include "dialogs/ExportSample.h"

#include "app/ModalRun.h"
#include "app/QtPaths.h"
#include "app/SystemFont.h"
#include "app/WindowRegistry.h"
#include "canvas/FieldCheckBox.h"
#include "core/ExportFields.h"
#include "core/TextCompare.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kWidth = 498;
constexpr int kHeight = 348;

// The values index groups[] and groupPlaces[] in buildControls, so their order must stay locality,
// specimen, step as those arrays list them.
enum GroupId { Locality, Specimen, Step };

// One field box: its caption, key, group and place in window coordinates.
struct BoxPlace {
  const char* caption;
  const char* key;
  GroupId group;
  int left;
  int top;
  int width;
  const char* tooltip;
};

// A row's position here is the box's index: fieldBox(i), the object name "fieldBox<i>" and the tab
// order within a group all follow it. The key becomes a fieldColl entry, and a null tooltip means
// none.
constexpr BoxPlace kBoxes[ExportSample::kFieldBoxes] = {
    {"Bedding Dip", "bedDip", Specimen, 20, 166, 120, nullptr},
    {"Bedding Strike", "bedStr", Specimen, 20, 140, 120, nullptr},
    {"Comment", "comment", Specimen, 320, 166, 80, nullptr},
    {"Number of Steps", "numSteps", Specimen, 159, 114, 129,
     "Number of demagnetization steps for this sample"},
    {"Core Plate Dip", "plateDip", Specimen, 159, 140, 128,
     "The dip of the plane normal to the core axis"},
    {"Core Plate Strike", "plateStr", Specimen, 159, 166, 120,
     "The strike of the plane normal to the core"},
    {"Strat Level", "stratLevel", Specimen, 320, 114, 80, nullptr},
    {"Volume (or mass)", "volume", Specimen, 320, 140, 126, nullptr},
    {"Core M Declination", "coreDec", Step, 159, 275, 139,
     "Declination relative to core coordinates"},
    {"Core M Inclination", "coreInc", Step, 320, 275, 139, nullptr},
    {"Geogr. Declination", "geoDec", Step, 159, 224, 132, nullptr},
    {"Geogr. Inclination", "geoInc", Step, 320, 224, 132, nullptr},
    {"Strat. Declination", "strDec", Step, 159, 249, 132, nullptr},
    {"Strat. Inclination", "strInc", Step, 320, 249, 132, nullptr},
    {"Moment", "moment", Step, 20, 275, 80, nullptr},
    {"Demag Type", "DemagType", Step, 20, 224, 127, nullptr},
    {"Demag Level", "DemagLevel", Step, 20, 249, 120, nullptr},
    {"Latitude", "latitude", Locality, 159, 35, 80, nullptr},
    {"Longitude", "longitude", Locality, 159, 60, 80, nullptr},
    {"Mag. Declination", "magdec", Locality, 320, 35, 120, nullptr},
    {"Sample Name", "fullname", Specimen, 20, 114, 120, nullptr},
    {"Locality name", "LocalityName", Locality, 20, 35, 125, nullptr},
};

constexpr int kBoxHeight = 20;
constexpr int kColumnGap = 4;  // kept between a widened caption and the box to its right

// Group boxes in window coordinates; they stretch with the window's width (the step group
// with its height too).
constexpr QRect kLocalityGroup{13, 18, 462, 72};
constexpr QRect kSpecimenGroup{13, 95, 462, 98};
constexpr QRect kStepGroup{13, 199, 462, 101};
// The top of the delimiter and button row at the laid-out height; placeResizable adds the height
// change to it.
constexpr int kBottomRow = 310;

}  // namespace

ExportSample::ExportSample(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Export Sample");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  buildControls();
  // Resized before placing so the groups start at their laid-out sizes; fitCaptions runs last
  // because its limit reads each group's current width.
  resize(kWidth, kHeight);
  placeResizable();
  fitCaptions();
  WindowRegistry::instance().add(this);
}

ExportSample::~ExportSample() {
  WindowRegistry::instance().remove(this);
}

// The QPointer turns null if the dialog is deleted, so the next call makes a fresh one without a
// parent.
ExportSample* ExportSample::shared() {
  static QPointer<ExportSample> dialog;
  if (!dialog) dialog = new ExportSample;
  return dialog;
}

void ExportSample::buildControls() {
  // Set on the dialog so every child that sets no font of its own takes this pixel-sized one.
  setFont(systemFont12(FontUnit::Pixels));

  title_ = new QLabel("Select Fields for Export:", this);
  title_->setObjectName("StaticText1");
  title_->setAlignment(Qt::AlignCenter);
  title_->setGeometry(159, 1, 177, 20);

  localityGroup_ = new QGroupBox("Locality Fields", this);
  sampleGroup_ = new QGroupBox("Sample Fields", this);
  stepGroup_ = new QGroupBox("Demag Step Fields", this);
  localityGroup_->setObjectName("GroupBox3");
  sampleGroup_->setObjectName("GroupBox1");
  stepGroup_->setObjectName("GroupBox2");
  QGroupBox* groups[] = {localityGroup_, sampleGroup_, stepGroup_};
  const QRect groupPlaces[] = {kLocalityGroup, kSpecimenGroup, kStepGroup};

  for (int i = 0; i < kFieldBoxes; ++i) {
    const BoxPlace& place = kBoxes[i];
    QGroupBox* group = groups[place.group];
    auto* box = new FieldCheckBox(place.caption, group);
    box->setObjectName(QString("fieldBox%1").arg(i));
    box->fieldName = place.key;
    if (place.tooltip) box->setToolTip(place.tooltip);
    // The layout gives window coordinates; the box lives in its group.
    const QPoint origin = groupPlaces[place.group].topLeft();
    // For example "Latitude" at window (159, 35) in the locality group at (13, 18) lands at (146,
    // 17) inside the group.
    box->setGeometry(place.left - origin.x(), place.top - origin.y(), place.width, kBoxHeight);
    // clicked comes from user activation and not from setChecked, so setting a box from code
    // leaves fieldColl as it is.
    connect(box, &QCheckBox::clicked, this, [this, box] { fieldBox_Action(box); });
    boxes_[static_cast<std::size_t>(i)] = box;
  }

  delimiterLabel_ = new QLabel("Delimiter:", this);
  delimiterLabel_->setObjectName("StaticText2");
  popup_ = new QComboBox(this);
  popup_->setObjectName("PopupMenu1");
  // The row index is what delimiterOf receives, so this order must match it; Tab, index 0, is the
  // default.
  popup_->addItems({"Tab", "Space", "Comma"});
  popup_->setCurrentIndex(0);
  popup_->setToolTip("Choose the character to be between the fields");
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("CancelButton");
  export_ = new QPushButton("Export...", this);
  export_->setObjectName("ExportButton");
  for (QPushButton* b : {cancel_, export_}) b->setAutoDefault(false);
  export_->setDefault(true);

  // Export, Cancel, the delimiter, then the boxes group by group, each in index order.
  QWidget* previous = export_;
  auto chain = [&previous](QWidget* next) {
    setTabOrder(previous, next);
    previous = next;
  };
  chain(cancel_);
  chain(popup_);
  // The sample group comes first, then the step group, then the locality group.
  for (GroupId group : {Specimen, Step, Locality})
    for (int i = 0; i < kFieldBoxes; ++i)
      if (kBoxes[i].group == group) chain(boxes_[static_cast<std::size_t>(i)]);

  connect(export_, &QPushButton::clicked, this, &ExportSample::ExportButton_Action);
  connect(cancel_, &QPushButton::clicked, this, &ExportSample::CancelButton_Action);
}

void ExportSample::fitCaptions() {
  // A caption wider than its box on this font gets the room up to the next box of its row
  // (or the laid-out group's inner edge), so that it is shown whole.
  for (FieldCheckBox* box : boxes_) {
    const int needed = box->sizeHint().width();
    if (needed <= box->width()) continue;
    QWidget* group = box->parentWidget();
    // Without a box to the right, the caption may reach the group's inner edge less the gap.
    int limit = group->width() - kColumnGap;
    for (FieldCheckBox* other : boxes_)
      if (other != box && other->parentWidget() == group && other->y() == box->y() &&
          other->x() > box->x())
        limit = std::min(limit, other->x() - kColumnGap);
    // Example: "Locality name" sits at x 7 with width 125, and "Latitude" is at x 146 in the same
    // row, so the limit is 142. A caption needing 160 gets min(160, 135) = 135. The outer max
    // never lets a box shrink.
    box->resize(std::max(box->width(), std::min(needed, limit - box->x())), box->height());
  }
}

void ExportSample::placeResizable() {
  // Both are measured from the laid-out size and are negative when the window is smaller, so the
  // groups shrink with it.
  const int dw = width() - kWidth;
  const int dh = height() - kHeight;
  localityGroup_->setGeometry(kLocalityGroup.adjusted(0, 0, dw, 0));
  sampleGroup_->setGeometry(kSpecimenGroup.adjusted(0, 0, dw, 0));
  stepGroup_->setGeometry(kStepGroup.adjusted(0, 0, dw, dh));
  delimiterLabel_->setGeometry(13, kBottomRow + dh, 70, 20);
  popup_->setGeometry(95, kBottomRow + dh, 80, 20);
  // The buttons keep their distance to the right and bottom edges; the delimiter label and pop-up
  // stay at the left.
  cancel_->setGeometry(250 + dw, kBottomRow + dh, 69, 20);
  export_->setGeometry(368 + dw, kBottomRow + dh, 75, 20);
}

void ExportSample::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  placeResizable();
}

FieldCheckBox* ExportSample::fieldBox(int index) const {
  if (index < 0 || index >= kFieldBoxes) return nullptr;
  return boxes_[static_cast<std::size_t>(index)];
}

bool ExportSample::ask(QWidget* over, const std::filesystem::path& folder) {
  // Shown as a sheet of the exporting window: owned by it for the showing only, since the
  // dialog outlives every window that exports. A showing that ends without an answer of
  // its own (the application quitting) gives no file either.
  outputFile.clear();
  saveFolder_ = folder;
  const Qt::WindowFlags flags = windowFlags();
  // setParent resets the window flags unless they are passed, so the saved flags keep the dialog a
  // top-level dialog window both here and when detached afterwards.
  if (over) setParent(over, flags);
  Modal::run(*this);
  if (over) setParent(nullptr, flags);
  return !outputFile.empty();
}

std::string ExportSample::delimiter() const {
  return ExportFields::delimiterOf(popup_->currentIndex());
}

void ExportSample::fieldBox_Action(FieldCheckBox* box) {
  const std::string key = box->fieldName.toStdString();
  if (box->isChecked()) {
    // A tick appends at the end, which keeps fieldColl in the order the boxes were ticked.
    fieldColl.push_back(key);
    return;
  }
  // An untick removes only the first entry that Utilities::sameText matches with the key.
  const auto found = std::find_if(fieldColl.begin(), fieldColl.end(), [&](const std::string& k) {
    return Utilities::sameText(k, key);
  });
  if (found != fieldColl.end()) fieldColl.erase(found);
}

void ExportSample::ExportButton_Action() {
  // The save dialog is parented to this one, so it runs modally over it.
  QFileDialog save(this);
  save.setAcceptMode(QFileDialog::AcceptSave);
  save.setFileMode(QFileDialog::AnyFile);
  if (!saveFolder_.empty()) save.setDirectory(toQString(saveFolder_));
  // Offered as the default file name in the save dialog.
  save.selectFile("Export File");
  outputFile.clear();
  // Cancelling the save dialog, or accepting it with no file selected, leaves outputFile empty.
  if (Modal::run(save) == QDialog::Accepted && !save.selectedFiles().isEmpty())
    outputFile = toPath(save.selectedFiles().first());
  if (outputFile.empty()) return;  // the user may choose again or cancel
  // The result is set before hiding, because hiding is what ends the modal showing in Modal::run.
  setResult(Accepted);
  hide();
}

void ExportSample::CancelButton_Action() {
  outputFile.clear();
  setResult(Rejected);
  hide();
}

void ExportSample::reject() {
  CancelButton_Action();
}
