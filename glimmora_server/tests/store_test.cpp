// The data file: the room record's round trip and its strict reading, the checks that refuse a
// file before anything is written to it, and rows that do not read back.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "glimmora_server/game_server.h"
#include "glimmora_server/room_id.h"
#include "glimmora_server/store/game_store.h"
#include "glimmora_server/store/sqlite_room_store.h"
#include "glimmora_server/store/store_schema.h"
#include "room_record_fixture.h"
#include "temp_folder.h"

namespace glimmora::test {
namespace {

const ServerLimits kLimits;

// The four seats cover the kinds of standing: untouched, resigned, skipped for now, and away. The
// places in which seats went out are 1 and 2, given to seats 3 and 1, so they need not follow the
// seat order.
TEST(RoomRecordTest, RoundTripsSeatsStatePilesAndTimeLeft) {
  RoomRecord record = midGameRecord("ABCD2345", 4);
  record.awayLimitSeconds = 300;
  record.seats[1].standing = SeatStanding{SeatOut::resigned, 2, false};
  record.seats[2].standing = SeatStanding{SeatOut::none, 0, true};
  record.seats[3].standing = SeatStanding{SeatOut::away, 1, false};
  // The state and the record are finished together, because decoding refuses a record whose two
  // statuses disagree.
  record.state = record.state.copyWith({.status = GameStatus::finished});
  record.status = RoomStatus::finished;
  RoomRecord back = decodeRoomRecord(encodeRoomRecord(record), kLimits);
  EXPECT_EQ(back, record);
  // A record written before seats could go out, or the away limit was a setting.
  const RoomRecord plain = midGameRecord();
  // Erasing the key gives the older form. Equality with the untouched record shows that decoding
  // fills in the same away limit that the fixture has.
  Json old = Json::parse(encodeRoomRecord(plain));
  old.erase("awayLimitSeconds");
  EXPECT_EQ(decodeRoomRecord(old.dump(), kLimits), plain);
  // The top of each pile stays the top: the next draw after a restart is the one it would
  // have been.
  for (std::size_t tier = 0; tier < 3; ++tier) {
    // The last card of a pile is its top, so a pile written or read in reverse would fail here.
    EXPECT_EQ(back.piles[tier].back(), record.piles[tier].back());
  }
  EXPECT_EQ(encodeRoomRecord(record).find("token of"), std::string::npos);
}

// Each case makes one change to a record that is known to decode, so a refusal can be put down to
// that change. The changes are made to the JSON, which can hold wrong types and missing keys that
// a RoomRecord could not.
TEST(RoomRecordTest, RefusesRecordsThatAreNotWholeConsistentAndInRange) {
  const Json good = Json::parse(encodeRoomRecord(midGameRecord()));
  // A game over, which a seat out of it leaves consistent.
  auto finish = [](Json& r) {
    r["status"] = "finished";
    r["state"]["status"] = "finished";
  };
  {
    // A control for the cases below that finish the game: with a known reason and order 1 the
    // record decodes, so those cases are refused for their reason or order alone.
    Json over = good;
    finish(over);
    over["seats"][1]["standing"] = {{"out", "resigned"}, {"outOrder", 1}};
    ASSERT_NO_THROW(decodeRoomRecord(over.dump(), kLimits));
  }
  using Change = std::function<void(Json&)>;
  const std::pair<const char*, Change> changes[] = {
      {"turn as text", [](Json& r) { r["turnDuration"] = "60"; }},
      {"turn as a fraction", [](Json& r) { r["turnDuration"] = 1.5; }},
      {"turn of 0 s", [](Json& r) { r["turnDuration"] = 0; }},
      {"turn over the limit", [](Json& r) { r["turnDuration"] = 3601; }},
      {"more time left than a turn", [](Json& r) { r["turnMillisLeft"] = 60'001; }},
      {"negative time left", [](Json& r) { r["turnMillisLeft"] = -1; }},
      {"huge time left", [](Json& r) { r["turnMillisLeft"] = 1e300; }},
      {"unknown status", [](Json& r) { r["status"] = "won"; }},
      {"finished status of a game in play", [](Json& r) { r["status"] = "finished"; }},
      {"room id not canonical", [](Json& r) { r["roomId"] = "abcd-2345"; }},
      {"no room id", [](Json& r) { r.erase("roomId"); }},
      {"one seat", [](Json& r) { r["seats"].erase(1); }},
      {"five seats",
       [](Json& r) {
         // Two seats and three copies of the first make five.
         for (int i = 0; i < 3; ++i)
           r["seats"].push_back(r["seats"][0]);
       }},
      {"seats not an array", [](Json& r) { r["seats"] = Json::object(); }},
      {"token hash not hex", [](Json& r) { r["seats"][0]["tokenHash"] = std::string(64, 'x'); }},
      {"token hash short", [](Json& r) { r["seats"][0]["tokenHash"] = "abc"; }},
      {"player id a login would refuse", [](Json& r) { r["seats"][0]["player"]["uuid"] = "p 0"; }},
      {"name with a control character",
       [](Json& r) { r["seats"][1]["player"]["name"] = "B\x01o"; }},
      {"seats in another order than the state's",
       [](Json& r) { std::swap(r["seats"][0], r["seats"][1]); }},
      {"turn index past the players", [](Json& r) { r["state"]["turnIndex"] = 7; }},
      {"tokens at the top of int",
       [](Json& r) { r["state"]["playerStates"][0]["gems"]["red"] = 2147483647; }},
      {"negative bank pile", [](Json& r) { r["state"]["availableGems"]["blue"] = -1; }},
      {"pile one card short", [](Json& r) { r["piles"][0].erase(0); }},
      {"two piles", [](Json& r) { r["piles"].erase(2); }},
      {"card of another tier in a pile", [](Json& r) { r["piles"][0][0] = r["piles"][1][0]; }},
      {"card not of the deck", [](Json& r) { r["piles"][0][0] = "t1_made_up"; }},
      {"whole card in a pile", [](Json& r) { r["piles"][0][0] = r["state"]["tier1Cards"][1]; }},
      {"a card in a pile and on the board",
       [](Json& r) { r["piles"][0][0] = r["state"]["tier1Cards"][0]["id"]; }},
      {"state not an object", [](Json& r) { r["state"] = "playing"; }},
      {"away limit under the least", [](Json& r) { r["awayLimitSeconds"] = 29; }},
      {"away limit as text", [](Json& r) { r["awayLimitSeconds"] = "120"; }},
      {"a seat out for no known reason",
       [&](Json& r) {
         // The game is finished first, because in a two-seat game still under way one seat out is
         // already refused, as the last case shows.
         finish(r);
         r["seats"][1]["standing"] = {{"out", "bored"}, {"outOrder", 1}};
       }},
      {"a seat out in no order",
       [&](Json& r) {
         // One seat is out, so its order has to be 1; a 2 would mean that another went out before
         // it.
         finish(r);
         r["seats"][1]["standing"] = {{"out", "resigned"}, {"outOrder", 2}};
       }},
      {"skipped as text",
       [](Json& r) {
         r["seats"][1]["standing"] = {{"skipped", "yes"}};
       }},
      {"a game under way with one seat left in it",
       [](Json& r) {
         // Both statuses still say playing, but only one of the two seats is left in the game.
         r["seats"][1]["standing"] = {{"out", "resigned"}, {"outOrder", 1}};
       }},
  };
  // If the unchanged record did not decode, every case below would pass for the wrong reason.
  ASSERT_NO_THROW(decodeRoomRecord(good.dump(), kLimits));
  for (const auto& [name, change] : changes) {
    // A fresh copy for each case keeps one change from carrying over into the next.
    Json record = good;
    change(record);
    EXPECT_ANY_THROW(decodeRoomRecord(record.dump(), kLimits)) << name;
  }

  std::string text = good.dump();
  std::string invalidUtf8 = text;
  // The bytes ff and fe occur nowhere in valid UTF-8. They are put into the dumped text, because
  // the JSON library throws when it dumps a string that is not UTF-8.
  invalidUtf8.replace(invalidUtf8.find("Ann"), 3, "A\xff\xfen");
  // The euro sign takes three bytes, so cutting one byte past its start leaves an incomplete
  // character. The padding of 2 << 20 bytes is two mebibytes, twice the size named in the case.
  const std::pair<const char*, std::string> texts[] = {
      {"empty", ""},
      {"cut short", text.substr(0, text.size() / 2)},
      {"cut inside a character", text.substr(0, text.find("€") + 1)},
      {"not an object", "[]"},
      {"invalid UTF-8", invalidUtf8},
      {"nested too deeply", std::string(100'000, '[') + std::string(100'000, ']')},
      {"over a mebibyte", "{\"pad\":\"" + std::string(2 << 20, 'a') + "\"}"},
  };
  for (const auto& [name, hostile] : texts) {
    EXPECT_ANY_THROW(decodeRoomRecord(hostile, kLimits)) << name;
  }
}

std::unique_ptr<StoreEngine> sqliteEngine(const std::string& path) {
  return std::make_unique<SqliteRoomStore>(path, kLimits);
}

// Saves and waits for the answer.
void saveNow(GameStore& store, RoomRecord record) {
  // Starts as a failure, so an answer that never comes is not read as success. A failed ASSERT
  // here ends this helper only; the calling test goes on and is still reported as failed.
  std::optional<std::string> failure = "not answered";
  store.save(std::move(record), 0, [&](std::optional<std::string> answer) { failure = answer; });
  ASSERT_TRUE(store.flush(std::chrono::seconds(10)));
  ASSERT_EQ(failure, std::nullopt);
}

// The folders of the path do not exist yet, so opening the store has to create them. ABCD2345 is
// saved twice and must come back once; WXYZ2345 is abandoned and must not come back, nor be listed
// as skipped.
TEST(StoreFileTest, KeepsOnlyGamesInPlayForTheNextStart) {
  TempFolder folder;
  std::string path = folder.file("nested/folder/server.db");
  RoomRecord playing = midGameRecord("ABCD2345");
  {
    GameStore store(sqliteEngine(path));
    EXPECT_TRUE(store.takePlaying().rooms.empty());
    saveNow(store, midGameRecord("ABCD2345"));
    saveNow(store, playing);
    RoomRecord abandoned = midGameRecord("WXYZ2345");
    abandoned.status = RoomStatus::abandoned;
    saveNow(store, abandoned);
  }
  GameStore reopened(sqliteEngine(path));
  GameStore::Playing read = reopened.takePlaying();
  // Fatal on failure, because the next line reads the first room.
  ASSERT_EQ(read.rooms.size(), 1u);
  EXPECT_EQ(read.rooms[0], playing);
  EXPECT_TRUE(read.skipped.empty());
}

// The games' players and tokens are readable by the server's user alone, and SQL kept in the
// file cannot reach past the database.
TEST(StoreFileTest, ANewFileIsPrivateAndItsSchemaIsNotTrusted) {
  TempFolder folder;
  std::string path = folder.file("new/data/server.db");
  {
    // The modes are checked while the store is open, because SQLite deletes the -wal file when the
    // last connection closes.
    GameStore store(sqliteEngine(path));
    saveNow(store, midGameRecord("ABCD2345"));
    namespace fs = std::filesystem;
    // Masks the mode down to its permission bits, so the comparisons below are exact: any right
    // for the group or others fails them.
    auto mode = [](const std::string& name) {
      return fs::status(name).permissions() & fs::perms::all;
    };
    EXPECT_EQ(mode(path), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(mode(path + "-wal"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(mode(folder.file("new/data")), fs::perms::owner_all);
    // The outer folder is checked too, since both levels of new/data are created on the way to the
    // file.
    EXPECT_EQ(mode(folder.file("new")), fs::perms::owner_all);
  }
  // The journal mode is kept in the file, but trusted_schema belongs to a connection, so it has to
  // be asked through one that openStoreDatabase has set up.
  std::unique_ptr<SqliteDatabase> db = openStoreDatabase(path);
  EXPECT_EQ(db->queryText("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(db->queryInteger("PRAGMA trusted_schema"), 0);
  // Defensive: the schema cannot be rewritten under SQLite, even when asked for.
  db->execute("PRAGMA writable_schema = ON");
  EXPECT_THROW(db->execute("UPDATE sqlite_master SET sql = 'CREATE TABLE rooms (x)' "
                           "WHERE name = 'rooms'"),
               StoreError);
}

// Finished and abandoned games are kept for their time, then deleted, and the file gives their
// pages back; games being played are kept whatever their age.
// The i-th of many distinct room ids.
std::string manyRoomId(int i) {
  // Writes i as four digits in the base of the alphabet's size, lowest digit first. For example, 0
  // gives the first character four times, and an i equal to the size gives the first, the second,
  // then the first twice. Ids are distinct as long as i is below the size to the fourth power.
  std::string id = "GAME";
  for (int digit = 0; digit < 4; ++digit, i /= static_cast<int>(kRoomIdAlphabet.size())) {
    id += kRoomIdAlphabet[static_cast<std::size_t>(i) % kRoomIdAlphabet.size()];
  }
  return id;
}

// Saves 303 games, makes them look old by changing their rows directly, and opens the store again,
// which is when the deletion happens. Of the games 0 to 302, number 300 is in play, and 301
// (abandoned) and 302 (finished) are brought back within their time, so three rows remain.
TEST(StoreFileTest, DeletesFinishedGamesPastTheirTimeAndShrinks) {
  TempFolder folder;
  std::string path = folder.file("server.db");
  constexpr int kOld = 300;
  {
    GameStore store(sqliteEngine(path));
    for (int i = 0; i < kOld + 3; ++i) {
      RoomRecord record = midGameRecord(manyRoomId(i));
      record.status = i % 2 == 0 ? RoomStatus::finished : RoomStatus::abandoned;
      // Number 300 would be finished by the even rule; it is put in play to show that age does not
      // delete such a game.
      if (i == kOld) {
        record.status = RoomStatus::playing;
      }
      saveNow(store, record);
    }
  }
  auto ageBy = [&](std::chrono::hours age, const std::string& condition) {
    SqliteDatabase db(path, false);
    std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    // The condition becomes part of the SQL text, so it must come from this test alone; "1"
    // matches every row. The time is bound in milliseconds since the epoch.
    SqliteStatement update = db.prepare("UPDATE rooms SET updated_at = ?1 WHERE " + condition);
    update.bind(1, now - std::chrono::duration_cast<std::chrono::milliseconds>(age).count());
    update.step();
  };
  // Every game a day past its keeping time, but two finished ones a day within it.
  ageBy(kLimits.keepFinishedGames + std::chrono::hours(24), "1");
  ageBy(kLimits.keepFinishedGames - std::chrono::hours(24),
        "id IN ('" + manyRoomId(kOld + 1) + "', '" + manyRoomId(kOld + 2) + "')");
  auto size = [&] { return std::filesystem::file_size(path); };
  // Measured with no store open, as is the size after the deletion, so both count a file that no
  // connection is still writing.
  std::uintmax_t before = size();
  {
    GameStore reopened(sqliteEngine(path));
    EXPECT_EQ(reopened.takePlaying().rooms.size(), 1u);
  }
  SqliteDatabase db(path, false);
  EXPECT_EQ(db.queryInteger("SELECT count(*) FROM rooms"), 3);
  EXPECT_EQ(db.queryInteger("SELECT count(*) FROM rooms WHERE status = 'playing'"), 1);
  // No free pages means that the deleted rows' space went back to the file system and was not just
  // kept in the file for reuse.
  EXPECT_EQ(db.queryInteger("PRAGMA freelist_count"), 0);
  // Three of 303 games are left, about a hundredth; a tenth leaves room for the schema and for
  // pages that are partly filled.
  EXPECT_LT(size(), before / 10);
}

// Each case makes a file, notes its bytes, and expects opening to throw a StoreError with the
// given text and to change nothing. The file made by the text case is used again at the end, to
// show that the server refuses it too.
TEST(StoreFileTest, RefusesAFileItCannotTrustAndLeavesItByteForByte) {
  TempFolder folder;
  auto writeText = [](const std::string& path) { std::ofstream(path) << std::string(8192, 'x'); };
  auto damaged = [](const std::string& path) {
    {
      // The store is closed at the end of this block, so its rows are in the main file and not in
      // a write-ahead log before the page is overwritten.
      GameStore store(sqliteEngine(path));
      for (const char* id : {"ABCD2345", "ABCD2346", "ABCD2347"}) {
        saveNow(store, midGameRecord(id));
      }
    }
    // Page 2, the rooms table's root, overwritten whole.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // With pages of 4096 bytes, page 1 covers bytes 0 to 4095 and page 2 starts at 4096. The
    // header on page 1 stays whole, so the file still looks like a SQLite database and only its
    // content shows the damage.
    file.seekp(4096);
    file << std::string(4096, '\x55');
  };
  auto withSql = [](const char* sql) {
    // The temporary database closes at the end of the statement, so the bytes noted afterwards are
    // those of a file at rest.
    return [sql](const std::string& path) { SqliteDatabase(path, true).execute(sql); };
  };
  const std::tuple<const char*, std::function<void(const std::string&)>, const char*> cases[] = {
      {"text", writeText, "not a database this server can read"},
      {"damaged", damaged, "damaged"},
      {"newer schema", withSql("CREATE TABLE rooms (id TEXT); PRAGMA user_version = 2"),
       "newer glimmora-server (schema version 2"},
      {"another program's", withSql("CREATE TABLE notes (text TEXT)"), "another program's"},
  };
  for (const auto& [name, make, message] : cases) {
    std::string path = folder.file(std::string(name) + ".db");
    make(path);
    std::string before = fileBytes(path);
    try {
      GameStore store(sqliteEngine(path));
      ADD_FAILURE() << name << " was accepted";
    } catch (const StoreError& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos)
          << name << ": " << error.what();
    }
    EXPECT_EQ(fileBytes(path), before) << name;
  }

  // The server does not start on such a file, and says which file and why.
  ServerOptions options;
  // Port 0 lets the system choose a free one, so tests running side by side do not collide.
  options.port = 0;
  options.dataPath = folder.file("text.db");
  try {
    // The constructor itself has to throw; start() is not called here.
    GameServer server(options, [](std::string_view) {});
    ADD_FAILURE() << "the server started";
  } catch (const StoreError& error) {
    EXPECT_NE(std::string(error.what()).find("cannot use the data file " + options.dataPath),
              std::string::npos)
        << error.what();
  }
  // This path names the folder and not a file in it, which is refused with the same kind of error.
  options.dataPath = folder.file("");
  EXPECT_THROW(GameServer(options, [](std::string_view) {}), StoreError);
}

// Of the six rows one is good and five cannot be read, each for another reason. The server has to
// start with the one game and log one line for each of the others.
TEST(StoreFileTest, SkipsRowsThatDoNotReadBackAndTheServerStillStarts) {
  TempFolder folder;
  std::string path = folder.file("server.db");
  std::string good = encodeRoomRecord(midGameRecord("ABCD2345"));
  std::string shortPile = good;
  {
    Json record = Json::parse(good);
    // The id is changed along with the pile, so that it matches its row and the missing card is
    // the only thing wrong.
    record["piles"][2].erase(0);
    record["roomId"] = "ABCD2348";
    shortPile = record.dump();
  }
  { GameStore store(sqliteEngine(path)); }
  {
    // The rows are inserted past the store, whose save takes a RoomRecord and so could not write
    // such text. Opening a store first has created the table.
    SqliteDatabase db(path, false);
    SqliteStatement insert = db.prepare(
        "INSERT INTO rooms (id, status, record, updated_at) VALUES (?1, 'playing', ?2, 0)");
    // The record's type is left open so that one case can bind an integer where text belongs.
    auto add = [&](const std::string& id, auto record) {
      // SQLite refuses new bindings on a statement that has been stepped and not reset.
      insert.reset();
      insert.bind(1, id).bind(2, record);
      insert.step();
    };
    add("ABCD2345", good);
    add("ABCD2346", std::string("{\"roomId\":"));
    add("ABCD2347", std::int64_t{42});
    add("ABCD2348", shortPile);
    // A record under another row's id.
    add("WXYZ2345", good.substr(0));
    // The id holds a byte that is not UTF-8 and a control character, for the check of the log
    // below; "null" is valid JSON but not a record.
    add("\xff\x01 bad id", std::string("null"));
  }
  // Declared before the server, so it is destroyed after it and the server's log callback has a
  // list to write to until the end.
  std::vector<std::string> log;
  ServerOptions options;
  options.port = 0;
  options.dataPath = path;
  GameServer server(options, [&](std::string_view line) { log.emplace_back(line); });
  server.start();
  EXPECT_EQ(server.roomCount(), 1u);
  std::size_t skipped = 0;
  for (const std::string& line : log) {
    skipped += line.find("skipped a kept game") != std::string::npos;
    // The control character of the bad id must not reach the log as it is, where it could garble a
    // terminal or a log reader.
    EXPECT_EQ(line.find('\x01'), std::string::npos) << line;
  }
  // Six rows less the good one, ABCD2345.
  EXPECT_EQ(skipped, 5u);
  server.stop();
}

}  // namespace
}  // namespace glimmora::test
