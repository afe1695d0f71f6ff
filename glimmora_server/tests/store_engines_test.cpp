// The store's engines, the SQLite file and the PostgreSQL database, on the same cases: what is
// saved reads back identically at the next opening, and only games in play are restored. Then
// what PostgreSQL alone does: the owner's revision fences saves, and a database it cannot use is
// refused untouched.
#include <gtest/gtest.h>

#include <functional>

#include "glimmora_server/store/game_store.h"
#include "glimmora_server/store/postgres_room_store.h"
#include "glimmora_server/store/sqlite_room_store.h"
#include "postgres_test_database.h"
#include "room_record_fixture.h"
#include "temp_folder.h"

namespace glimmora::test {
namespace {

const ServerLimits kLimits;

// The parameter of StoreEngineTest. The name ends the generated test's name, so it has to keep to
// letters, digits and underscores, and SetUp compares it with "postgresql" to decide whether a
// database is needed.
struct Engine {
  const char* name;
  // Opens the engine on the test's own store, the same one each time within a test.
  std::function<std::unique_ptr<StoreEngine>(const std::string& folder)> open;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const Engine& engine, std::ostream* out) {
  *out << engine.name;
}

const Engine kEngines[] = {
    {"sqlite",
     [](const std::string& folder) {
       return std::make_unique<SqliteRoomStore>(folder + "/server.db", kLimits);
     }},
    {"postgresql",
     [](const std::string&) {
       // The address is read when the engine is opened, not when this table is built, so the table
       // can exist where there is no database: SetUp has skipped the test by then.
       return std::make_unique<PostgresRoomStore>(*testPostgres(), kLimits,
                                                  [](const std::string&) {});
     }},
};

// Saves and waits for the answer: nothing, or why it was not written.
std::optional<std::string> saveNow(GameStore& store, RoomRecord record,
                                   std::int64_t ownerRevision = 0) {
  // Starts as a failure, so a callback that never runs is not taken for a successful save, which
  // is nullopt.
  std::optional<std::string> failure = "not answered";
  store.save(std::move(record), ownerRevision,
             [&](std::optional<std::string> answer) { failure = std::move(answer); });
  // The callback writes to a local of this function, so the flush has to come before the return.
  // ASSERT_TRUE cannot be used in a function that returns a value.
  EXPECT_TRUE(store.flush(std::chrono::seconds(10)));
  return failure;
}

class StoreEngineTest : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    // Compared as a std::string, because == on two const char* compares addresses.
    if (std::string(GetParam().name) == "postgresql") {
      if (!testPostgres()) {
        GTEST_SKIP() << kNoPostgres;
      }
      // The folder is new for each test but the database is shared, so rows left by an earlier
      // test would be read back here.
      emptyDatabase(*testPostgres());
    }
  }
  std::unique_ptr<GameStore> open() {
    return std::make_unique<GameStore>(GetParam().open(folder_.file("")));
  }

  TempFolder folder_;
};

TEST_P(StoreEngineTest, ReadsBackTheLatestRecordOfEachGameInPlay) {
  RoomRecord latest = midGameRecord("ABCD2345");
  // Sets this record apart from the first one saved for the same room, so reading back the older
  // one fails the comparison.
  latest.turnMillisLeft = 777;
  std::vector<RoomRecord> others;
  {
    auto store = open();
    EXPECT_TRUE(store->takePlaying().rooms.empty());
    ASSERT_EQ(saveNow(*store, midGameRecord("ABCD2345")), std::nullopt);
    // Saves handed in together go into one batch, and each is answered.
    std::vector<std::optional<std::string>> answers(12, "not answered");
    for (int i = 0; i < 12; ++i) {
      RoomRecord record = midGameRecord("GAME" + std::string(1, "ABCDEFGHJKMN"[i]) + "234");
      // Games 0, 3, 6 and 9 are abandoned and the other eight are in play; with the latest
      // ABCD2345, nine records are expected back.
      record.status = i % 3 == 0 ? RoomStatus::abandoned : RoomStatus::playing;
      if (record.status == RoomStatus::playing) {
        others.push_back(record);
      }
      // The index is captured by value, since the loop may have moved on when the answer comes;
      // the answers themselves outlive the flush.
      store->save(record, 0, [&answers, i](auto failure) { answers[i] = std::move(failure); });
    }
    store->save(latest, 0, [](auto) {});
    ASSERT_TRUE(store->flush(std::chrono::seconds(10)));
    for (const auto& answer : answers) {
      EXPECT_EQ(answer, std::nullopt);
    }
  }
  auto reopened = open();
  GameStore::Playing read = reopened->takePlaying();
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(read.skipped.empty()) << read.skipped.front();
  others.push_back(latest);
  auto byId = [](const RoomRecord& a, const RoomRecord& b) { return a.roomId < b.roomId; };
  // Both lists are sorted by their distinct ids, so the order in which the store returns rooms
  // does not matter.
  std::sort(read.rooms.begin(), read.rooms.end(), byId);
  std::sort(others.begin(), others.end(), byId);
  EXPECT_EQ(read.rooms, others);
}

INSTANTIATE_TEST_SUITE_P(Engines, StoreEngineTest, ::testing::ValuesIn(kEngines),
                         [](const auto& info) { return std::string(info.param.name); });

class PostgresStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testPostgres()) {
      GTEST_SKIP() << kNoPostgres;
    }
    address_ = *testPostgres();
    emptyDatabase(address_);
  }
  std::unique_ptr<GameStore> open() {
    return std::make_unique<GameStore>(
        std::make_unique<PostgresRoomStore>(address_, kLimits, [](const std::string&) {}));
  }

  PostgresAddress address_;
};

// The stored revision of ABCD2345 goes from 3 to 7; a save with 3 is then refused, and one with 7
// is taken again because an equal revision is not an older one.
TEST_F(PostgresStoreTest, ASaveFromAnOlderOwnerIsRefusedAndTheOthersOfItsBatchAreWritten) {
  RoomRecord first = midGameRecord("ABCD2345");
  RoomRecord newOwners = first;
  newOwners.turnMillisLeft = 5'000;
  RoomRecord stale = first;
  stale.turnMillisLeft = 1'000;
  RoomRecord other = midGameRecord("WXYZ2345");
  {
    auto store = open();
    EXPECT_EQ(saveNow(*store, first, 3), std::nullopt);
    EXPECT_EQ(saveNow(*store, newOwners, 7), std::nullopt);
    // The old owner's save, in one batch with another room's.
    std::optional<std::string> staleAnswer;
    // Each answer starts as the opposite of what is expected, empty for the stale save and a text
    // for the other, so a callback that never runs fails the test.
    std::optional<std::string> otherAnswer = "not answered";
    store->save(stale, 3, [&](auto failure) { staleAnswer = std::move(failure); });
    // Revision 0 is below 7 but is written, because the fence compares revisions within one room
    // and this room has no row yet.
    store->save(other, 0, [&](auto failure) { otherAnswer = std::move(failure); });
    ASSERT_TRUE(store->flush(std::chrono::seconds(10)));
    ASSERT_TRUE(staleAnswer.has_value());
    EXPECT_NE(staleAnswer->find("later revision than 3"), std::string::npos) << *staleAnswer;
    EXPECT_EQ(otherAnswer, std::nullopt);
    // The owner itself, and a later one, go on writing.
    EXPECT_EQ(saveNow(*store, newOwners, 7), std::nullopt);
  }
  GameStore::Playing read = open()->takePlaying();
  ASSERT_EQ(read.rooms.size(), 2u);
  for (const RoomRecord& room : read.rooms) {
    // The time left tells the saves apart: 5,000 ms is the owner's record, 1,000 ms would be the
    // stale one.
    EXPECT_EQ(room, room.roomId == "ABCD2345" ? newOwners : other) << room.roomId;
  }
  PostgresResult revision = PostgresConnection(address_).query(
      "SELECT owner_revision FROM rooms WHERE id = $1", {"ABCD2345"});
  EXPECT_STREQ(PQgetvalue(revision.get(), 0, 0), "7");
}

TEST_F(PostgresStoreTest, RefusesADatabaseItCannotUseAndWritesNothingToIt) {
  PostgresAddress nowhere = address_;
  // A port of the loopback interface nobody listens on: the PostgreSQL below its own.
  nowhere.port = 1;
  PostgresAddress noDatabase = address_;
  noDatabase.database = "no_such_database";
  using Setup = std::function<void(PostgresConnection&)>;
  // Each case holds its name, the address to open, what to put in the database first, and a part
  // of the error expected.
  const std::tuple<const char*, PostgresAddress, Setup, const char*> cases[] = {
      {"unreachable", nowhere, [](PostgresConnection&) {}, "127.0.0.1"},
      {"no such database", noDatabase, [](PostgresConnection&) {}, "no_such_database"},
      {"newer schema", address_,
       [](PostgresConnection& db) {
         db.execute(
             "CREATE TABLE glimmora_schema (version integer NOT NULL);"
             "INSERT INTO glimmora_schema VALUES (2)");
       },
       "newer glimmora-server (schema version 2"},
      {"another program's rooms", address_,
       [](PostgresConnection& db) { db.execute("CREATE TABLE rooms (name text)"); },
       "another program"},
  };
  // The tables there are, and the schema version when there is one.
  auto tables = [](PostgresConnection& db) {
    // string_agg gives null over no rows, which coalesce turns into an empty text; the ordering
    // makes two listings comparable.
    PostgresResult list = db.query(
        "SELECT coalesce(string_agg(tablename, ',' ORDER BY tablename), '') FROM pg_tables "
        "WHERE schemaname = current_schema()",
        {});
    std::string text = PQgetvalue(list.get(), 0, 0);
    // For the newer schema this gives "glimmora_schema version 2", so a changed version shows even
    // when the tables stay the same.
    if (text.find("glimmora_schema") != std::string::npos) {
      PostgresResult version = db.query("SELECT version FROM glimmora_schema", {});
      text += std::string(" version ") + PQgetvalue(version.get(), 0, 0);
    }
    return text;
  };
  for (const auto& [name, address, setup, message] : cases) {
    emptyDatabase(address_);
    // Connects to the working database even when the case opens another address, so setup and both
    // listings can run in every case.
    PostgresConnection db(address_);
    setup(db);
    std::string before = tables(db);
    try {
      PostgresRoomStore store(address, kLimits, [](const std::string&) {});
      ADD_FAILURE() << name << " was accepted";
    } catch (const StoreError& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos)
          << name << ": " << error.what();
    }
    EXPECT_EQ(tables(db), before) << name;
  }
  // The last case leaves its own rooms table behind, which would otherwise stay in the shared
  // database.
  emptyDatabase(address_);
}

}  // namespace
}  // namespace glimmora::test
