#pragma once
// The rows of a fit list as its list view shows them: eight cells per fit under the headings
// "Num", "Sample", "T", "ID", "Measurement", "Num", "MAD", "Arc". The rows are an order of fit
// numbers: sorting moves fit numbers, never the fits, and the first cell of every row names
// its fit wherever the row stands. A row's cells are built from its fit when the row is added
// or rebuilt, and stay as built until then; its style follows its fit's state at once: the
// row of a hidden fit (state 0) is italic on grey 0x707070.

#include "core/FitRows.h"

#include <QAbstractTableModel>
#include <QColor>

#include <vector>

class FitList;

class FitListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // True for the cells of a hidden fit's row.
  static constexpr int HiddenRole = Qt::UserRole + 1;
  // The background behind a hidden fit's row, selected or not.
  static QColor hiddenBackground() { return QColor(0x70, 0x70, 0x70); }

  explicit FitListModel(FitList& fits, QObject* parent = nullptr);

  // Rows for every fit of the list, in fit order, built afresh.
  void reload();
  // Adds the row of the list's last fit at the end of the rows (the rows are not sorted
  // again); its row index.
  int appendLastFit();
  // Builds every row's cells again from its fit, the order kept.
  void rebuildAll();
  // Builds the cells of one fit's row again from the fit; its place and number stay.
  void rebuildFit(long long fitNumber);
  // The state of a fit changed: its row is drawn again in the style of the state.
  void fitStateChanged(long long fitNumber);
  // The states of every fit changed at once: every row is drawn again, in one notice.
  void allStatesChanged();
  // Removes the row of fit n, which is about to leave the list: the rows of later fits take
  // the number one lower, every row keeps its place. Call before the fit leaves the list.
  void removeFit(long long fitNumber);

  // The fit number a row stands for; 0 for a row outside the list.
  long long fitNumberAt(int row) const;
  // The row of a fit number; -1 when no row stands for it.
  int rowOf(long long fitNumber) const;
  // The cells of a fit's row.
  const FitRows::Row& cells(long long fitNumber) const;
  // Whether the fit of a row is hidden; false for a row outside the list.
  bool rowHidden(int row) const;

  // Orders the rows by a column, ascending or descending, moving selections with their rows.
  void sortByColumn(int column, bool descending);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  FitList& fits_;
  std::vector<long long> order_;     // the fit number of each row, top to bottom
  std::vector<FitRows::Row> cells_;  // the cells of fit n at n - 1
  std::vector<int> rowOfFit_;        // the row of fit n at n - 1, kept with order_

  // Brings rowOfFit_ in line with order_ after the rows moved or went.
  void indexRows();
};
