#pragma once
// The orientation editor: a modal dialog in which the user gives one specimen a new bedding
// and core-plate attitude, typed against magnetic or true north, chooses which of the stored
// frames the recalculation keeps, and sees the revised steps as a list and on an equal-area
// preview before handing the revised copy back. Every edit of a field (each keystroke, each
// paste) and every new starting frame revises afresh from the given specimen, which the
// dialog never changes; it writes no file.
//
// A specimen's list window opens it through OpenEditWindow with itself as the host; tests and
// other openers may also make one, call setSample and read ok and newsample after it hides.

#include "canvas/PlotPoint.h"
#include "core/Sample.h"

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <vector>

class EQCanvas;
class EditNumberField;
class OrientationEditorHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class StrikeDipWindow : public QDialog {
  Q_OBJECT

 public:
  explicit StrikeDipWindow(QWidget* parent = nullptr);
  ~StrikeDipWindow() override;

  // How an Edit > Sample... ended.
  enum class EditOutcome {
    BroughtForward,  // an editor was open already: it was only brought forward
    Left,            // the editor ran and was left by "Cancel" or its close box
    Changed,         // the editor ran and the host was given the revised specimen
  };
  // Edit > Sample... of a list window: brings the host's open editor forward when it has one;
  // otherwise makes an editor centred on the host's anchor, loads the host's specimen, runs
  // it modally and, after "Change", hands the revised specimen to the host; then closes the
  // editor and clears EditWind.
  static EditOutcome OpenEditWindow(OrientationEditorHost& host);

  // ---- Results, read after the dialog has hidden ----
  bool ok = false;   // left with "Change"
  Sample newsample;  // the latest revision of the specimen

  // ---- State ----
  std::int64_t startingData = 0;  // 0 core, 1 geographic, 2 tilt-corrected
  bool showTrueDirections = false;
  bool updatingText = false;
  std::int64_t numpoints = 0;
  // The preview's point controls: entry k is step k's, entry 0 stays empty.
  std::vector<QPointer<PlotPoint>> pointControls{nullptr};

  // Loads the specimen (copied: the one given is never changed) and its host (may be
  // nullptr), fills the labels and fields and runs the first revision.
  void setSample(const Sample& specimen, OrientationEditorHost* listWindow);
  const Sample* MySample() const { return hasSample_ ? &mySample_ : nullptr; }
  OrientationEditorHost* mysamplelistwindow() const { return host_; }

  // Rebuilds newsample from the given specimen and the entries, lists its steps, draws the
  // preview and enables "Change"; emits revised().
  void ReviseData();
  // The stored orientation into the four old-value labels, in the shown reference; clears
  // updatingText.
  void updateText();
  // The preview of the specimen's steps in the coordinates of PlotCoordPopup.
  void LoadEQ(const Sample& specimen, OrientationEditorHost* listWindow);
  // The preview's positions of steps 1 to numpoints of newsample.
  void loadstrat();

  // ---- Handlers ----
  void enterfield_TextChange(int index);
  // A new starting frame revises; one that the host's site cannot keep (new core directions
  // in a JRA file) is refused with a message and the choice goes back.
  void StartingMeasPopup_Change();
  // The switch of the strikes between magnetic and true north; runs no revision.
  void CheckBox1_Action();
  void SaveButton_Action();
  void CancelButton_Action();
  void PlotCoordPopup_Change();

  // ---- Controls ----
  QLabel* samplename() const { return samplename_; }
  QComboBox* StartingMeasPopup() const { return startingMeas_; }
  QCheckBox* CheckBox1() const { return switch_; }
  QLabel* OldStrike() const { return oldStrike_; }
  QLabel* OldDip() const { return oldDip_; }
  QLabel* OldAzimuth() const { return oldAzimuth_; }
  QLabel* OldHade() const { return oldHade_; }
  // Fields 1 new bedding strike, 2 new bedding dip, 3 new core-plate strike, 4 new core-plate
  // dip; nullptr for any other index.
  EditNumberField* enterfield(int index) const;
  QPushButton* SaveButton() const { return change_; }
  QPushButton* CancelButton() const { return cancel_; }
  QComboBox* PlotCoordPopup() const { return plotCoord_; }
  EQCanvas* RevisedEQ() const { return preview_; }
  QListWidget* NewDemagList() const { return list_; }

 signals:
  // A revision has completed.
  void revised();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildControls();
  void writeField(int index, const std::string& text);
  // A new text of a field that the dialog refused (the field keeps its text): the beep.
  void refuseEntry();
  void RevisedEQ_Open();

  Sample mySample_;
  bool hasSample_ = false;
  OrientationEditorHost* host_ = nullptr;
  // The window to centre on as the dialog shows, once laid out.
  QPointer<QWidget> centreOn_;

  QLabel* samplename_ = nullptr;
  QComboBox* startingMeas_ = nullptr;
  QCheckBox* switch_ = nullptr;
  QLabel* oldStrike_ = nullptr;
  QLabel* oldDip_ = nullptr;
  QLabel* oldAzimuth_ = nullptr;
  QLabel* oldHade_ = nullptr;
  EditNumberField* fields_[4] = {nullptr, nullptr, nullptr, nullptr};
  QPushButton* change_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QComboBox* plotCoord_ = nullptr;
  EQCanvas* preview_ = nullptr;
  QListWidget* list_ = nullptr;
  bool jraSpecimen_ = false;
};
