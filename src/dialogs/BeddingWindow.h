#pragma once
// The "Strike and Dip" question of the multi-specimen JRA reader: the bedding of one specimen
// whose data give none. OK adopts the typed strike and dip for this reading; Save also records
// them in the data file's bedding companion file (SITE.JRA -> SITE.JRAstrike), where later
// readings find them; Cancel and the close box leave the bedding 0, 0.
//
// askBedding is the whole question as the reader asks it through the Prompter port; the
// program installs it as the desktop prompter's bedding question.

#include "core/Prompter.h"

#include <QDialog>

#include <filesystem>
#include <string>

class EditNumberField;
class QLabel;
class QPushButton;

class BeddingWindow : public QDialog {
  Q_OBJECT

 public:
  explicit BeddingWindow(QWidget* parent = nullptr);
  ~BeddingWindow() override;

  // Makes the dialog for the specimen, runs it modally, reads the answer and closes it. The
  // texts are Latin-1 bytes, the source file a path as the reader gives it.
  static Prompter::Bedding askBedding(const std::string& specimenName,
                                      const std::string& sourceFile);

  // True after OK, and after a Save that recorded its line.
  bool ok = false;
  // The multi-specimen data file being read; empty for none (Save is then unavailable).
  std::filesystem::path sourcefile;

  // The specimen's name, shown in the dialog and written by Save.
  void UpdateText(const QString& specimenName);

  void OkButton_Action();
  void CancelButton_Action();
  // Appends the name, the strike and the dip, two blanks apart and as typed, to the companion
  // file, then hides with ok true. When the file cannot be written the user is told why and
  // the dialog stays open with its entries.
  void SaveButton_Action();
  void RHrule_Action();

  EditNumberField* StrikeBox() const { return strike_; }
  EditNumberField* DipBox() const { return dip_; }
  QLabel* sitetext() const { return name_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* RHrule() const { return help_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Each time the dialog becomes active: no Save without a data file to record beside.
  void Event_Activate();

  EditNumberField* strike_;
  EditNumberField* dip_;
  QLabel* name_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QPushButton* save_;
  QPushButton* help_;
};
