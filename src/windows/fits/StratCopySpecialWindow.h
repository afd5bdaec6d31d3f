#pragma once
// "Strat Copy Special": the sheet in which the stratigraphic window asks for the resolution,
// the vertical scale (units of stratigraphic level per centimetre) and the width of the
// picture it copies. Every change of a field reruns the height check, which tells how tall the
// level axis comes out and enables OK only for a picture at least 20 pixels tall and of a
// positive width.
//
// The opener sets totalSection (the extent of the level axis) and the fields' texts, runs the
// dialog through Modal::run and reads ok and the fields afterwards.

#include <QDialog>

class EditNumberField;
class QLabel;
class QPushButton;

class StratCopySpecialWindow : public QDialog {
  Q_OBJECT

 public:
  explicit StratCopySpecialWindow(QWidget* parent = nullptr);
  ~StratCopySpecialWindow() override;

  // True once closed with OK; false after Cancel, the close box and in a new dialog.
  bool ok = false;
  // The extent of the level axis to draw, in units of stratigraphic level.
  double totalSection = 0;

  EditNumberField* DPIEditField() const { return dpi_; }
  EditNumberField* MPCMEditField() const { return units_; }
  EditNumberField* WidthEditField() const { return width_; }
  QLabel* StaticText1() const { return caption1_; }
  QLabel* StaticText2() const { return caption2_; }
  QLabel* StaticText3() const { return caption3_; }
  QLabel* HeightText() const { return height_; }
  QPushButton* OKButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

  void OKButton_Action();
  void CancelButton_Action();
  void DPIEditField_Open();
  void Event_Open();
  // The height text and OK from the three fields and totalSection.
  void updateText();

  // Escape and the close box cancel.
  void reject() override;

 private:
  void layOut();

  EditNumberField* dpi_;
  QLabel* caption1_;
  EditNumberField* units_;
  QLabel* caption2_;
  EditNumberField* width_;
  QLabel* caption3_;
  QLabel* height_;
  QPushButton* cancel_;
  QPushButton* ok_;
};
