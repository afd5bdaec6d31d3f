/*
 * Paints a step row, styled from the model's italic mark, and gives the window's
 * cellBackgroundPaint the first chance at the background. When the window paints it, the style
 * then draws the item over that background with its selection and hover states cleared and no
 * brush of its own.
 */
#include "windows/specimen/StepRowDelegate.h"

#include "windows/specimen/StepListModel.h"

#include <QApplication>
#include <QPainter>

StepRowDelegate::StepRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void StepRowDelegate::initStyleOption(QStyleOptionViewItem* option,
                                      const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->font.setItalic(index.data(StepListModel::ItalicRole).toBool());
}

void StepRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  // Saving and restoring keeps any pen, brush or clip the callback sets from reaching the text
  // drawing.
  painter->save();
  const bool painted =
      cellBackgroundPaint && cellBackgroundPaint(*painter, index.row(), index.column(), opt.rect);
  painter->restore();
  if (!painted) {
    // The untouched option goes to the base paint, which applies initStyleOption itself, italics
    // included.
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // The text goes over the painted background; a selected row keeps its text colour, so that
  // the selection still shows.
  const bool selected = opt.state & QStyle::State_Selected;
  if (selected) {
    const QPalette::ColorGroup group =
        opt.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    opt.palette.setColor(QPalette::Text, opt.palette.color(group, QPalette::HighlightedText));
  }
  opt.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
  opt.backgroundBrush = Qt::NoBrush;
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}
