#pragma once
// "J/J0 Components": the modal dialog in which the user chooses how many magnetisation
// components a J/J0 window resolves (none, one, two or three) and gives each as an azimuth and
// a plunge in degrees, geographic or tilt-corrected. It computes nothing: it keeps its rows in
// step with the chosen count and refuses an azimuth beyond +-360 or a plunge beyond +-180 with
// a beep, the focus on the field.
//
// There is one for the whole run (shared()), on its own and never a child of a J/J0 window; it
// is only ever hidden, so the count, the six texts and the Geo/Tilt choices reappear at the
// next use from any specimen's window. A showing goes through Modal::run (ask()); afterwards
// `ok` says whether it ended with OK, and the caller reads the choice, the texts and the Geo
// buttons straight from the controls.

#include <QDialog>

#include <array>

class EditNumberField;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class JJ0CompWindow : public QDialog {
  Q_OBJECT

 public:
  explicit JJ0CompWindow(QWidget* parent = nullptr);
  ~JJ0CompWindow() override;

  // The run's one component dialog, made on the first request.
  static JJ0CompWindow* shared();

  // Shows the dialog modally on its own and answers `ok`. A showing that ends without OK (the
  // application quitting) answers false.
  bool ask();

  // ---- State ----
  bool ok = false;    // the last showing ended with OK
  bool geo1 = false;  // each row's remembered frame: true geographic (set as the dialog opens)
  bool geo2 = false;
  bool geo3 = false;

  // The count chosen: 0 to 3.
  int chosenCount() const;

  // ---- Handlers (the controls' signals call them) ----
  void Comp1GeoButton_Action();
  void Comp1TiltButton_Action();
  void Comp2GeoButton_Action();
  void Comp2TiltButton_Action();
  void Comp3GeoButton_Action();
  void Comp3TiltButton_Action();
  void NoCompButton_Action();
  void OneCompButton_Action();
  void TwoCompButton_Action();
  void ThreeCompButton_Action();
  // Checks the rows in use; the first field out of range gets a beep and the focus, and the
  // dialog stays. Otherwise hides it with ok true.
  void OKButton_Action();
  void CancelButton_Action();
  void Event_Open();

  // Escape and the close box answer as Cancel does.
  void reject() override;

  // ---- Controls ----
  QGroupBox* GroupBox1() const { return choiceGroup_; }
  QRadioButton* NoCompButton() const { return choice_[0]; }
  QRadioButton* OneCompButton() const { return choice_[1]; }
  QRadioButton* TwoCompButton() const { return choice_[2]; }
  QRadioButton* ThreeCompButton() const { return choice_[3]; }
  // Rows 1 to 3; nullptr for any other row. Azimuth1 takes every key, the others numbers only.
  QLineEdit* Azimuth(int row) const;
  QLineEdit* Plunge(int row) const;
  QGroupBox* GeoTiltGroup(int row) const;  // GroupBox2 to GroupBox4
  QRadioButton* GeoButton(int row) const;
  QRadioButton* TiltButton(int row) const;
  QLineEdit* Azimuth1() const { return azimuth_[0]; }
  EditNumberField* Plunge1() const;
  EditNumberField* Azimuth2() const;
  EditNumberField* Plunge2() const;
  EditNumberField* Azimuth3() const;
  EditNumberField* Plunge3() const;
  QRadioButton* Comp1GeoButton() const { return geo_[0]; }
  QRadioButton* Comp1TiltButton() const { return tilt_[0]; }
  QRadioButton* Comp2GeoButton() const { return geo_[1]; }
  QRadioButton* Comp2TiltButton() const { return tilt_[1]; }
  QRadioButton* Comp3GeoButton() const { return geo_[2]; }
  QRadioButton* Comp3TiltButton() const { return tilt_[2]; }
  QPushButton* OKButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  void buildControls();
  void fitCaptions();
  // Shows the rows 1 .. count (their fields enabled, their Geo/Tilt buttons shown from the
  // remembered frame) and disables and hides those beyond it; frames are only ever shown.
  void chooseCount(int count);
  bool& geoOf(int row);

  QGroupBox* choiceGroup_ = nullptr;
  std::array<QRadioButton*, 4> choice_{};
  std::array<QLabel*, 7> labels_{};
  std::array<QLineEdit*, 3> azimuth_{};
  std::array<QLineEdit*, 3> plunge_{};
  std::array<QGroupBox*, 3> frameGroup_{};
  std::array<QRadioButton*, 3> geo_{};
  std::array<QRadioButton*, 3> tilt_{};
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};
