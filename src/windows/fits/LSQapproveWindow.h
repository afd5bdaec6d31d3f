#pragma once
// The approval dialog ("Approve LSQ") of a new least-squares fit: the fit in four lines, the
// fits already kept for the same specimen, the fit's three-character identifier and an Invert
// box. The opener loads it once with the new fit (its own object, which the Invert box turns
// in place) and the earlier fits, runs it through Modal::run, reads Accept and the identifier
// field, and may run it again with everything kept. OK and Cancel hide it; Escape and the
// close box are Cancel.
//
// Identifier typing: the field holds at most three characters typed (a fourth typing key
// beeps); a third character that completes an earlier fit's identifier is refused once with a
// warning, and the same character again completes it (FitText::approvalKey).

#include "core/LSQStep.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class LSQapproveWindow : public QDialog {
  Q_OBJECT

 public:
  explicit LSQapproveWindow(QWidget* parent = nullptr);
  ~LSQapproveWindow() override;

  // True after OK, false after Cancel (and until the first answer).
  bool Accept = false;
  // Flipped by every click of the Invert box.
  bool Reverse = false;
  // The fit being approved: the opener's object, inverted in place by the Invert box.
  LSQStep* newStep = nullptr;
  // The identifiers of the earlier fits, in the order they were loaded.
  std::vector<std::string> ids;
  // The key that last raised the identifier warning.
  std::string lastIDKey;

  // Takes the new fit and lists the earlier fits of its specimen (none: the list hides and
  // "No previous fits for this sample" stands in its place). Called once.
  void load(LSQStep& fit, const std::vector<const LSQStep*>& earlier);
  // Rewrites the fit text from newStep.
  void updateText();
  // Appends the row of an earlier fit.
  void addRow(const LSQStep& fit);

  // A key typed into the identifier field: true refuses it.
  bool LSQIDField_KeyDown(int code, const QString& key);
  void OKButton_Action();
  void CancelButton_Action();
  void InvertBox_Action();

  void reject() override;

  QTreeWidget* LSQlist() const { return list_; }
  QLineEdit* LSQIDField() const { return idField_; }
  QLabel* NewFitText() const { return fitText_; }
  QLabel* StaticText2() const { return idLabel_; }
  QPushButton* OKButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QCheckBox* InvertBox() const { return invert_; }
  QLabel* OldFitTitle() const { return oldTitle_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTreeWidget* list_;
  QLineEdit* idField_;
  QLabel* fitText_;
  QLabel* idLabel_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QCheckBox* invert_;
  QLabel* oldTitle_;
};
