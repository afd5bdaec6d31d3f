#include "windows/fits/FitListModel.h"

#include "core/FitList.h"
#include "core/FitSort.h"

namespace {

// File text is bytes; Qt shows them as Latin-1.
QString shown(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

const char* const kHeadings[FitRows::kColumns] = {"Num",         "Sample", "T",   "ID",
                                                  "Measurement", "Num",    "MAD", "Arc"};

}  // namespace

FitListModel::FitListModel(FitList& fits, QObject* parent)
    : QAbstractTableModel(parent), fits_(fits) {}

void FitListModel::reload() {
  beginResetModel();
  order_.clear();
  cells_.clear();
  for (long long n = 1; n <= fits_.numLSQ(); ++n) {
    order_.push_back(n);
    cells_.push_back(FitRows::cells(fits_.fit(n), n));
  }
  endResetModel();
}

int FitListModel::appendLastFit() {
  const long long n = fits_.numLSQ();
  const int row = static_cast<int>(order_.size());
  beginInsertRows({}, row, row);
  cells_.resize(static_cast<std::size_t>(n));
  cells_[static_cast<std::size_t>(n - 1)] = FitRows::cells(fits_.fit(n), n);
  order_.push_back(n);
  endInsertRows();
  return row;
}

void FitListModel::rebuildAll() {
  for (long long n = 1; n <= static_cast<long long>(cells_.size()) && n <= fits_.numLSQ(); ++n)
    cells_[static_cast<std::size_t>(n - 1)] = FitRows::cells(fits_.fit(n), n);
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

long long FitListModel::fitNumberAt(int row) const {
  if (row < 0 || row >= rowCount()) return 0;
  return order_[static_cast<std::size_t>(row)];
}

int FitListModel::rowOf(long long fitNumber) const {
  for (std::size_t r = 0; r < order_.size(); ++r)
    if (order_[r] == fitNumber) return static_cast<int>(r);
  return -1;
}

const FitRows::Row& FitListModel::cells(long long fitNumber) const {
  return cells_.at(static_cast<std::size_t>(fitNumber - 1));
}

void FitListModel::sortByColumn(int column, bool descending) {
  std::vector<long long> order = order_;
  FitSort::sortRows(
      order, [this](long long n) -> const FitRows::Row& { return cells(n); }, column, descending);
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  std::vector<long long> fitsBefore;
  for (const QModelIndex& i : before) fitsBefore.push_back(fitNumberAt(i.row()));
  order_ = std::move(order);
  QModelIndexList after;
  for (qsizetype k = 0; k < before.size(); ++k)
    after.append(index(rowOf(fitsBefore[static_cast<std::size_t>(k)]), before[k].column()));
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int FitListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int FitListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : FitRows::kColumns;
}

QVariant FitListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= FitRows::kColumns)
    return {};
  if (role != Qt::DisplayRole) return {};
  return shown(cells(fitNumberAt(index.row()))[static_cast<std::size_t>(index.column())]);
}

QVariant FitListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= FitRows::kColumns)
    return {};
  return QString::fromLatin1(kHeadings[section]);
}
