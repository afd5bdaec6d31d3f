#include "windows/site/SiteListModel.h"

#include "core/Site.h"
#include "core/SiteSort.h"
#include "windows/Latin1Text.h"

#include <QFont>

namespace {

using Latin1Text::fromBytes;

}  // namespace

SiteListModel::SiteListModel(Site& site, QObject* parent)
    : QAbstractTableModel(parent), site_(site) {}

void SiteListModel::reload() {
  beginResetModel();
  endResetModel();
}

void SiteListModel::setLevelsEditable(bool editable) {
  if (levelsEditable_ == editable) return;
  levelsEditable_ = editable;
  if (rowCount() > 0) emit dataChanged(index(0, kLevel), index(rowCount() - 1, kLevel));
}

void SiteListModel::sortByColumn(int column, bool descending) {
  const std::vector<long long> order = SiteSort::sortedOrder(site_.rows, column, descending);
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  // Where each old row goes.
  std::vector<int> newRowOf(order.size());
  for (std::size_t k = 0; k < order.size(); ++k)
    newRowOf[static_cast<std::size_t>(order[k])] = static_cast<int>(k);
  std::vector<Site::Row> sorted;
  sorted.reserve(order.size());
  for (long long k : order) sorted.push_back(std::move(site_.rows[static_cast<std::size_t>(k)]));
  site_.rows = std::move(sorted);
  QModelIndexList after;
  for (const QModelIndex& i : before)
    after.append(index(newRowOf[static_cast<std::size_t>(i.row())], i.column()));
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int SiteListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(site_.rows.size());
}

int SiteListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant SiteListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Site::Row& row = site_.rows[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return fromBytes(index.column() == kName ? row.name : row.level);
    case Qt::FontRole:
      if (index.column() == kName && row.missing) {
        QFont font;
        font.setItalic(true);
        return font;
      }
      return {};
    default:
      return {};
  }
}

QVariant SiteListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == kName) return QStringLiteral("Sample Name");
  if (section == kLevel) return QStringLiteral("Strat Level");
  return {};
}

Qt::ItemFlags SiteListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.isValid() && index.column() == kLevel && levelsEditable_) f |= Qt::ItemIsEditable;
  return f;
}

bool SiteListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || index.column() != kLevel ||
      index.row() >= rowCount())
    return false;
  std::string& level = site_.rows[static_cast<std::size_t>(index.row())].level;
  const std::string text = Latin1Text::toBytes(value.toString());
  if (level == text) return true;
  level = text;
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  if (levelChanged) levelChanged(index.row());
  return true;
}
