// The keyed merge of the game screen's list models: what a view sees change when a new list of
// rows comes, checked against Qt's own model tester.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "glimmora_client/ui/game/models/game_rows.h"
#include "glimmora_client/ui/game/models/keyed_list_model.h"

namespace glimmora {
namespace {

// Makes one row per character, with the character as its gem and key, so a test can write a whole
// list as a short string. All rows share one count, so two lists made with the same count differ
// only in their keys and order.
std::vector<GemCountRow> rows(const std::string& keys, int count = 1) {
  std::vector<GemCountRow> made;
  for (char key : keys) {
    made.push_back({QString(QChar(key)), count});
  }
  return made;
}

QString keysOf(const KeyedListModel<GemCountRow>& model) {
  QString keys;
  for (const GemCountRow& row : model.rows()) {
    keys += row.gem;
  }
  return keys;
}

// The expected numbers count signals, and each inserted or removed row has its own: "abc" emptied
// gives three removals. From "abcd" to "dbx", a and c go, leaving "bd"; d moves to the front; x is
// added at the end.
TEST(KeyedListModel, MergesByKeyWithTheFewestChanges) {
  struct Case {
    const char* name;
    std::string before;
    std::string after;
    int inserted;
    int removed;
    int moved;
  };
  for (const Case& c : {
           Case{"the same keys change nothing", "abcd", "abcd", 0, 0, 0},
           Case{"a bought card goes, its refill comes last", "abcd", "acde", 1, 1, 0},
           Case{"a whole new row", "ab", "cd", 2, 2, 0},
           Case{"emptied", "abc", "", 0, 3, 0},
           Case{"filled", "", "abc", 3, 0, 0},
           Case{"reordered", "abc", "cab", 0, 0, 1},
           Case{"reordered with a change", "abcd", "dbx", 1, 2, 1},
       }) {
    SCOPED_TRACE(c.name);
    KeyedListModel<GemCountRow> model;
    // Attached before the first fill, so it checks that update as well and aborts on any
    // inconsistent signal.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.update(rows(c.before));
    // The spies start after the first fill, so they count only the second update.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy counted(&model, &KeyedListModelBase::countChanged);
    model.update(rows(c.after));
    EXPECT_EQ(keysOf(model).toStdString(), c.after);
    EXPECT_EQ(inserted.size(), c.inserted);
    EXPECT_EQ(removed.size(), c.removed);
    EXPECT_EQ(moved.size(), c.moved);
    // Every row has count 1, so a kept or moved row has nothing new to report.
    EXPECT_EQ(changed.size(), 0);
    // However many rows come and go, the count is announced at most once: "ab" to "cd" keeps two
    // rows and stays silent.
    EXPECT_EQ(counted.size(), c.before.size() == c.after.size() ? 0 : 1);
  }
}

TEST(KeyedListModel, AKeptRowReportsOnlyTheRolesThatChanged) {
  KeyedListModel<GemCountRow> model;
  model.update(rows("abc", 4));
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  std::vector<GemCountRow> next = rows("abc", 4);
  // The key "b" stays and only its count goes from 4 to 2, so the row is kept rather than
  // replaced.
  next[1].count = 2;
  model.update(next);
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(changed[0].at(0).toModelIndex().row(), 1);
  // Argument 2 of dataChanged is the list of roles; the gem must not be in it.
  EXPECT_EQ(changed[0].at(2).value<QList<int>>(), QList<int>{GemCountRow::kCount});
  EXPECT_EQ(model.data(model.index(1), GemCountRow::kCount).toInt(), 2);
  EXPECT_EQ(model.data(model.index(1), GemCountRow::kGem).toString(), "b");
  // Three rows end at index 2, so row 3 must give an invalid value.
  EXPECT_FALSE(model.data(model.index(3), GemCountRow::kGem).isValid());
}

}  // namespace
}  // namespace glimmora
