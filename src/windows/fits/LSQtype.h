#pragma once
// The fit-type dialog ("Fit type"): before a least-squares fit of a specimen's selected steps
// is computed it asks for a line, a plane or a great circle, whether the origin is one of the
// fitted points, whether the fit is forced through the origin and whether it is weighted. It
// keeps the choices consistent with the number of points the fit has:
//   1. Line needs two points, Plane three: with fewer, "Include origin" is checked and locked.
//      With enough, a locked "Include origin" is unlocked and keeps its value.
//   2. Circle always includes the origin and is forced through it: both boxes checked, locked.
//   3. "Force through origin" is offered only while "Include origin" is checked: unchecking
//      the one unchecks and locks the other.
// Rules 1 and 2 run on a click of their type button (also on the one already selected); rule
// 3 on every change of "Include origin", whoever makes it. Building the dialog runs none.
//
// Each use makes a new dialog, prepares it (setLimits for a new fit of the fit list,
// setCurrentLimits for a current-fit window), runs it through Modal::run and reads doLSQ and
// the choices afterwards. OK and Cancel hide it; Escape and the close box are Cancel.

#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class LSQtype : public QDialog {
  Q_OBJECT

 public:
  explicit LSQtype(QWidget* parent = nullptr);
  ~LSQtype() override;

  // The points the minimums of the rules count: the selected steps without the origin step
  // (a new fit), or 10 (a current fit, whose minimums never lock anything).
  long long numSteps = 0;
  // True once the dialog was left with OK.
  bool doLSQ = false;

  // A new fit of count selected steps (the origin step counted when selected) of the named
  // specimen. A single point allows a line only, with the origin included. The fit list
  // computes unweighted fits, so "Weighted" is unchecked and locked.
  void setLimits(long long count, const QString& name, bool originSelected);
  // The settings of a current fit: its type letter (any case; another letter leaves Line
  // selected) and its three options.
  void setCurrentLimits(const QString& type, const QString& name, bool inclOrigin, bool fixOrigin,
                        bool weighted = false);

  // "C", "L" or "P" as Circle, Line or Plane is selected (tested in that order); empty when
  // none is.
  QString typeChosen() const;
  bool inclOriginChosen() const;
  bool fixOriginChosen() const;

  QLabel* TitleText() const { return title_; }
  QRadioButton* LineButton() const { return line_; }
  QRadioButton* PlaneButton() const { return plane_; }
  QRadioButton* CircleButton() const { return circle_; }
  QGroupBox* GroupBox1() const { return group_; }
  QCheckBox* InclOriginBox() const { return inclOrigin_; }
  QCheckBox* FixOriginBox() const { return fixOrigin_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* OKButton() const { return ok_; }
  QCheckBox* WeightedCheckBox() const { return weighted_; }

  void LineButton_Action();
  void PlaneButton_Action();
  void CircleButton_Action();
  void InclOriginBox_Action();
  void OKButton_Action();
  void CancelButton_Action();

  void reject() override;

 private:
  // Rules 1 and 2: fewer points than the type needs lock "Include origin" checked.
  void needPoints(long long minimum);

  QLabel* title_;
  QGroupBox* group_;
  QRadioButton* line_;
  QRadioButton* plane_;
  QRadioButton* circle_;
  QCheckBox* inclOrigin_;
  QCheckBox* fixOrigin_;
  QCheckBox* weighted_;
  QPushButton* cancel_;
  QPushButton* ok_;
};
