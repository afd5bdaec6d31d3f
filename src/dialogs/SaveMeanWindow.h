#pragma once
// The save-mean dialog: one computed mean, labelled with a comment and a three-character ID
// the user types, goes as a copy into one of the means lists open when the dialog was built.
// It writes no file; the chosen list takes the copy as a new row and marks itself changed.
//
// With no means list open the dialog is refused as it is built: it says so and closes, and
// every later call of its opener (loadMean, showModal) does nothing.

#include "core/meanDirection.h"

#include <QDialog>
#include <QPointer>

#include <vector>

class MeansListWindow;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class SaveMeanWindow : public QDialog {
  Q_OBJECT

 public:
  explicit SaveMeanWindow(QWidget* parent = nullptr);
  ~SaveMeanWindow() override;

  static constexpr int kWidth = 422;
  static constexpr int kHeight = 225;

  // The dialog's own copy of the mean being saved; the caller's mean is never touched.
  meanDirection thisMean;
  // The lists of the pop-up: row r shows element r + 1 (element 0 stays empty). A list closed
  // since the dialog was built reads as null and takes nothing.
  std::vector<QPointer<MeansListWindow>> meanWindows{nullptr};

  // True when no means list was open as the dialog was built.
  bool refused() const { return refused_; }

  // Shows the mean's text form and takes a copy of it. Nothing for a refused dialog.
  void loadMean(const meanDirection& mean);
  // Runs the dialog modally (Modal::run); a refused dialog is not shown and gives Rejected.
  int showModal();

  QLabel* MeanText() const { return meanText_; }
  QLineEdit* CommentEditField() const { return comment_; }
  QLineEdit* IDEditField() const { return id_; }
  QPushButton* OKButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QComboBox* MeansFilePopupMenu() const { return popup_; }

  // "Save": the copy takes the comment and ID exactly as typed and goes to the chosen list.
  void OKButton_Action();
  // "Cancel": nothing is saved.
  void CancelButton_Action();
  // Fills the pop-up with the titles of the open means lists, front-most first, and selects
  // the first; with none it says "No Means Files open; cannot save" and refuses the dialog.
  void MeansFilePopupMenu_Open();

 private:
  QLabel* meanText_ = nullptr;
  QLineEdit* comment_ = nullptr;
  QLineEdit* id_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QComboBox* popup_ = nullptr;
  bool refused_ = false;
};
