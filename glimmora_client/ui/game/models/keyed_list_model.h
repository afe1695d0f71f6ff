// A list model whose rows carry a key (a card, noble, gem or player id). A new list of rows is
// merged into the old one: rows whose key is gone are removed, new keys are inserted, rows that
// moved are moved, and a kept row whose values differ reports only the roles that changed. A
// delegate therefore lives as long as its row's key stays in the list.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariant>
#include <algorithm>
#include <utility>
#include <vector>

namespace glimmora {

class KeyedListModelBase : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  using QAbstractListModel::QAbstractListModel;

  int count() const { return rowCount(); }

 signals:
  void countChanged();
};

// Row: a value type with `QString key() const`, `static QHash<int, QByteArray> roleNames()`
// (roles from Qt::UserRole on), `QVariant value(int role) const` and `operator==`.
template <typename Row>
class KeyedListModel final : public KeyedListModelBase {
 public:
  using KeyedListModelBase::KeyedListModelBase;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
      return {};
    }
    return rows_[static_cast<std::size_t>(index.row())].value(role);
  }

  QHash<int, QByteArray> roleNames() const override { return Row::roleNames(); }

  const std::vector<Row>& rows() const { return rows_; }

  // Inserts one row with a new key before all others, leaving every other row as it is: for a
  // list that only grows at its head, where a merge would compare every row on each addition.
  void prepend(Row row) {
    beginInsertRows({}, 0, 0);
    rows_.insert(rows_.begin(), std::move(row));
    endInsertRows();
    emit countChanged();
  }

  // Merges `next` in; keys must be unique within it.
  void update(std::vector<Row> next) {
    const int before = rowCount();
    removeGone(next);
    for (std::size_t i = 0; i < next.size(); ++i) {
      const int at = static_cast<int>(i);
      auto found = std::find_if(rows_.begin() + at, rows_.end(),
                                [&](const Row& row) { return row.key() == next[i].key(); });
      if (found == rows_.end()) {
        beginInsertRows({}, at, at);
        rows_.insert(rows_.begin() + at, std::move(next[i]));
        endInsertRows();
        continue;
      }
      const int from = static_cast<int>(found - rows_.begin());
      if (from != at) {
        beginMoveRows({}, from, from, {}, at);
        std::rotate(rows_.begin() + at, rows_.begin() + from, rows_.begin() + from + 1);
        endMoveRows();
      }
      replace(at, std::move(next[i]));
    }
    if (rowCount() != before) {
      emit countChanged();
    }
  }

 private:
  void removeGone(const std::vector<Row>& next) {
    for (int i = rowCount() - 1; i >= 0; --i) {
      const QString key = rows_[static_cast<std::size_t>(i)].key();
      bool kept =
          std::any_of(next.begin(), next.end(), [&](const Row& row) { return row.key() == key; });
      if (!kept) {
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
      }
    }
  }

  void replace(int at, Row row) {
    Row& old = rows_[static_cast<std::size_t>(at)];
    if (old == row) {
      return;
    }
    QList<int> changed;
    for (int role : Row::roleNames().keys()) {
      if (old.value(role) != row.value(role)) {
        changed.append(role);
      }
    }
    old = std::move(row);
    emit dataChanged(index(at), index(at), changed);
  }

  std::vector<Row> rows_;
};

}  // namespace glimmora
