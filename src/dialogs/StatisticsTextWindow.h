#pragma once
// The report of a fit plot's means: each mean in both frames with its confidence, concentration
// and pole, as styled text. From here the means go, one save-mean dialog each, into open means
// lists ("Save Means..."), and the fitted points of a line-and-plane Fisher mean go into the fit
// list the means came from ("Save Points to LSQ"). The fit plot makes it, adds its means,
// titles it and runs it modally.

#include "core/meanDirection.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <vector>

class LSQListWindow;
class QPushButton;
class QTextEdit;

class StatisticsTextWindow : public QDialog {
  Q_OBJECT

 public:
  explicit StatisticsTextWindow(QWidget* parent = nullptr);
  ~StatisticsTextWindow() override;

  static constexpr int kWidth = 360;
  static constexpr int kHeight = 303;

  // The reported means in report order, the caller's own records (the report writes their
  // poles); element 0 stays empty.
  std::vector<std::shared_ptr<meanDirection>> directions{nullptr};
  // The fit list given with the last mean: "Save Points to LSQ" appends to it.
  QPointer<LSQListWindow> myLSQWindow;

  // Appends the report of the mean (which takes its pole) and keeps the mean and the fit list;
  // a Fisher line-and-plane mean with points enables "Save Points to LSQ".
  void AddStatistic(const std::shared_ptr<meanDirection>& mean, LSQListWindow* list);

  QTextEdit* EditField1() const { return text_; }
  QPushButton* PushButton1() const { return ok_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* savePointsButton() const { return savePoints_; }

  // "OK": hides the report.
  void PushButton1_Action();
  // "Save Means...": hides the report and runs one save-mean dialog per mean, in report order.
  void SaveButton_Action();
  // "Save Points to LSQ": appends copies of the qualifying means' points to the fit list, in
  // order, then disables itself.
  void savePointsButton_Action();
  // "Save Means..." is enabled exactly while a means list is open; run as the window is made
  // and each time it becomes active.
  void Event_Activate();

 protected:
  bool event(QEvent* event) override;

 private:
  QTextEdit* text_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* savePoints_ = nullptr;
};
