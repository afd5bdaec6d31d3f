/*
 * Holds the step list's rows as text and italic pairs and answers the views through the display
 * role and ItalicRole. Every accessor checks the row first, so a row out of range reads as empty
 * text in roman type and is ignored when set.
 */
#include "windows/specimen/StepListModel.h"

StepListModel::StepListModel(QObject* parent) : QAbstractListModel(parent) {}

void StepListModel::setRows(const QStringList& texts) {
  // A full reset rather than row inserts: the views drop every index and selection and read the
  // rows anew.
  beginResetModel();
  rows_.clear();
  rows_.reserve(static_cast<std::size_t>(texts.size()));
  for (const QString& text : texts) rows_.push_back({text, false});
  endResetModel();
}

QString StepListModel::text(int row) const {
  return valid(row) ? rows_[static_cast<std::size_t>(row)].text : QString();
}

bool StepListModel::italic(int row) const {
  return valid(row) && rows_[static_cast<std::size_t>(row)].italic;
}

void StepListModel::setItalic(int row, bool italic) {
  if (!valid(row)) return;
  rows_[static_cast<std::size_t>(row)].italic = italic;
  refreshRow(row);
}

void StepListModel::refreshRow(int row) {
  if (!valid(row)) return;
  const QModelIndex cell = index(row, 0);
  emit dataChanged(cell, cell);
}

int StepListModel::rowCount(const QModelIndex& parent) const {
  // The list is flat, so only the invisible root has children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant StepListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !valid(index.row())) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole) return row.text;
  if (role == ItalicRole) return row.italic;
  return {};
}
