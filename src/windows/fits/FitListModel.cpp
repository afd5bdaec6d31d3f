/*
 * A table model over a fit list. order_ holds the fit number shown on each row, cells_ holds each
 * fit's cells by fit number, and rowOfFit_ is the reverse index from fit number to row. indexRows
 * rebuilds that index whenever order_ changes. The hidden style is not stored: data() reads the
 * fit's state on every call. Edits to the list must be reported here in step with FitList:
 * appendLastFit after a fit is appended, and removeFit before one is removed.
 */
#include "windows/fits/FitListModel.h"

#include "core/FitList.h"
#include "core/FitSort.h"
#include "core/NumberText.h"
#include "windows/Latin1Text.h"

#include <QFont>

namespace {

using Latin1Text::fromBytes;

const char* const kHeadings[FitRows::kColumns] = {"Num",         "Sample", "T",   "ID",
                                                  "Measurement", "Num",    "MAD", "Arc"};

}  // namespace

FitListModel::FitListModel(FitList& fits, QObject* parent)
    : QAbstractTableModel(parent), fits_(fits) {}

void FitListModel::reload() {
  // Rows are rebuilt in fit order, 1 to numLSQ, and any earlier sort is dropped.
  beginResetModel();
  order_.clear();
  cells_.clear();
  for (long long n = 1; n <= fits_.numLSQ(); ++n) {
    order_.push_back(n);
    cells_.push_back(FitRows::cells(fits_.fit(n), n));
  }
  indexRows();
  endResetModel();
}

// Expects the list to have just gained its last fit. The new row goes at the end even if the rows
// are sorted: with three rows, fit 4 lands on row 3.
int FitListModel::appendLastFit() {
  const long long n = fits_.numLSQ();
  const int row = static_cast<int>(order_.size());
  beginInsertRows({}, row, row);
  cells_.resize(static_cast<std::size_t>(n));
  cells_[static_cast<std::size_t>(n - 1)] = FitRows::cells(fits_.fit(n), n);
  order_.push_back(n);
  // New entries start at -1, and only the new fit's row is set.
  rowOfFit_.resize(static_cast<std::size_t>(n), -1);
  rowOfFit_[static_cast<std::size_t>(n - 1)] = row;
  endInsertRows();
  return row;
}

void FitListModel::rebuildAll() {
  // Limited by both sizes, so a fit without cells, or cells without a fit, is skipped.
  for (long long n = 1; n <= static_cast<long long>(cells_.size()) && n <= fits_.numLSQ(); ++n)
    cells_[static_cast<std::size_t>(n - 1)] = FitRows::cells(fits_.fit(n), n);
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void FitListModel::rebuildFit(long long fitNumber) {
  // Fit numbers outside both the cells and the list are ignored.
  if (fitNumber < 1 || fitNumber > static_cast<long long>(cells_.size()) ||
      fitNumber > fits_.numLSQ())
    return;
  cells_[static_cast<std::size_t>(fitNumber - 1)] = FitRows::cells(fits_.fit(fitNumber), fitNumber);
  const int row = rowOf(fitNumber);
  if (row >= 0) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void FitListModel::fitStateChanged(long long fitNumber) {
  const int row = rowOf(fitNumber);
  if (row >= 0) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void FitListModel::allStatesChanged() {
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// For example, with order_ = [4, 2, 1, 3], removing fit 2 drops row 1 to give [4, 1, 3], then
// renumbers to [3, 1, 2]. The cells from index 1 on are relabelled "2" and "3".
void FitListModel::removeFit(long long fitNumber) {
  const int row = rowOf(fitNumber);
  if (row < 0) return;
  beginRemoveRows({}, row, row);
  order_.erase(order_.begin() + row);
  cells_.erase(cells_.begin() + static_cast<std::ptrdiff_t>(fitNumber - 1));
  for (long long& n : order_)
    if (n > fitNumber) --n;
  // The later fits' rows show their new numbers.
  for (std::size_t k = static_cast<std::size_t>(fitNumber - 1); k < cells_.size(); ++k)
    cells_[k][0] = NumberText::str(static_cast<long long>(k) + 1);
  indexRows();
  endRemoveRows();
  // Only the number column changes in the rows that stay.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

bool FitListModel::rowHidden(int row) const {
  const long long n = fitNumberAt(row);
  // A hidden fit is one whose state is 0.
  return n >= 1 && n <= fits_.numLSQ() && fits_.fit(n).On == 0;
}

long long FitListModel::fitNumberAt(int row) const {
  if (row < 0 || row >= rowCount()) return 0;
  return order_[static_cast<std::size_t>(row)];
}

int FitListModel::rowOf(long long fitNumber) const {
  if (fitNumber < 1 || fitNumber > static_cast<long long>(rowOfFit_.size())) return -1;
  return rowOfFit_[static_cast<std::size_t>(fitNumber - 1)];
}

void FitListModel::indexRows() {
  // Sized to the cells, so a fit with no row maps to -1.
  rowOfFit_.assign(cells_.size(), -1);
  for (std::size_t r = 0; r < order_.size(); ++r) {
    const long long n = order_[r];
    if (n >= 1 && n <= static_cast<long long>(rowOfFit_.size()))
      rowOfFit_[static_cast<std::size_t>(n - 1)] = static_cast<int>(r);
  }
}

const FitRows::Row& FitListModel::cells(long long fitNumber) const {
  // at() throws for a fit number with no cells.
  return cells_.at(static_cast<std::size_t>(fitNumber - 1));
}

void FitListModel::sortByColumn(int column, bool descending) {
  // The sort runs on a copy, so the persistent indexes can still be read against the old order
  // below.
  std::vector<long long> order = order_;
  FitSort::sortRows(
      order, [this](long long n) -> const FitRows::Row& { return cells(n); }, column, descending);
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  std::vector<long long> fitsBefore;
  // Each persistent index is noted by its fit, then moved to that fit's new row in the same
  // column. This keeps selections on their fits.
  for (const QModelIndex& i : before) fitsBefore.push_back(fitNumberAt(i.row()));
  order_ = std::move(order);
  indexRows();
  QModelIndexList after;
  for (qsizetype k = 0; k < before.size(); ++k)
    after.append(index(rowOf(fitsBefore[static_cast<std::size_t>(k)]), before[k].column()));
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int FitListModel::rowCount(const QModelIndex& parent) const {
  // A flat table: no item has children.
  return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int FitListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : FitRows::kColumns;
}

QVariant FitListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= FitRows::kColumns)
    return {};
  const long long n = fitNumberAt(index.row());
  if (n < 1 || n > static_cast<long long>(cells_.size())) return {};
  switch (role) {
    case Qt::DisplayRole:
      return fromBytes(cells(n)[static_cast<std::size_t>(index.column())]);
    case HiddenRole:
      return rowHidden(index.row());
    case Qt::FontRole:
      if (rowHidden(index.row())) {
        // Only the style is set: the view's own font gives the rest.
        QFont italic;
        italic.setItalic(true);
        return italic;
      }
      return {};
    case Qt::BackgroundRole:
      if (rowHidden(index.row())) return hiddenBackground();
      return {};
    default:
      return {};
  }
}

QVariant FitListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= FitRows::kColumns)
    return {};
  return QString::fromLatin1(kHeadings[section]);
}
