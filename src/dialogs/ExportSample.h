#pragma once
// "Export Sample": the dialog that sets up a delimited-text export of specimen data. The user
// ticks the fields (22 boxes in three groups: locality, sample and demagnetisation step),
// picks the delimiter (Tab, Space, Comma) and presses "Export...", which asks for the file in
// the save-file dialog; Cancel (Escape, the close box) ends the showing without a file.
//
// There is one for the whole run (shared()); it is only ever hidden, so the ticked boxes, the
// order of ticking and the delimiter carry over to the next export, from either window.
// A showing goes through Modal::run; afterwards `outputFile` is the chosen file or empty. The
// dialog writes nothing: the exporting command reads `fieldColl` and the delimiter and writes.

#include <QDialog>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

class FieldCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class ExportSample : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kFieldBoxes = 22;

  explicit ExportSample(QWidget* parent = nullptr);
  ~ExportSample() override;

  // The run's one export dialog, made on the first request.
  static ExportSample* shared();

  // Shows the dialog modally as a sheet of the given window (none: on its own) and answers
  // whether a file was chosen (then in outputFile). The dialog belongs to that window only
  // while it is shown. Export's save dialog starts in the folder given (none: the dialog's own
  // choice).
  bool ask(QWidget* over, const std::filesystem::path& folder = {});

  // The delimiter of the pop-up's row: a tab, one blank or a comma.
  std::string delimiter() const;

  // ---- Results ----

  // The keys of the ticked boxes in the order they were last ticked; never replaced as a whole.
  std::vector<std::string> fieldColl;
  // The file chosen by the last showing's Export; empty when there is none.
  std::filesystem::path outputFile;

  // ---- Controls ----

  FieldCheckBox* fieldBox(int index) const;
  QLabel* StaticText1() const { return title_; }
  QLabel* StaticText2() const { return delimiterLabel_; }
  QGroupBox* GroupBox1() const { return sampleGroup_; }
  QGroupBox* GroupBox2() const { return stepGroup_; }
  QGroupBox* GroupBox3() const { return localityGroup_; }
  QComboBox* PopupMenu1() const { return popup_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* ExportButton() const { return export_; }

  // ---- Handlers (the controls' signals call them) ----

  void fieldBox_Action(FieldCheckBox* box);
  // Asks for the file; hides the dialog once one is chosen, stays shown otherwise.
  void ExportButton_Action();
  void CancelButton_Action();

  // Escape and the close box answer as Cancel does.
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildControls();
  // Widens a box whose caption needs more than its laid-out width on this desktop's font.
  void fitCaptions();
  void placeResizable();

  std::array<FieldCheckBox*, kFieldBoxes> boxes_{};
  // Where the save dialog of this showing starts.
  std::filesystem::path saveFolder_;
  QLabel* title_ = nullptr;
  QLabel* delimiterLabel_ = nullptr;
  QGroupBox* localityGroup_ = nullptr;
  QGroupBox* sampleGroup_ = nullptr;
  QGroupBox* stepGroup_ = nullptr;
  QComboBox* popup_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* export_ = nullptr;
};
