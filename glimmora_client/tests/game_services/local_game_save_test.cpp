// The local save: its JSON form read back whole, damaged files refused with their problem, set
// aside rather than offered again or overwritten, and a write cut off at any moment (kill -9)
// leaving a whole save behind.
#include "glimmora_client/repository/local_game_save.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "glimmora_client/repository/local_game_autosave.h"
#include "glimmora_client/repository/local_game_file.h"
#include "glimmora_client/tests/game_services/save_fixture.h"
#include "glimmora_shared/util/json.h"

namespace glimmora::test {
namespace {

// The save is compared through its whole encoded text rather than field by field, so a field that
// operator== looks at and that either the encoder or the decoder drops fails here.
TEST(LocalGameSaveTest, ASaveReadsBackAsTheSameGame) {
  LocalGameSave save = savedGameUnderWay();
  EXPECT_EQ(decodeLocalGameSave(encodeLocalGameSave(save)), save);
  LocalGameSave untimed = save;
  // Turn length and time left go to 0 together: the fixture's 12345 ms belong to a turn of 45 s.
  untimed.turnSeconds = 0;
  untimed.turnMillisLeft = 0;
  EXPECT_EQ(decodeLocalGameSave(encodeLocalGameSave(untimed)), untimed);
  LocalGameSave helped = save;
  helped.takeBacks = 3;
  helped.hintsUsed = 2;
  EXPECT_EQ(decodeLocalGameSave(encodeLocalGameSave(helped)), helped);
  // A save written before the counts were kept has none.
  Json older = Json::parse(encodeLocalGameSave(helped));
  older.erase("takeBacks");
  older.erase("hintsUsed");
  // The result must equal save, not helped: with both keys erased the 3 and the 2 are gone, and
  // the missing counts read as what the fixture has, which never sets them.
  EXPECT_EQ(decodeLocalGameSave(older.dump()), save);
}

// One way to spoil a good save: apply edits the parsed JSON in place, and problem is a part of the
// expected message, not all of it.
struct Damage {
  const char* name;
  void (*apply)(Json& save);
  const char* problem;
};

// Some entries break two rules at once and so fix which problem is told. A turn of 7 s is also
// shorter than the 12345 ms left, yet the turn length must be named. The tier 3 card copied into
// pile 1 also stays in its own pile, yet the wrong tier must be named. Piles count from 0 here and
// from 1 in the messages, so piles[1] is tier 2. 45001 is one above the 45 * 1000 ms of the
// fixture's turn.
const Damage kDamages[] = {
    {"another format", [](Json& s) { s["format"] = "glimmora-settings"; }, "not a saved game"},
    {"a later version", [](Json& s) { s["version"] = 2; }, "a save of version 2"},
    {"a turn length no game offers", [](Json& s) { s["turnDuration"] = 7; }, "turn of 7 s"},
    {"more time left than a turn has", [](Json& s) { s["turnMillisLeft"] = 45'001; },
     "45001 ms left of a 45 s turn"},
    {"a round before the first", [](Json& s) { s["round"] = 0; }, "round 0"},
    {"a count as text", [](Json& s) { s["round"] = "2"; }, "round"},
    {"a finished game", [](Json& s) { s["state"]["status"] = "finished"; },
     "a game that is not under way"},
    {"a card of another tier in a pile", [](Json& s) { s["piles"][0][0] = s["piles"][2][0]; },
     "pile 1 holds a card that is not of its tier of the deck"},
    {"a pile card also on the table",
     [](Json& s) { s["piles"][0][0] = s["state"]["tier1Cards"][0]["id"]; }, "a card in two places"},
    {"a pile shorter than the state counts", [](Json& s) { s["piles"][1].erase(0); },
     "pile of tier 2 holds"},
    {"two piles", [](Json& s) { s["piles"].erase(2); }, "2 piles"},
    {"a negative count of take-backs", [](Json& s) { s["takeBacks"] = -1; }, "takeBacks -1"},
    {"hints counted as text", [](Json& s) { s["hintsUsed"] = "1"; }, "hintsUsed"},
    {"no person at the table", [](Json& s) { s["state"]["players"][0]["isBot"] = true; },
     "no seat for a person"},
};

TEST(LocalGameSaveTest, DamagedSavesAreRefusedWithTheirProblem) {
  const Json whole = Json::parse(encodeLocalGameSave(savedGameUnderWay()));
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    // A fresh copy for each entry, so that damages do not add up and hide one another.
    Json damaged = whole;
    damage.apply(damaged);
    try {
      decodeLocalGameSave(damaged.dump());
      // Reached only when nothing was thrown. It does not stop the test, so the remaining entries
      // still run.
      ADD_FAILURE() << "read as a save";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(damage.problem), std::string::npos) << error.what();
    }
  }
}

TEST(LocalGameSaveTest, TextsThatCostMoreThanASaveAreRefusedBeforeTheyAreRead) {
  const std::string text = encodeLocalGameSave(savedGameUnderWay());
  // Builds {"k0":0,"k1":0, and so on up to k4999. The last comma becomes the closing brace, which
  // keeps the text valid JSON, so only the number of members is left to refuse.
  std::string manyMembers = "{";
  for (int i = 0; i < 5000; ++i) {
    manyMembers += "\"k" + std::to_string(i) + "\":0,";
  }
  manyMembers.back() = '}';
  // The first two texts are broken JSON: one is cut in half, the other starts with bytes that are
  // not UTF-8. The others are well formed and must fail on cost alone: 20000 balanced brackets,
  // 5000 members, and a good save followed by 300 * 1024 = 307200 spaces, which JSON allows after
  // a value.
  const std::pair<std::string, const char*> cases[] = {
      {text.substr(0, text.size() / 2), "save is not JSON"},
      {"\xff\xfe{}", "save is not JSON"},
      {std::string(20'000, '[') + std::string(20'000, ']'), "save nested too deeply"},
      {manyMembers, "save has an object of 5000 members"},
      {text + std::string(300 * 1024, ' '), "bytes"},
  };
  for (const auto& [damaged, problem] : cases) {
    try {
      decodeLocalGameSave(damaged);
      ADD_FAILURE() << "read as a save: " << problem;
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what();
    }
  }
}

class LocalGameFileTest : public ::testing::Test {
 protected:
  // The order of these three members matters: path is made from folder, and file from path. The
  // temporary folder is removed with its contents after each test.
  QTemporaryDir folder;
  QString path = folder.filePath(QStringLiteral("saves/local-game.json"));
  LocalGameFile file{path};

  // Matches only names with the damaged suffix, so the save itself is not counted. A folder that
  // does not exist gives an empty list.
  QStringList setAsideFiles() const {
    return QDir(folder.filePath(QStringLiteral("saves")))
        .entryList({QStringLiteral("local-game.json.damaged-*")}, QDir::Files);
  }
};

TEST_F(LocalGameFileTest, NoSaveIsNoProblemAndASaveWrittenIsReadBack) {
  LocalGameFile::Loaded nothing = file.load();
  // A missing file is neither a save nor a problem; a caller can tell it from a damaged one by
  // problem being empty.
  EXPECT_FALSE(nothing.save.has_value());
  EXPECT_FALSE(nothing.problem.has_value());

  // Nothing has made the saves folder yet, so write has to create it.
  file.write(encodeLocalGameSave(savedGameUnderWay()));
  LocalGameFile::Loaded loaded = file.load();
  ASSERT_TRUE(loaded.save.has_value());
  EXPECT_EQ(*loaded.save, savedGameUnderWay());
  file.clear();
  EXPECT_FALSE(file.load().save.has_value());
}

TEST_F(LocalGameFileTest, ADamagedSaveIsSetAsideNeverOverAnotherAndNotOfferedAgain) {
  // The two contents differ, so reading each one back shows that the second did not replace the
  // first. Both go to the same path, which the first load has to leave free.
  for (const QByteArray& damaged : {QByteArray("{\"format\":"), QByteArray("not a save")}) {
    QDir().mkpath(folder.filePath(QStringLiteral("saves")));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(damaged);
    // Closing flushes the buffered bytes; before that, load could see an empty or partial file.
    out.close();

    LocalGameFile::Loaded loaded = file.load();
    EXPECT_FALSE(loaded.save.has_value());
    ASSERT_TRUE(loaded.problem.has_value());
    EXPECT_EQ(*loaded.problem, "save is not JSON");
    ASSERT_FALSE(loaded.setAsidePath.isEmpty());
    QFile aside(loaded.setAsidePath);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), damaged);
    EXPECT_FALSE(QFile::exists(path));
  }
  // Both were set aside within the same second and both are kept.
  EXPECT_EQ(setAsideFiles().size(), 2);
  // The path is free after the last round, so a further load finds no file and tells of no problem
  // a second time.
  EXPECT_FALSE(file.load().problem.has_value());
}

TEST_F(LocalGameFileTest, TheAutosaveWritesTheNewestSaveAndClearsInTheOrderAsked) {
  LocalGameAutosave autosave(file);
  for (int round = 1; round <= 20; ++round) {
    // Nothing waits between the stores. Only the file after waitForWrites counts, so an older
    // round written last would show as something other than 20.
    autosave.store(savedGameUnderWay(round));
  }
  autosave.waitForWrites();
  ASSERT_TRUE(file.load().save.has_value());
  EXPECT_EQ(file.load().save->round, 20);

  autosave.store(savedGameUnderWay(21));
  // Asked for while the write of round 21 may still be pending. If the clear overtook that write,
  // the file would be back afterwards.
  autosave.clear();
  autosave.waitForWrites();
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(LocalGameFileTest, WritesThatFailAreToldOnceUntilOneSucceeds) {
  // A folder in the save's place: the finished file cannot be renamed over it (and, unlike a
  // folder without write permission, this stops a test run as root too).
  ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/in-the-way")));
  LocalGameAutosave autosave(file);
  QSignalSpy failures(&autosave, &LocalGameAutosave::writeFailed);
  auto storeAndWait = [&](int round) {
    autosave.store(savedGameUnderWay(round));
    autosave.waitForWrites();
    // Runs the pending events, so that a failure told through the event loop is in the spy's count
    // before it is read.
    QCoreApplication::processEvents();
  };
  storeAndWait(1);
  storeAndWait(2);
  // Two failed writes in a row, one signal.
  EXPECT_EQ(failures.count(), 1);
  EXPECT_TRUE(QFileInfo(path).isDir());

  // With the way clear, round 3 is written, and that success ends the first run of failures. Round
  // 4 then fails anew and brings the count to 2.
  ASSERT_TRUE(QDir(path).removeRecursively());
  storeAndWait(3);
  ASSERT_TRUE(file.load().save.has_value());
  EXPECT_EQ(file.load().save->round, 3);
  QFile::remove(path);
  ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/in-the-way")));
  storeAndWait(4);
  EXPECT_EQ(failures.count(), 2);
}

// The writer program saves rounds 1, 2, 1, 2 ... over one file until it is killed.
TEST_F(LocalGameFileTest, AWriteKilledAtAnyMomentLeavesAWholeSave) {
  // The fixed seed repeats the same waits of 0 to 39 ms in every run, though where in a write the
  // kill lands still varies.
  std::mt19937 random(3);
  for (int attempt = 0; attempt < 20; ++attempt) {
    QProcess writer;
    writer.start(QStringLiteral(GLIMMORA_SAVE_WRITER), {path});
    ASSERT_TRUE(writer.waitForStarted(10'000));
    // Only the first attempt really waits here. Later ones find the save of the attempt before, so
    // the kill may come before the new writer has written anything, and the old save must then
    // survive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }, 10'000));
    QTest::qWait(static_cast<int>(random() % 40));
    writer.kill();
    // The writer has to be gone before load, or it could still replace the file being read.
    ASSERT_TRUE(writer.waitForFinished(10'000));

    LocalGameFile::Loaded loaded = file.load();
    ASSERT_TRUE(loaded.save.has_value()) << "attempt " << attempt << ": " << *loaded.problem;
    EXPECT_TRUE(loaded.save->round == 1 || loaded.save->round == 2);
  }
  // Checked after all attempts: no load along the way met a damaged save and set it aside.
  EXPECT_TRUE(setAsideFiles().isEmpty());
}

}  // namespace
}  // namespace glimmora::test
