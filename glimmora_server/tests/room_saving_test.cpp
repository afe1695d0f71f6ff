// Rooms with a store: nobody hears of a change before it is saved, a move whose save fails is
// refused and undone, a seated player's new token is saved before it is given, and a restored
// game takes back only the players with their tokens.
#include <gtest/gtest.h>

#include "glimmora_server/resume_token.h"
#include "glimmora_server/room.h"
#include "glimmora_server/store/room_store.h"
#include "glimmora_server/testing/in_process_server.h"
#include "room_record_fixture.h"

namespace glimmora::testing {
namespace {

// Keeps each save waiting until the test answers it.
class HeldStore final : public RoomStore {
 public:
  void save(RoomRecord record, std::int64_t, Done done) override {
    saved.push_back(std::move(record));
    if (answerAtOnce) {
      return done(std::nullopt);
    }
    waiting.push_back(std::move(done));
  }
  void answer(bool written) {
    for (Done& done : std::exchange(waiting, {})) {
      done(written ? std::nullopt : std::optional<std::string>("disk full"));
    }
  }

  std::vector<RoomRecord> saved;
  std::vector<Done> waiting;
  // Once the test is over, so that the rooms' last saves at shutdown are answered.
  bool answerAtOnce = false;
};

std::string frame(const std::string& type, Json payload) {
  return Json{{"type", type}, {"payload", std::move(payload)}}.dump();
}

std::vector<Json> parsed(const std::vector<std::string>& messages) {
  std::vector<Json> result;
  for (const std::string& message : messages) {
    result.push_back(Json::parse(message));
  }
  return result;
}

class RoomSavingTest : public ::testing::Test {
 protected:
  RoomSavingTest()
      : server_(
            {}, [this](std::string_view line) { log_.emplace_back(line); }, &store_) {}
  ~RoomSavingTest() override {
    store_.answerAtOnce = true;
    store_.answer(true);
  }

  // Logs in; returns the resume token.
  std::string login(ScriptedSession& session, const std::string& playerId,
                    const std::string& token = "") {
    Json payload{{"playerId", playerId}, {"name", playerId}};
    if (!token.empty()) {
      payload["resumeToken"] = token;
    }
    session.type(frame("login", payload));
    server_.settle();
    store_.answer(true);
    server_.settle();
    std::vector<Json> answers = parsed(session.takeReceived());
    EXPECT_EQ(answers.size(), 1u);
    return answers.empty() ? "" : answers.back()["data"].value("resumeToken", "");
  }

  // Sends, runs, and returns what each of the two players received, before any save is
  // answered.
  std::pair<std::vector<Json>, std::vector<Json>> after(ScriptedSession& sender,
                                                        const std::string& text) {
    EXPECT_TRUE(sender.type(text));
    server_.settle();
    return {parsed(host_->takeReceived()), parsed(guest_->takeReceived())};
  }

  void startGame() {
    host_ = server_.connect();
    guest_ = server_.connect();
    tokens_[0] = login(*host_, "p0");
    tokens_[1] = login(*guest_, "p1");
    host_->type(frame("create_room", {{"roomId", nullptr}}));
    server_.settle();
    roomId_ = parsed(host_->takeReceived())[0]["data"]["roomId"];
    guest_->type(frame("join_room", {{"roomId", roomId_}}));
    server_.settle();
    host_->takeReceived();
    guest_->takeReceived();
  }

  Json action(const std::string& playerId, Json fields = Json::object()) {
    fields["playerId"] = playerId;
    return Json{{"action", std::move(fields)}};
  }

  bool logged(const std::string& text) const {
    return std::any_of(log_.begin(), log_.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }

  HeldStore store_;
  std::vector<std::string> log_;
  InProcessServer server_;
  std::shared_ptr<ScriptedSession> host_;
  std::shared_ptr<ScriptedSession> guest_;
  std::string tokens_[2];
  std::string roomId_;
};

TEST_F(RoomSavingTest, NobodyHearsOfAChangeBeforeItIsSavedAndWhatWaitsKeepsItsOrder) {
  startGame();
  auto [hostSees, guestSees] = after(*host_, frame("start_game", {}));
  EXPECT_TRUE(hostSees.empty() && guestSees.empty());
  ASSERT_EQ(store_.saved.size(), 1u);
  // The seats' tokens are kept as their hashes.
  EXPECT_EQ(store_.saved[0].seats[1].tokenHash, resumeTokenHash(tokens_[1]));
  store_.answer(true);
  server_.settle();
  Json started = parsed(host_->takeReceived()).at(0);
  EXPECT_EQ(started["type"], "game_started");
  EXPECT_EQ(started["data"]["initialState"], store_.saved[0].state.toJson());
  guest_->takeReceived();

  // p0 passes; before that is saved, p1 (whose turn it will be) already sends a pass too.
  auto [a, b] = after(*host_, frame("game_action", action("p0", {{"type", "pass"}})));
  auto [c, d] = after(*guest_, frame("game_action", action("p1", {{"type", "pass"}})));
  EXPECT_TRUE(a.empty() && b.empty() && c.empty() && d.empty());
  EXPECT_EQ(store_.saved.size(), 2u);
  store_.answer(true);
  server_.settle();
  // The first save answered lets p1's move be taken up, which waits for its own save.
  std::vector<Json> hostSaw = parsed(host_->takeReceived());
  ASSERT_EQ(hostSaw.size(), 1u);
  EXPECT_EQ(hostSaw[0]["data"]["state"]["turnIndex"], 1);
  ASSERT_EQ(store_.saved.size(), 3u);
  store_.answer(true);
  server_.settle();
  hostSaw = parsed(host_->takeReceived());
  ASSERT_EQ(hostSaw.size(), 1u);
  EXPECT_EQ(hostSaw[0]["data"]["state"], store_.saved[2].state.toJson());
  EXPECT_EQ(hostSaw[0]["data"]["state"]["turnIndex"], 0);
}

TEST_F(RoomSavingTest, AMoveWhoseSaveFailsIsRefusedAndUndone) {
  startGame();
  after(*host_, frame("start_game", {}));
  store_.answer(true);
  server_.settle();
  Json state = parsed(host_->takeReceived()).at(0)["data"]["initialState"];
  guest_->takeReceived();
  std::string cardId = state["tier1Cards"][0]["id"];
  std::string reserve =
      frame("game_action", action("p0", {{"type", "reserve_card"}, {"cardId", cardId}}));

  after(*host_, reserve);
  store_.answer(false);
  server_.settle();
  std::vector<Json> hostSaw = parsed(host_->takeReceived());
  ASSERT_EQ(hostSaw.size(), 1u);
  EXPECT_EQ(hostSaw[0]["data"]["message"],
            "The server could not save this move, so it was not played; try again");
  EXPECT_TRUE(guest_->takeReceived().empty());
  EXPECT_TRUE(logged("SAVING THE GAME FAILED: \"disk full\""));

  // The card drawn for the failed attempt went back on its pile: the retry draws it again.
  after(*host_, reserve);
  store_.answer(true);
  server_.settle();
  ASSERT_EQ(store_.saved.size(), 3u);
  EXPECT_EQ(store_.saved[2].state, store_.saved[1].state);
  EXPECT_EQ(store_.saved[2].piles, store_.saved[1].piles);
  EXPECT_EQ(parsed(guest_->takeReceived()).at(0)["data"]["state"], store_.saved[2].state.toJson());
}

TEST_F(RoomSavingTest, ASeatedPlayersNewTokenIsSavedBeforeItIsGiven) {
  startGame();
  after(*host_, frame("start_game", {}));
  store_.answer(true);
  server_.settle();
  guest_->drop();
  server_.settle();

  auto back = server_.connect();
  back->type(frame("login", {{"playerId", "p1"}, {"name", "p1"}, {"resumeToken", tokens_[1]}}));
  server_.settle();
  EXPECT_TRUE(back->takeReceived().empty());
  store_.answer(true);
  server_.settle();
  std::vector<Json> answers = parsed(back->takeReceived());
  ASSERT_EQ(answers.size(), 1u);
  std::string token = answers[0]["data"]["resumeToken"];
  EXPECT_NE(token, tokens_[1]);
  EXPECT_EQ(store_.saved.back().seats[1].tokenHash, resumeTokenHash(token));
}

TEST_F(RoomSavingTest, ARestoredGameTakesBackOnlyItsPlayersWithTheirTokens) {
  RoomRecord record = test::midGameRecord();
  std::shared_ptr<Room> room = server_.rooms().restore(server_.context(), record);
  ASSERT_NE(room, nullptr);
  room->resume(std::chrono::milliseconds(record.turnMillisLeft));
  server_.settle();

  auto impostor = server_.connect();
  impostor->type(
      frame("login", {{"playerId", "p0"}, {"name", "X"}, {"resumeToken", "token of p1"}}));
  server_.settle();
  EXPECT_EQ(parsed(impostor->takeReceived()).at(0)["type"], "error");

  auto player = server_.connect();
  login(*player, "p0", "token of p0");
  player->type(frame("join_room", {{"roomId", record.roomId}}));
  server_.settle();
  std::vector<Json> answers = parsed(player->takeReceived());
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[1]["type"], "game_started");
  EXPECT_EQ(answers[2]["type"], "game_log");
  EXPECT_EQ(answers[3]["type"], "room_update");
  EXPECT_EQ(GameState::fromJson(answers[1]["data"]["initialState"]), record.state);
  EXPECT_EQ(answers[1]["data"]["settings"]["turnDuration"], 60);
}

}  // namespace
}  // namespace glimmora::testing
