#pragma once
// The rows of a site as the site list shows them: the specimen's name (in italics when its
// file was missing) and its stratigraphic level as text, under the headings "Sample Name" and
// "Strat Level". The site holds the rows; the model only shows them, writes edited levels
// into them and reorders them when the list is sorted.

#include <QAbstractTableModel>

#include <functional>

class Site;

class SiteListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kName = 0, kLevel = 1 };

  explicit SiteListModel(Site& site, QObject* parent = nullptr);

  // After the site's rows were replaced as a whole.
  void reload();

  // Whether the level cells take edits (the name cells never do).
  void setLevelsEditable(bool editable);
  bool levelsEditable() const { return levelsEditable_; }

  // Sorts the site's rows by a column, moving selections and open editors with their rows.
  void sortByColumn(int column, bool descending);

  // Called after a level was written into the site, with the row.
  std::function<void(int row)> levelChanged;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  Site& site_;
  bool levelsEditable_ = false;
};
