// End to end: the real server process on loopback and several RemoteGameRepository clients
// playing through it, moves chosen by the core library's bots.
#include <gtest/gtest.h>
#include <QTest>
#include <memory>

#include "glimmora_client/core/network/resume_token_store.h"
#include "glimmora_client/net/websocket_connection.h"
#include "glimmora_client/repository/remote_game_repository.h"
#include "glimmora_shared/ai/bot_factory.h"
#include "server_process.h"

namespace glimmora::test {
namespace {

constexpr int kPatienceMs = 20000;

// One player's client: the repository and everything it has published.
class OnlinePlayer {
 public:
  // `tokens` is the client's memory of its resume tokens, shared by every connection it makes.
  OnlinePlayer(const QString& url, std::string id, ResumeTokenStore* tokens) : id_(std::move(id)) {
    connection = std::make_unique<WebSocketConnection>(url, tokens);
    repository = std::make_unique<RemoteGameRepository>(*connection);
    QObject::connect(repository.get(), &IGameRepository::stateReceived, repository.get(),
                     [this](const GameState& state) { states.push_back(state); });
    QObject::connect(connection.get(), &ServerConnection::eventReceived, repository.get(),
                     [this](const Json& event) { events.push_back(event); });
  }

  const std::string& id() const { return id_; }

  // The data of the next event of this type not yet taken; null after waiting in vain.
  Json nextEvent(const std::string& type) {
    Json found;
    (void)QTest::qWaitFor(
        [&] {
          for (; cursor_ < events.size(); ++cursor_) {
            if (events[cursor_]["type"] == type) {
              found = events[cursor_++]["data"];
              return true;
            }
          }
          return false;
        },
        kPatienceMs);
    return found;
  }

  std::string nextError() {
    Json error = nextEvent("error");
    return error.is_null() ? "(no error)" : error["message"].get<std::string>();
  }

  bool waitForStates(std::size_t count) {
    return QTest::qWaitFor([&] { return states.size() >= count; }, kPatienceMs);
  }

  // Logs in; false when the server refused (the id still held by a closing connection).
  bool login() {
    connection->loginWithId(id_, "Player " + id_);
    (void)QTest::qWaitFor(
        [&] {
          return std::any_of(
              events.begin() + static_cast<std::ptrdiff_t>(cursor_), events.end(),
              [](const Json& e) { return e["type"] == "login_ack" || e["type"] == "error"; });
        },
        kPatienceMs);
    return !nextEvent("login_ack").is_null();
  }

  void act(const Action& action) { repository->applyAction(action); }
  void act(const Json& action) { act(actionFromJson(action)); }

  std::unique_ptr<WebSocketConnection> connection;
  std::unique_ptr<RemoteGameRepository> repository;
  std::vector<GameState> states;
  std::vector<Json> events;

 private:
  std::string id_;
  std::size_t cursor_ = 0;
};

Json pass(const std::string& playerId) {
  return Json{{"type", "pass"}, {"playerId", playerId}};
}

class OnlineGameTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(server_.port(), 0) << server_.output().toStdString(); }

  void TearDown() override {
    players_.clear();
    // SIGTERM must end the server cleanly even with rooms and games in progress.
    EXPECT_EQ(server_.stop(), 0) << server_.output().toStdString();
    if (HasFailure()) {
      std::cerr << server_.output().toStdString();
    }
  }

  OnlinePlayer& addPlayer(const std::string& id) {
    players_.push_back(std::make_unique<OnlinePlayer>(server_.url(), id, &tokens_));
    EXPECT_TRUE(players_.back()->login()) << id;
    return *players_.back();
  }

  // `count` players in a new room of the first, started; every client has the first state.
  void startGame(int count) {
    for (int i = 0; i < count; ++i) {
      addPlayer("p" + std::to_string(i));
    }
    players_[0]->connection->createRoom(60);
    roomId_ = players_[0]->nextEvent("room_created")["roomId"].get<std::string>();
    for (int i = 1; i < count; ++i) {
      players_[static_cast<std::size_t>(i)]->connection->joinRoom(roomId_);
      ASSERT_EQ(players_[static_cast<std::size_t>(i)]->nextEvent("joined_room")["roomId"], roomId_);
    }
    players_[0]->connection->startGame();
    for (auto& player : players_) {
      ASSERT_TRUE(player->waitForStates(1));
      ASSERT_FALSE(player->nextEvent("game_started").is_null());
    }
  }

  ServerProcess server_;
  // In memory only: the test leaves the system's credential store alone.
  ResumeTokenStore tokens_{nullptr};
  std::vector<std::unique_ptr<OnlinePlayer>> players_;
  std::string roomId_;
};

TEST_F(OnlineGameTest, BotsPlayAWholeGameAndEveryClientSeesTheSameStatesInOrder) {
  startGame(3);
  std::vector<std::unique_ptr<BotBase>> bots;
  for (int seat = 0; seat < 3; ++seat) {
    bots.push_back(BotFactory::createBot(BotDifficulty::standard, "p" + std::to_string(seat),
                                         static_cast<std::uint64_t>(seat) + 11));
  }
  std::size_t turns = 0;
  while (players_[0]->states.back().status() == GameStatus::playing && turns < 600) {
    const GameState& state = players_[0]->states.back();
    auto seat = static_cast<std::size_t>(state.turnIndex());
    players_[seat]->act(bots[seat]->computeNextMove(state));
    ++turns;
    for (auto& player : players_) {
      ASSERT_TRUE(player->waitForStates(turns + 1)) << "turn " << turns;
    }
  }
  EXPECT_EQ(players_[0]->states.back().status(), GameStatus::finished);
  EXPECT_EQ(players_[1]->states, players_[0]->states);
  EXPECT_EQ(players_[2]->states, players_[0]->states);
  for (auto& player : players_) {
    EXPECT_EQ(player->repository->turnDuration(), 60);
    EXPECT_EQ(std::count_if(player->events.begin(), player->events.end(),
                            [](const Json& e) { return e["type"] == "error"; }),
              0);
  }
}

TEST_F(OnlineGameTest, OutOfTurnIllegalAndImpersonatedActionsAreRefusedAndChangeNothing) {
  startGame(2);
  OnlinePlayer& first = *players_[0];
  OnlinePlayer& second = *players_[1];
  GameState dealt = first.states.back();

  second.act(pass("p1"));
  EXPECT_EQ(second.nextError(), "Not your turn");
  second.act(pass("p0"));
  EXPECT_EQ(second.nextError(),
            "You can only act as yourself: the action's playerId must be \"p1\"");
  first.act(Json{{"type", "take_gems"}, {"playerId", "p0"}, {"gems", {{"gold", 2}}}});
  EXPECT_EQ(first.nextError(), "Cannot take 2 gold");

  first.act(Json{{"type", "take_gems"}, {"playerId", "p0"}, {"gems", {{"red", 1}}}});
  for (OnlinePlayer* player : {&first, &second}) {
    ASSERT_TRUE(player->waitForStates(2));
    EXPECT_EQ(player->states.size(), 2u);
    const GameState& next = player->states.back();
    EXPECT_EQ(next.turnIndex(), 1);
    EXPECT_EQ(next.playerStates()[0].gems()[Gem::red], 1);
    EXPECT_EQ(next.availableGems()[Gem::red], dealt.availableGems()[Gem::red] - 1);
  }
}

TEST_F(OnlineGameTest, FullAndStartedRoomsRefuseNewPlayers) {
  for (int i = 0; i < 4; ++i) {
    addPlayer("p" + std::to_string(i));
  }
  players_[0]->connection->createRoom(45);
  roomId_ = players_[0]->nextEvent("room_created")["roomId"].get<std::string>();
  for (std::size_t i = 1; i < 4; ++i) {
    players_[i]->connection->joinRoom(roomId_);
    ASSERT_FALSE(players_[i]->nextEvent("joined_room").is_null());
  }
  OnlinePlayer& fifth = addPlayer("p4");
  fifth.connection->joinRoom(roomId_);
  EXPECT_EQ(fifth.nextError(), "Room " + roomId_ + " is full");

  players_[0]->connection->startGame();
  ASSERT_TRUE(players_[3]->waitForStates(1));
  EXPECT_EQ(players_[3]->repository->turnDuration(), 45);
  OnlinePlayer& late = addPlayer("p5");
  late.connection->joinRoom(roomId_);
  EXPECT_EQ(late.nextError(), "Game in room " + roomId_ + " has already started");
}

TEST_F(OnlineGameTest, ADroppedClientReconnectsToItsSeat) {
  startGame(2);
  players_[1]->repository->dispose();
  players_[0]->act(pass("p0"));
  ASSERT_TRUE(players_[0]->waitForStates(2));

  // The client comes back with the token the server gave it; until the server has seen the old
  // connection close, the id is taken and the login refused, and each refused attempt is a new
  // repository, as a player pressing Connect again would make.
  std::unique_ptr<OnlinePlayer> back;
  for (int attempt = 0; attempt < 50 && !back; ++attempt) {
    auto candidate = std::make_unique<OnlinePlayer>(server_.url(), "p1", &tokens_);
    if (candidate->login()) {
      back = std::move(candidate);
    }
  }
  ASSERT_TRUE(back);
  back->connection->joinRoom(roomId_);
  EXPECT_EQ(back->nextEvent("joined_room")["roomId"], roomId_);
  ASSERT_TRUE(back->waitForStates(1));
  EXPECT_EQ(back->states.back(), players_[0]->states.back());
  EXPECT_FALSE(back->nextEvent("game_started").is_null());

  back->act(pass("p1"));
  ASSERT_TRUE(back->waitForStates(2));
  ASSERT_TRUE(players_[0]->waitForStates(3));
  EXPECT_EQ(back->states.back(), players_[0]->states.back());
  EXPECT_EQ(back->states.back().turnIndex(), 0);
}

}  // namespace
}  // namespace glimmora::test
