#pragma once
// Paints the rows of the step list: the row's own font in italics where the model marks it,
// and a background that the window may paint itself (the grey of a hidden step, which takes
// the place of the selection's colour as well).

#include <QStyledItemDelegate>

#include <functional>

class StepRowDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit StepRowDelegate(QObject* parent = nullptr);

  // Paints the background of a cell; true when it did, so that the list paints none.
  std::function<bool(QPainter& g, int row, int column, const QRect& cell)> cellBackgroundPaint;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
