/*
 * Hidden fits are painted on a grey fill, with their selected state cleared, so selection never
 * highlights them; other rows use default painting.
 */
#include "windows/fits/FitRowDelegate.h"

#include "windows/fits/FitListModel.h"

#include <QPainter>

void FitRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
  if (!index.data(FitListModel::HiddenRole).toBool()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem plain(option);
  plain.state &= ~QStyle::State_Selected;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->fillRect(option.rect, FitListModel::hiddenBackground());
  painter->restore();
  QStyledItemDelegate::paint(painter, plain, index);
}
