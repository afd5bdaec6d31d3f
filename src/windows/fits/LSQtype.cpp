/*
 * Builds the "Fit type" dialog, which chooses a least-squares fit's kind (line, plane or circle)
 * and its origin options, and keeps those options consistent with the kind and the number of
 * steps. The opener calls setLimits for a new fit from selected steps, or setCurrentLimits to show
 * an existing fit's settings, then runs the dialog and reads doLSQ, typeChosen, inclOriginChosen
 * and fixOriginChosen. numSteps, set by those two calls, is what the Line and Plane buttons
 * measure against through needPoints. The Circle button forces both origin boxes on and locks
 * them, and the include-origin box enables or clears the force-through-origin box.
 */
#include "windows/fits/LSQtype.h"

#include "app/SystemFont.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <initializer_list>

namespace {

// Widens a control to its caption where this desktop's font needs more room; the right end
// it reaches.
int fitCaption(QWidget* control) {
  // Only widens, never narrows, so the laid-out geometry stays a minimum.
  control->resize(std::max(control->width(), control->sizeHint().width()), control->height());
  return control->x() + control->width();
}

}  // namespace

LSQtype::LSQtype(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Fit type");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);

  title_ = new QLabel("Least Squares Fit of type:", this);
  group_ = new QGroupBox("Fit Type:", this);
  line_ = new QRadioButton("Line", this);
  plane_ = new QRadioButton("Plane", this);
  circle_ = new QRadioButton("Circle", this);
  inclOrigin_ = new QCheckBox("Include origin", this);
  fixOrigin_ = new QCheckBox("Force through origin", this);
  cancel_ = new QPushButton("Cancel", this);
  ok_ = new QPushButton("OK", this);
  weighted_ = new QCheckBox("Weighted", this);
  title_->setObjectName("TitleText");
  group_->setObjectName("GroupBox1");
  line_->setObjectName("LineButton");
  plane_->setObjectName("PlaneButton");
  circle_->setObjectName("CircleButton");
  inclOrigin_->setObjectName("InclOriginBox");
  fixOrigin_->setObjectName("FixOriginBox");
  cancel_->setObjectName("CancelButton");
  ok_->setObjectName("OKButton");
  weighted_->setObjectName("WeightedCheckBox");
  for (QWidget* w :
       std::initializer_list<QWidget*>{title_, group_, line_, plane_, circle_, inclOrigin_,
                                       fixOrigin_, cancel_, ok_, weighted_})
    w->setFont(systemFont12(FontUnit::Points));

  title_->setAlignment(Qt::AlignCenter);
  title_->setGeometry(7, 8, 290, 16);
  group_->setGeometry(7, 25, 100, 107);
  line_->setGeometry(13, 44, 80, 20);
  plane_->setGeometry(13, 72, 80, 20);
  circle_->setGeometry(13, 100, 80, 20);
  inclOrigin_->setGeometry(121, 44, 176, 20);
  fixOrigin_->setGeometry(136, 72, 161, 20);
  weighted_->setGeometry(121, 104, 80, 20);
  cancel_->setGeometry(58, 145, 60, 20);
  ok_->setGeometry(198, 145, 60, 20);
  // The buttons lie over the group box, not in it: they are one group of their own.
  line_->raise();
  plane_->raise();
  circle_->raise();

  // Captions stay whole in this desktop's font: the dialog grows to hold the widest.
  int right = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{line_, plane_, circle_, inclOrigin_, fixOrigin_,
                                                    weighted_, cancel_, ok_})
    right = std::max(right, fitCaption(w));
  // The width is at least 304 pixels, or the widest right edge plus a 7-pixel margin; the height
  // stays 176.
  resize(std::max(304, right + 7), 176);

  // Initial states, before any handler is attached.
  line_->setChecked(true);
  fixOrigin_->setEnabled(false);
  for (QPushButton* b : {ok_, cancel_}) b->setAutoDefault(false);
  ok_->setDefault(true);
  setTabOrder(line_, plane_);
  setTabOrder(plane_, circle_);
  setTabOrder(circle_, inclOrigin_);
  setTabOrder(inclOrigin_, fixOrigin_);
  setTabOrder(fixOrigin_, cancel_);
  setTabOrder(cancel_, ok_);
  setTabOrder(ok_, weighted_);

  // A click, not a change of state: clicking the selected button runs its rule again.
  connect(line_, &QRadioButton::clicked, this, &LSQtype::LineButton_Action);
  connect(plane_, &QRadioButton::clicked, this, &LSQtype::PlaneButton_Action);
  connect(circle_, &QRadioButton::clicked, this, &LSQtype::CircleButton_Action);
  // Every change of the box, the dialog's own included.
  connect(inclOrigin_, &QCheckBox::toggled, this, &LSQtype::InclOriginBox_Action);
  connect(ok_, &QPushButton::clicked, this, &LSQtype::OKButton_Action);
  connect(cancel_, &QPushButton::clicked, this, &LSQtype::CancelButton_Action);
}

LSQtype::~LSQtype() = default;

void LSQtype::needPoints(long long minimum) {
  // With too few steps, the origin has to be included to make up the points, and the box is locked
  // on. For example, Plane with numSteps 2 is below 3, so the box is locked. Otherwise the box is
  // only re-enabled, and its check state is left as it was.
  if (numSteps < minimum) {
    inclOrigin_->setChecked(true);
    inclOrigin_->setEnabled(false);
  } else if (!inclOrigin_->isEnabled()) {
    inclOrigin_->setEnabled(true);
  }
}

void LSQtype::LineButton_Action() {
  needPoints(2);
}

void LSQtype::PlaneButton_Action() {
  needPoints(3);
}

void LSQtype::CircleButton_Action() {
  // Checking include-origin first fires its handler, which enables force-through-origin; the
  // following lines then check it and lock it.
  inclOrigin_->setChecked(true);
  inclOrigin_->setEnabled(false);
  fixOrigin_->setChecked(true);
  fixOrigin_->setEnabled(false);
}

void LSQtype::InclOriginBox_Action() {
  if (inclOrigin_->isChecked()) {
    fixOrigin_->setEnabled(true);
  } else {
    // Forcing through the origin needs the origin included, so this box is cleared and locked with
    // it.
    fixOrigin_->setChecked(false);
    fixOrigin_->setEnabled(false);
  }
}

void LSQtype::OKButton_Action() {
  // doLSQ is set before done, so the opener can read it after the run.
  doLSQ = true;
  done(Accepted);
}

void LSQtype::CancelButton_Action() {
  doLSQ = false;
  done(Rejected);
}

void LSQtype::reject() {
  CancelButton_Action();
}

void LSQtype::setLimits(long long count, const QString& name, bool originSelected) {
  // The origin does not count as a step. With count 4 and the origin selected, numSteps is 3, so
  // Plane leaves include-origin free; with count 3 and the origin selected, numSteps is 2, so
  // Plane locks it on.
  numSteps = originSelected ? count - 1 : count;
  // A single point allows only a line, and it is fitted with the origin included; the toggled
  // handler also enables force-through-origin.
  if (count == 1) {
    plane_->setEnabled(false);
    circle_->setEnabled(false);
    line_->setChecked(true);
    inclOrigin_->setChecked(true);
    fixOrigin_->setEnabled(true);
  } else {
    inclOrigin_->setChecked(originSelected);
  }
  // New fits of the list are always unweighted: the box would promise what is not done.
  weighted_->setChecked(false);
  weighted_->setEnabled(false);
  title_->setText("Fit selected " + QString::number(count) + " points of " + name);
}

void LSQtype::setCurrentLimits(const QString& type, const QString& name, bool inclOrigin,
                               bool fixOrigin, bool weighted) {
  // 10 clears both minimums in needPoints (2 and 3), so Line and Plane clicks never lock
  // include-origin for an existing fit.
  numSteps = 10;
  // The type is matched case-insensitively, and any other type leaves the buttons as they were.
  if (type.compare("L", Qt::CaseInsensitive) == 0) {
    line_->setChecked(true);
  } else if (type.compare("P", Qt::CaseInsensitive) == 0) {
    plane_->setChecked(true);
  } else if (type.compare("C", Qt::CaseInsensitive) == 0) {
    circle_->setChecked(true);
    inclOrigin_->setChecked(true);
    inclOrigin_->setEnabled(false);
    fixOrigin_->setChecked(true);
    fixOrigin_->setEnabled(false);
  }
  // The passed settings override the checks made above, whatever the type.
  inclOrigin_->setChecked(inclOrigin);
  fixOrigin_->setChecked(fixOrigin);
  weighted_->setChecked(weighted);
  title_->setText("Fit selected points of " + name);
}

QString LSQtype::typeChosen() const {
  // Circle is tested first; the result is empty when no button is checked.
  if (circle_->isChecked()) return "C";
  if (line_->isChecked()) return "L";
  if (plane_->isChecked()) return "P";
  return {};
}

bool LSQtype::inclOriginChosen() const {
  return inclOrigin_->isChecked();
}

bool LSQtype::fixOriginChosen() const {
  return fixOrigin_->isChecked();
}
