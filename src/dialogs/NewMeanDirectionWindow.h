#pragma once
// The entry of a mean by hand: a direction in geographic and tilt-corrected coordinates with
// its confidence (Fisher, or Bingham and Watson with a second alpha95 and the ellipse's
// azimuth), or a pole with its A95, each with a comment and an ID of up to three characters.
// Every field stores its value into the mean as it changes, after a range check that beeps and
// empties a value out of range. A means list runs it modally and, when ok, takes AddedMean.
//
// A switch between direction and pole makes a new mean: the seven number fields are emptied
// (their meaning changes) while the comment and ID go on into the new mean; OK keeps its state.

#include "core/meanDirection.h"

#include <QDialog>

#include <array>

class EditNumberField;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class NewMeanDirectionWindow : public QDialog {
  Q_OBJECT

 public:
  explicit NewMeanDirectionWindow(QWidget* parent = nullptr);
  ~NewMeanDirectionWindow() override;

  static constexpr int kWidth = 381;
  static constexpr int kHeight = 366;
  // How much shorter the pole form is: the tilt-corrected rows are not asked for.
  static constexpr int kPoleShift = 63;

  // Left with OK.
  bool ok = false;
  // The mean being entered.
  meanDirection AddedMean;

  QComboBox* DirectionTypePopup() const { return mode_; }
  QComboBox* FitTypePopup() const { return statistic_; }
  EditNumberField* DecLatEF() const { return decLat_; }
  EditNumberField* IncLongEF() const { return incLong_; }
  EditNumberField* TiltDecEF() const { return tiltDec_; }
  EditNumberField* TiltIncEF() const { return tiltInc_; }
  QLabel* GeoDecText() const { return geoDecText_; }
  QLabel* GeoIncText() const { return geoIncText_; }
  QLabel* TiltDecText() const { return tiltDecText_; }
  QLabel* TiltIncText() const { return tiltIncText_; }
  QPlainTextEdit* CommentEF() const { return comment_; }
  QLabel* CommentText() const { return commentText_; }
  QLabel* IDText() const { return idText_; }
  QLineEdit* IDEditField() const { return id_; }
  QLabel* A95text() const { return a95Text_; }
  QLabel* A95_2text() const { return a95Text2_; }
  QLabel* A95_3text() const { return a95Text3_; }
  // Member 1 alpha95 (a pole's A95), 2 the second alpha95, 3 the ellipse's azimuth.
  QLineEdit* A95EditField(int index) const;
  QPushButton* OKButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

  // The handlers; tests call them as the widgets would.
  void DirectionTypePopup_Change();
  void FitTypePopup_Change();
  void DecLatEF_TextChange();
  void IncLongEF_TextChange();
  void DecLatEF_LostFocus();
  void IncLongEF_LostFocus();
  void TiltDecEF_TextChange();
  void TiltIncEF_TextChange();
  void CommentEF_TextChange();
  void IDEditField_TextChange();
  void A95EditField_TextChange(int index);
  void OKButton_Action();
  void CancelButton_Action();

  bool poleMode() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void createNewMean();
  void geographicChanged(EditNumberField* field, EditNumberField* partner, bool declination);
  void tiltChanged(EditNumberField* field, EditNumberField* partner, double upper,
                   double meanDirection::*stored);
  void wrapOnLeaving(EditNumberField* field);
  void showSecondConfidence(bool shown);

  QComboBox* mode_ = nullptr;
  QComboBox* statistic_ = nullptr;
  EditNumberField* decLat_ = nullptr;
  EditNumberField* incLong_ = nullptr;
  EditNumberField* tiltDec_ = nullptr;
  EditNumberField* tiltInc_ = nullptr;
  QLabel* geoDecText_ = nullptr;
  QLabel* geoIncText_ = nullptr;
  QLabel* tiltDecText_ = nullptr;
  QLabel* tiltIncText_ = nullptr;
  QPlainTextEdit* comment_ = nullptr;
  QLabel* commentText_ = nullptr;
  QLabel* idText_ = nullptr;
  QLineEdit* id_ = nullptr;
  QLabel* a95Text_ = nullptr;
  QLabel* a95Text2_ = nullptr;
  QLabel* a95Text3_ = nullptr;
  std::array<QLineEdit*, 3> a95_{};
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};
