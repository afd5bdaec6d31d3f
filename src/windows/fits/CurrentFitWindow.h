#pragma once
// The current-fit window of one specimen: the least-squares fit of the steps selected in its
// sample list window at this moment, recomputed at every change of a step's state and every
// reload of the specimen: the fit type above, the fit in three lines (points, step code and
// MAD, then the geographic and the tilt-corrected direction), and below "Change Type", the
// fit's identifier and Save, which hands a copy of the fit to the site's fit list.
//
// The sample list window makes it (Window > "Current Fit") and loads it once: the window asks
// for the fit type and options (LSQtype) and closes at once when that is cancelled. It closes
// with its sample list window. Save is offered only while there is a fit and a site to keep it.
// Next and Previous Sample go to the sample list window's own command, which asks about the
// specimen's unsaved changes first.

#include "core/LSQStep.h"
#include "windows/specimen/SampleDependentWindow.h"

#include <QString>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class CurrentFitWindow : public SampleDependentWindow {
  Q_OBJECT

 public:
  CurrentFitWindow();
  ~CurrentFitWindow() override;

  // Registers the window's factory with the sample list windows (Window > "Current Fit").
  static void registerWindow();

  // The fit type and options: "L" line, "P" plane, "C" great circle; empty before the first
  // choice.
  std::string lp;
  bool inclOrigin = false;
  bool anchor = false;
  bool weighted = false;
  // The fit last computed; none when the selected steps give no fit.
  std::optional<LSQStep> newStep;

  // The first load: asks for the fit type; the window closes when the user cancels.
  void initWindow(SampleListWindow& list);
  // Asks for the fit type and options; true when the user chose (OK).
  bool updateFitType();
  // Recomputes the fit and rewrites the title and the text.
  void updateText();
  // The fit of another type over the selected steps (the source of a listed fit). A "D" fit,
  // a direction kept from a great circle, is shown as the plane it was found on: computed as
  // a "D" it would be saved as a line holding a pole.
  void showFitType(const std::string& type);

  void ChangeButton_Action();
  void SaveButton_Action();
  // A key typed into the identifier field: true refuses it (with a beep) once the field
  // holds three characters.
  bool LSQIDField_KeyDown(int code);
  bool _EditCopy_Action();
  bool _WindowList_Action();

  QLabel* TitleText() const { return titleText_; }
  QLabel* LSQinfo() const { return info_; }
  QPushButton* ChangeButton() const { return change_; }
  QLabel* StaticText1() const { return idLabel_; }
  QPushButton* SaveButton() const { return save_; }
  QLineEdit* LSQIDField() const { return idField_; }

  // ---- SampleDependentWindow ----

  bool firstLoad(Sample& sample, SampleListWindow& list) override;
  bool reload(Sample& sample, SampleListWindow& list) override;
  void changeStepSel(long long step, long long state) override;
  void Event_EnableMenuItems() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showType();
  void enableSave();
  void growToText();

  QLabel* titleText_;
  QLabel* info_;
  QPushButton* change_;
  QLabel* idLabel_;
  QPushButton* save_;
  QLineEdit* idField_;
};
