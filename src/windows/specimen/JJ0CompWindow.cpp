/*
 * Builds the J/J0 Components dialog from fixed rectangles and widens the count captions that do
 * not fit the current font. Choosing a count radio button runs chooseCount, which enables the
 * first rows and restores each row's Geo/Tilt button from geo1 .. geo3. The Geo/Tilt handlers
 * write those flags back, so a row's frame survives being disabled and re-enabled. OK passes all
 * six texts and the number of open rows to JJ0Components::refusedField. If a field is refused, the
 * dialog stays open with that field focused; otherwise it hides with ok set. shared() keeps a
 * single instance through a QPointer.
 */
#include "windows/specimen/JJ0CompWindow.h"

#include "app/AppPorts.h"
#include "app/ModalRun.h"
#include "app/SystemFont.h"
#include "app/WindowRegistry.h"
#include "canvas/EditNumberField.h"
#include "stats/JJ0Components.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// The layout in window coordinates.
constexpr QRect kChoiceGroup{6, 9, 294, 123};
// The choice rectangles are in window coordinates and are turned into group coordinates by
// inGroup. Each array's index equals the count that the button chooses.
constexpr QRect kChoices[] = {
    {11, 9, 260, 26}, {11, 37, 250, 19}, {11, 63, 241, 36}, {11, 104, 196, 20}};
const char* const kChoiceCaptions[] = {"No components (default)",
                                       "Single component plus normal plane",
                                       "Two components plus normal direction", "Three components"};
const char* const kChoiceNames[] = {"NoCompButton", "OneCompButton", "TwoCompButton",
                                    "ThreeCompButton"};

struct LabelPlace {
  const char* name;
  const char* caption;
  QRect place;
};
const LabelPlace kLabels[] = {
    {"StaticText1", "Azimuth", {61, 135, 75, 20}}, {"StaticText2", "Plunge", {143, 135, 100, 20}},
    {"StaticText6", "Geo:", {209, 135, 34, 20}},   {"StaticText7", "Tilt", {254, 135, 37, 20}},
    {"StaticText3", "1:", {20, 167, 18, 20}},      {"StaticText4", "2:", {20, 199, 18, 20}},
    {"StaticText5", "3:", {20, 231, 18, 20}},
};

// Every rectangle is in window coordinates; the geo and tilt rectangles are converted into their
// group's coordinates when placed.
struct RowPlace {
  QRect azimuth, plunge, group, geo, tilt;
};
const RowPlace kRows[] = {
    {{56, 167, 59, 22},
     {135, 165, 59, 22},
     {200, 157, 97, 32},
     {211, 168, 32, 19},
     {248, 168, 32, 19}},
    {{56, 197, 59, 22},
     {135, 195, 59, 22},
     {200, 190, 97, 32},
     {211, 198, 32, 19},
     {248, 198, 32, 19}},
    {{56, 229, 59, 22},
     {135, 227, 59, 22},
     {200, 225, 97, 32},
     {211, 230, 32, 19},
     {248, 230, 32, 19}},
};

// A child of a group box placed by window coordinates.
QRect inGroup(const QRect& place, const QRect& group) {
  // Shifts a window rectangle by the group's top-left corner. The first choice at (11, 9), inside
  // the group at (6, 9), lands at (5, 0).
  return place.translated(-group.topLeft());
}

}  // namespace

JJ0CompWindow::JJ0CompWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("J/J0 Components");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setMinimumSize(64, 64);
  resize(300, 300);
  // Controls are built before fitCaptions measures them, and Event_Open then sets every row's
  // remembered frame to geographic.
  buildControls();
  fitCaptions();
  Event_Open();
  // Paired with the removal in the destructor.
  WindowRegistry::instance().add(this);
}

JJ0CompWindow::~JJ0CompWindow() {
  WindowRegistry::instance().remove(this);
}

JJ0CompWindow* JJ0CompWindow::shared() {
  static QPointer<JJ0CompWindow> dialog;
  // The QPointer becomes null if the dialog is destroyed, so the next request builds a fresh one.
  if (!dialog) dialog = new JJ0CompWindow;
  return dialog;
}

void JJ0CompWindow::buildControls() {
  // The font is set before any child exists, so the children inherit it and the size hints in
  // fitCaptions use it.
  setFont(systemFont12(FontUnit::Points));

  choiceGroup_ = new QGroupBox(this);
  choiceGroup_->setObjectName("GroupBox1");
  choiceGroup_->setGeometry(kChoiceGroup);
  for (int k = 0; k < 4; ++k) {
    auto* b = new QRadioButton(kChoiceCaptions[k], choiceGroup_);
    b->setObjectName(kChoiceNames[k]);
    b->setGeometry(inGroup(kChoices[k], kChoiceGroup));
    choice_[std::size_t(k)] = b;
  }
  // Checked before any handler is connected, so NoCompButton_Action does not run here; the rows
  // start disabled through the setEnabled calls below.
  choice_[0]->setChecked(true);

  for (std::size_t k = 0; k < std::size(kLabels); ++k) {
    auto* l = new QLabel(kLabels[k].caption, this);
    l->setObjectName(kLabels[k].name);
    l->setGeometry(kLabels[k].place);
    labels_[k] = l;
  }

  for (int r = 0; r < 3; ++r) {
    const RowPlace& p = kRows[r];
    const auto k = std::size_t(r);
    // Row 1's azimuth takes every key; the other five take numbers only.
    azimuth_[k] = r == 0 ? new QLineEdit(this) : new EditNumberField(this);
    plunge_[k] = new EditNumberField(this);
    azimuth_[k]->setObjectName(QString("Azimuth%1").arg(r + 1));
    plunge_[k]->setObjectName(QString("Plunge%1").arg(r + 1));
    azimuth_[k]->setGeometry(p.azimuth);
    plunge_[k]->setGeometry(p.plunge);
    azimuth_[k]->setEnabled(false);
    plunge_[k]->setEnabled(false);

    frameGroup_[k] = new QGroupBox(this);
    frameGroup_[k]->setObjectName(QString("GroupBox%1").arg(r + 2));
    frameGroup_[k]->setGeometry(p.group);
    geo_[k] = new QRadioButton(frameGroup_[k]);
    tilt_[k] = new QRadioButton(frameGroup_[k]);
    geo_[k]->setObjectName(QString("Comp%1GeoButton").arg(r + 1));
    tilt_[k]->setObjectName(QString("Comp%1TiltButton").arg(r + 1));
    geo_[k]->setGeometry(inGroup(p.geo, p.group));
    tilt_[k]->setGeometry(inGroup(p.tilt, p.group));
    // Also checked before connection, so the geo flags are untouched; every row starts with its
    // Geo/Tilt group hidden until a count shows it.
    geo_[k]->setChecked(true);
    geo_[k]->hide();
    tilt_[k]->hide();
    frameGroup_[k]->hide();
  }

  ok_ = new QPushButton("OK", this);
  cancel_ = new QPushButton("Cancel", this);
  ok_->setObjectName("OKButton");
  cancel_->setObjectName("CancelButton");
  ok_->setGeometry(39, 263, 69, 20);
  cancel_->setGeometry(153, 263, 69, 20);
  // With auto-default off on both buttons and OK made the default, Enter always means OK,
  // whichever button has focus.
  ok_->setAutoDefault(false);
  cancel_->setAutoDefault(false);
  ok_->setDefault(true);

  QWidget* order[] = {azimuth_[0], plunge_[0], azimuth_[1], plunge_[1],
                      azimuth_[2], plunge_[2], ok_,         cancel_};
  // Tab order runs row by row, azimuth before plunge, then OK and Cancel. The Geo/Tilt buttons are
  // left out of the chain.
  for (std::size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);

  // Each handler acts on the button that has become selected; the one losing it does nothing.
  auto onSelect = [this](QRadioButton* b, void (JJ0CompWindow::*handler)()) {
    connect(b, &QRadioButton::toggled, this, [this, handler](bool on) {
      // toggled fires on both the button gaining and the one losing selection; only the gain
      // reaches the handler.
      if (on) (this->*handler)();
    });
  };
  onSelect(geo_[0], &JJ0CompWindow::Comp1GeoButton_Action);
  onSelect(tilt_[0], &JJ0CompWindow::Comp1TiltButton_Action);
  onSelect(geo_[1], &JJ0CompWindow::Comp2GeoButton_Action);
  onSelect(tilt_[1], &JJ0CompWindow::Comp2TiltButton_Action);
  onSelect(geo_[2], &JJ0CompWindow::Comp3GeoButton_Action);
  onSelect(tilt_[2], &JJ0CompWindow::Comp3TiltButton_Action);
  onSelect(choice_[0], &JJ0CompWindow::NoCompButton_Action);
  onSelect(choice_[1], &JJ0CompWindow::OneCompButton_Action);
  onSelect(choice_[2], &JJ0CompWindow::TwoCompButton_Action);
  onSelect(choice_[3], &JJ0CompWindow::ThreeCompButton_Action);
  connect(ok_, &QPushButton::clicked, this, &JJ0CompWindow::OKButton_Action);
  connect(cancel_, &QPushButton::clicked, this, &JJ0CompWindow::CancelButton_Action);
}

void JJ0CompWindow::fitCaptions() {
  // The captions are whole on this desktop's font: a choice too narrow for its caption takes
  // the room it needs, and its frame and the dialog widen with it.
  int right = choiceGroup_->width();
  for (QRadioButton* b : choice_) {
    const int need = b->sizeHint().width();
    if (need > b->width()) b->resize(need, b->height());
    right = std::max(right, b->x() + b->width() + 4);
  }
  if (right > choiceGroup_->width()) {
    choiceGroup_->resize(right, choiceGroup_->height());
    resize(std::max(width(), choiceGroup_->x() + right), height());
  }
  for (QLabel* l : labels_) {
    const int need = l->sizeHint().width();
    if (need > l->width()) l->resize(need, l->height());
  }
}

void JJ0CompWindow::Event_Open() {
  geo1 = geo2 = geo3 = true;
}

bool JJ0CompWindow::ask() {
  // Cleared before showing, so a showing that no handler ends answers false.
  ok = false;
  Modal::run(*this);
  return ok;
}

int JJ0CompWindow::chosenCount() const {
  // Returns the highest checked count button; if only the first one is checked, or none is, the
  // answer is 0.
  for (int k = 3; k >= 1; --k)
    if (choice_[std::size_t(k)]->isChecked()) return k;
  return 0;
}

QLineEdit* JJ0CompWindow::Azimuth(int row) const {
  return row >= 1 && row <= 3 ? azimuth_[std::size_t(row - 1)] : nullptr;
}

QLineEdit* JJ0CompWindow::Plunge(int row) const {
  return row >= 1 && row <= 3 ? plunge_[std::size_t(row - 1)] : nullptr;
}

QGroupBox* JJ0CompWindow::GeoTiltGroup(int row) const {
  return row >= 1 && row <= 3 ? frameGroup_[std::size_t(row - 1)] : nullptr;
}

QRadioButton* JJ0CompWindow::GeoButton(int row) const {
  return row >= 1 && row <= 3 ? geo_[std::size_t(row - 1)] : nullptr;
}

QRadioButton* JJ0CompWindow::TiltButton(int row) const {
  return row >= 1 && row <= 3 ? tilt_[std::size_t(row - 1)] : nullptr;
}

EditNumberField* JJ0CompWindow::Plunge1() const {
  // Every plunge field and the azimuth fields of rows 2 and 3 are created as EditNumberField, so
  // these casts match the construction. Row 1's azimuth is a plain QLineEdit and has no such
  // accessor.
  return static_cast<EditNumberField*>(plunge_[0]);
}
EditNumberField* JJ0CompWindow::Azimuth2() const {
  return static_cast<EditNumberField*>(azimuth_[1]);
}
EditNumberField* JJ0CompWindow::Plunge2() const {
  return static_cast<EditNumberField*>(plunge_[1]);
}
EditNumberField* JJ0CompWindow::Azimuth3() const {
  return static_cast<EditNumberField*>(azimuth_[2]);
}
EditNumberField* JJ0CompWindow::Plunge3() const {
  return static_cast<EditNumberField*>(plunge_[2]);
}

bool& JJ0CompWindow::geoOf(int row) {
  // Any row other than 1 or 2 maps to geo3.
  return row == 1 ? geo1 : row == 2 ? geo2 : geo3;
}

// ---- The frame of each row ----

void JJ0CompWindow::Comp1GeoButton_Action() {
  // These run only when their button becomes checked, through the toggled filter in buildControls.
  geo1 = true;
}
void JJ0CompWindow::Comp1TiltButton_Action() {
  geo1 = false;
}
void JJ0CompWindow::Comp2GeoButton_Action() {
  geo2 = true;
}
void JJ0CompWindow::Comp2TiltButton_Action() {
  geo2 = false;
}
void JJ0CompWindow::Comp3GeoButton_Action() {
  geo3 = true;
}
void JJ0CompWindow::Comp3TiltButton_Action() {
  geo3 = false;
}

// ---- The count ----

void JJ0CompWindow::chooseCount(int count) {
  for (int row = 1; row <= 3; ++row) {
    const auto k = std::size_t(row - 1);
    const bool inUse = row <= count;
    azimuth_[k]->setEnabled(inUse);
    plunge_[k]->setEnabled(inUse);
    if (inUse) {
      // The remembered frame first: selecting it runs its handler, which keeps it.
      const bool geo = geoOf(row);
      (geo ? geo_[k] : tilt_[k])->setChecked(true);
      frameGroup_[k]->show();
    }
    // The texts stay as they are, also in the rows a smaller count disables.
    geo_[k]->setVisible(inUse);
    tilt_[k]->setVisible(inUse);
  }
}

void JJ0CompWindow::NoCompButton_Action() {
  chooseCount(0);
}
void JJ0CompWindow::OneCompButton_Action() {
  chooseCount(1);
}
void JJ0CompWindow::TwoCompButton_Action() {
  chooseCount(2);
}
void JJ0CompWindow::ThreeCompButton_Action() {
  chooseCount(3);
}

// ---- OK and Cancel ----

void JJ0CompWindow::OKButton_Action() {
  // The rows to check are those whose azimuth field is open, which the count decides.
  int rows = 0;
  for (int row = 1; row <= 3; ++row)
    if (azimuth_[std::size_t(row - 1)]->isEnabled()) rows = row;
  std::array<JJ0Components::FieldTexts, 3> texts;
  for (std::size_t k = 0; k < 3; ++k)
    texts[k] = {azimuth_[k]->text().toStdString(), plunge_[k]->text().toStdString()};
  const JJ0Components::Field refused = JJ0Components::refusedField(rows, texts);
  if (refused != JJ0Components::Field::None) {
    thePrompter().beep();
    const int index = static_cast<int>(refused) - 1;  // Azimuth1, Plunge1, Azimuth2, ...
    QLineEdit* field =
        index % 2 == 0 ? azimuth_[std::size_t(index / 2)] : plunge_[std::size_t(index / 2)];
    // Moving the focus to OK first means the refused field always gains the focus anew, even if it
    // already had it.
    ok_->setFocus();
    field->setFocus();
    return;
  }
  // The outcome is recorded in QDialog's result as well as in ok.
  setResult(Accepted);
  hide();
  ok = true;
}

void JJ0CompWindow::CancelButton_Action() {
  setResult(Rejected);
  hide();
  ok = false;
}

void JJ0CompWindow::reject() {
  // QDialog's own reject is not called, so Escape and the close box only hide the dialog, as
  // Cancel does.
  CancelButton_Action();
}
