#pragma once
// "Input file Type...": the small modal dialog that asks what a file is to be opened as when
// its name does not tell. Seven radio buttons in one group, none on at first; OK stays disabled
// until one of them has been clicked, and then stays enabled. "Delimited text (one sample)" is
// greyed and never answers.
//
// The dialog only records the answer: OK or Cancel hide it (which ends its modal showing) with
// `ok` true or false, and its opener reads `ok` and the radio buttons, then closes it. A new
// dialog serves each question. For a file taken as a specimen of the site file beside it, the
// opener hides the APP, JRA and the two delimited-text buttons first (hideForSpecimen); the
// dialog keeps its size.

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

class OpenFileAsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit OpenFileAsWindow(QWidget* parent = nullptr);
  ~OpenFileAsWindow() override;

  // True once the dialog was left with OK; false before and after Cancel, Escape or the close
  // box.
  bool ok = false;

  // The reduced form: hides AppButton, JRAbutton, TextSiteButton and TextSampleButton.
  void hideForSpecimen();

  // ---- Controls ----
  QLabel* StaticText1() const { return label_; }
  QRadioButton* SampleButton() const { return sample_; }
  QRadioButton* MeansButton() const { return means_; }
  QRadioButton* SAMButton() const { return sam_; }
  QRadioButton* AppButton() const { return app_; }
  QRadioButton* JRAbutton() const { return jra_; }
  QRadioButton* TextSiteButton() const { return textSite_; }
  QRadioButton* TextSampleButton() const { return textSample_; }
  QPushButton* OKButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

  // ---- Handlers ----
  // A click on any of the six choices: OK becomes available.
  void choiceClicked();
  void OKButton_Action();
  void CancelButton_Action();
  // Escape and the close box answer as Cancel does.
  void reject() override;

 protected:
  // OK keeps its distances to the bottom and right edges, Cancel to the bottom and left.
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* label_;
  QRadioButton* sample_;
  QRadioButton* means_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QRadioButton* sam_;
  QRadioButton* app_;
  QRadioButton* jra_;
  QRadioButton* textSite_;
  QRadioButton* textSample_;
  // The push buttons' distances to the edges they keep.
  int okRight_ = 0;
  int okBottom_ = 0;
  int cancelBottom_ = 0;
};
