#pragma once
// The rows of a specimen's step list: one row per step, each a text (the step's letter, a
// blank and its step line) and an italic mark. The window sets both; whether a row is grey
// comes from its step's state when the row is painted.

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

class StepListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // The role under which a row answers whether it is italic.
  static constexpr int ItalicRole = Qt::UserRole + 1;

  explicit StepListModel(QObject* parent = nullptr);

  // Replaces every row; the new rows are in roman type.
  void setRows(const QStringList& texts);
  QString text(int row) const;
  bool italic(int row) const;
  void setItalic(int row, bool italic);
  // Has the views paint the row again (its state changed).
  void refreshRow(int row);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  struct Row {
    QString text;
    bool italic = false;
  };
  bool valid(int row) const { return row >= 0 && row < static_cast<int>(rows_.size()); }

  std::vector<Row> rows_;
};
