// Writes the seed corpus of the server fuzz targets: whole games between bots as the clients
// sent them (one with a player who drops and comes back with the resume token), the base game
// of the structured mode, a handful of hostile messages, and a game record as the data file
// keeps it, from the middle of the first game.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "glimmora_server/fuzz/fuzz_script.h"
#include "glimmora_server/store/room_store.h"
#include "glimmora_server/testing/in_process_server.h"
#include "glimmora_shared/ai/bot_factory.h"
#include "glimmora_shared/models/game_state.h"

namespace {

using namespace glimmora;
using testing::InProcessServer;
using testing::ScriptedSession;

std::string frame(const std::string& type, Json payload) {
  return Json{{"type", type}, {"payload", std::move(payload)}}.dump();
}

// Plays through the in-process server and keeps each step as a script line, with the room id
// and the resume token written as their placeholders.
// Keeps the records the rooms save, as text.
class KeptRecords final : public RoomStore {
 public:
  void save(RoomRecord record, std::int64_t, Done done) override {
    records.push_back(encodeRoomRecord(record));
    done(std::nullopt);
  }

  // The first record of a game over.
  std::string finished() const {
    for (const std::string& record : records) {
      if (record.find(R"("status":"finished")") != std::string::npos) {
        return record;
      }
    }
    return {};
  }

  std::vector<std::string> records;
};

class Recorder {
 public:
  explicit Recorder(KeptRecords* store = nullptr) : server_({}, {}, store) {}

  void send(std::size_t slot, const std::string& text) {
    script_ += std::to_string(slot) + " " + text + "\n";
    std::string live = text;
    replace(live, "$ROOM", roomId_);
    replace(live, "$TOKEN", tokens_[slot]);
    if (!sessions_[slot] || !sessions_[slot]->open()) {
      sessions_[slot] = server_.connect();
    }
    sessions_[slot]->type(live);
    server_.settle();
    for (std::size_t i = 0; i < sessions_.size(); ++i) {
      if (!sessions_[i]) {
        continue;
      }
      for (const std::string& answer : sessions_[i]->takeReceived()) {
        Json message = Json::parse(answer);
        const Json& data = message["data"];
        if (message["type"] == "room_created") {
          roomId_ = data["roomId"];
        } else if (message["type"] == "login_ack") {
          tokens_[i] = data["resumeToken"];
        } else if (message["type"] == "game_started") {
          state_ = data["initialState"];
        } else if (message["type"] == "game_update") {
          state_ = data["state"];
        }
      }
    }
  }

  void drop(std::size_t slot) {
    script_ += std::to_string(slot) + "!\n";
    sessions_[slot]->drop();
    server_.settle();
    sessions_[slot].reset();
  }

  const Json& state() const { return state_; }
  const std::string& script() const { return script_; }

 private:
  static void replace(std::string& text, const std::string& from, const std::string& to) {
    if (auto at = text.find(from); at != std::string::npos) {
      text.replace(at, from.size(), to);
    }
  }

  InProcessServer server_;
  std::vector<std::shared_ptr<ScriptedSession>> sessions_{3};
  std::vector<std::string> tokens_{3};
  std::string roomId_;
  Json state_;
  std::string script_;
};

// A game between bots, to its end or for `turns` turns.
std::string wholeGame(int players, bool dropAndReturn, KeptRecords* store = nullptr,
                      int turns = 400) {
  Recorder recorder(store);
  std::vector<std::unique_ptr<BotBase>> bots;
  for (int seat = 0; seat < players; ++seat) {
    std::string id = "seat" + std::to_string(seat);
    recorder.send(seat, frame("login", {{"playerId", id}, {"name", "Player " + id}}));
    bots.push_back(BotFactory::createBot(BotDifficulty::easy, id, 11 + seat));
  }
  recorder.send(0,
                frame("create_room", {{"roomId", nullptr}, {"settings", {{"turnDuration", 60}}}}));
  for (int seat = 1; seat < players; ++seat) {
    recorder.send(seat, frame("join_room", {{"roomId", "$ROOM"}}));
  }
  recorder.send(0, frame("start_game", Json::object()));
  for (int turn = 0; turn < turns && recorder.state()["status"] == "playing"; ++turn) {
    GameState state = GameState::fromJson(recorder.state());
    auto seat = static_cast<std::size_t>(state.turnIndex());
    if (dropAndReturn && turn == 10) {
      recorder.drop(1);
      recorder.send(
          1, frame("login",
                   {{"playerId", "seat1"}, {"name", "Player seat1"}, {"resumeToken", "$TOKEN"}}));
      recorder.send(1, frame("join_room", {{"roomId", "$ROOM"}}));
    }
    recorder.send(
        seat, frame("game_action", {{"action", actionToJson(bots[seat]->computeNextMove(state))}}));
  }
  return recorder.script();
}

// A game of three that ends apart from its rules: claims refused and malformed, a player who
// resigns and one who drops, the game over, and a new one dealt in the same room.
std::string endings(KeptRecords* store) {
  Recorder recorder(store);
  for (int seat = 0; seat < 3; ++seat) {
    std::string id = "seat" + std::to_string(seat);
    recorder.send(seat, frame("login", {{"playerId", id}, {"name", "Player \xe2\x82\xac" + id}}));
  }
  recorder.send(0, frame("create_room", {{"roomId", nullptr}}));
  recorder.send(0, frame("room_settings", {{"settings", {{"awayLimitSeconds", 30}}}}));
  recorder.send(1, frame("join_room", {{"roomId", "$ROOM"}}));
  recorder.send(2, frame("join_room", {{"roomId", "$ROOM"}}));
  recorder.send(0, frame("resign", Json::object()));
  recorder.send(0, frame("start_game", Json::object()));
  recorder.send(0, frame("claim", {{"seat", 1}, {"decision", "end"}}));
  recorder.drop(2);
  recorder.send(0, frame("claim", {{"seat", 2}, {"decision", "continue"}}));
  recorder.send(0, R"({"type":"claim","payload":{"seat":"2\u20ac\ud800","decision":"end"}})");
  recorder.send(0, frame("claim", {{"seat", 18446744073709551615u}, {"decision", "end"}}));
  recorder.send(1, frame("resign", Json::object()));
  recorder.send(1, frame("game_action", {{"action", {{"type", "pass"}, {"playerId", "seat1"}}}}));
  recorder.send(0, frame("game_action", {{"action", {{"type", "pass"}, {"playerId", "seat0"}}}}));
  recorder.send(0, frame("resign", Json::object()));
  recorder.send(1, frame("play_again", Json::object()));
  recorder.send(0, frame("play_again", Json::object()));
  recorder.send(0, frame("play_again", Json::object()));
  return recorder.script();
}

std::string baseGame() {
  std::string script;
  for (const std::string& step : glimmora::fuzz::baseGameScript()) {
    script += step + "\n";
  }
  return script;
}

std::string hostile() {
  const std::string a31(31, 'a');
  return "0 {\"type\":\"" + a31 + "\xe2\x82\xac\"}\n" +
         "0 {\"type\":\"login\",\"payload\":{\"playerId\":\"p\xe2\x82\xac\",\"name\":\"x\"}}\n" +
         "0 {\"type\":\"login\",\"payload\":{\"playerId\":\"p\",\"name\":\"\xff\xfe\"}}\n" +
         "0 {\"type\":\"\\ud800\"}\n" +
         "1 {\"type\":\"login\",\"payload\":{\"playerId\":\"q\",\"name\":\"q\"}}\n" +
         "1 {\"type\":\"join_room\",\"payload\":{\"roomId\":\"\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac"
         "\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\"}}\n" +
         "1 {\"type\":\"create_room\",\"payload\":{\"settings\":{\"turnDuration\":1e400}}}\n" +
         "1 {\"type\":\"game_action\",\"payload\":{\"action\":{\"type\":\"" + a31 +
         "\xe2\x82\xac\"}}}\n" +
         "2 [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]\n";
}

// Plain HTTP: pipelined requests of every kind the server answers, a chunked body with an
// extension and a trailer, and upgrades with and without an Origin.
std::string httpRequests() {
  return "GET /health HTTP/1.1\r\nHost: x\r\n\r\n"
         "HEAD /health HTTP/1.1\r\nHost: x\r\n\r\n"
         "DELETE /health HTTP/1.1\r\nHost: x\r\n\r\n"
         "GET /nowhere HTTP/1.0\r\n\r\n"
         "GET /health HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc"
         "POST /x HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
         "5;ext=a\r\nhello\r\n0\r\nX-Trailer: t\r\n\r\n";
}

std::string httpUpgrades() {
  std::string upgrade =
      "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
  return upgrade + "Origin: http://elsewhere.example\r\n\r\n" + upgrade +
         "Origin: https://play.example\r\n\r\n" + upgrade + "\r\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: server_fuzz_seeds DIR\n");
    return 2;
  }
  std::filesystem::path dir(argv[1]);
  std::filesystem::create_directories(dir);
  KeptRecords kept;
  KeptRecords ended;
  const std::pair<const char*, std::string> seeds[] = {
      {"whole_game_2_players.txt", wholeGame(2, false, &kept)},
      {"record_mid_game.json", kept.records.at(kept.records.size() / 2)},
      {"whole_game_3_players_drop_and_return.txt", wholeGame(3, true)},
      // Short games beside the whole ones: most mutations of a whole game cost as much as the
      // game, these a few milliseconds.
      {"short_game_2_players.txt", wholeGame(2, false, nullptr, 6)},
      {"short_game_3_players_drop_and_return.txt", wholeGame(3, true, nullptr, 14)},
      {"endings_3_players.txt", endings(&ended)},
      // The save that ended that game, with its seats resigned.
      {"record_resigned.json", ended.finished()},
      {"base_game.txt", baseGame()},
      {"hostile.txt", hostile()},
      {"http_requests.txt", httpRequests()},
      {"http_upgrades.txt", httpUpgrades()},
  };
  for (const auto& [name, script] : seeds) {
    std::ofstream(dir / name, std::ios::binary) << script;
  }
  std::printf("%zu seeds written to %s\n", std::size(seeds), dir.c_str());
  return 0;
}
