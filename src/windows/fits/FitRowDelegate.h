#pragma once
// Draws the cells of a fit list. The row of a hidden fit is grey, also while it is selected:
// the grey takes the place of the selection highlight, so that a click on a hidden fit's row
// (which leaves the fit hidden) shows no selected fit.

#include <QStyledItemDelegate>

class FitRowDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};
