// A game read back from a record, played in process: its players log in with their tokens,
// take their seats again, act, and the messages each of them received are read as JSON.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glimmora_server/room.h"
#include "glimmora_server/testing/in_process_server.h"
#include "room_record_fixture.h"

namespace glimmora::test {

class RestoredTable {
 public:
  // `store`, when given, is handed every save (and must outlive the table).
  explicit RestoredTable(const RoomRecord& record, ServerLimits limits = {},
                         RoomStore* store = nullptr)
      : server_(
            limits, [this](std::string_view line) { log_.emplace_back(line); }, store),
        roomId_(record.roomId) {
    room_ = server_.rooms().restore(server_.context(), record);
    room_->resume(std::chrono::milliseconds(record.turnMillisLeft));
    server_.settle();
    for (const SeatRecord& seat : record.seats) {
      ids_.push_back(seat.player.uuid());
      tokens_.push_back("token of " + seat.player.uuid());
      sessions_.push_back(nullptr);
    }
  }

  // Seat `seat`'s player logs in with the token of their last login (at first the fixture's)
  // and takes the seat again; returns every message that brought.
  std::vector<Json> returnTo(std::size_t seat) {
    sessions_[seat] = server_.connect();
    type(seat, "login",
         Json{{"playerId", ids_[seat]},
              {"name", "Name of " + ids_[seat]},
              {"resumeToken", tokens_[seat]}});
    std::vector<Json> messages = received(seat);
    for (const Json& message : messages) {
      if (message["type"] == "login_ack") {
        tokens_[seat] = message["data"]["resumeToken"].get<std::string>();
      }
    }
    type(seat, "join_room", Json{{"roomId", roomId_}});
    for (Json& message : received(seat)) {
      messages.push_back(std::move(message));
    }
    return messages;
  }

  // Sends one message from the seat and lets the server handle everything it leads to.
  void type(std::size_t seat, const std::string& type, Json payload) {
    ASSERT_TRUE(sessions_[seat]->type(Json{{"type", type}, {"payload", std::move(payload)}}.dump()))
        << "seat " << seat << " still waits for an answer";
    server_.settle();
  }
  void act(std::size_t seat, Json action) { type(seat, "game_action", Json{{"action", action}}); }
  void drop(std::size_t seat) {
    sessions_[seat]->drop();
    server_.settle();
  }

  // The messages the seat received since last asked, parsed.
  std::vector<Json> received(std::size_t seat) {
    std::vector<Json> messages;
    for (const std::string& text : sessions_[seat]->takeReceived()) {
      messages.push_back(Json::parse(text));
    }
    return messages;
  }

  const std::string& id(std::size_t seat) const { return ids_[seat]; }
  testing::InProcessServer& server() { return server_; }
  const std::vector<std::string>& log() const { return log_; }

 private:
  std::vector<std::string> log_;
  testing::InProcessServer server_;
  std::string roomId_;
  std::shared_ptr<Room> room_;
  std::vector<std::string> ids_;
  std::vector<std::string> tokens_;
  std::vector<std::shared_ptr<testing::ScriptedSession>> sessions_;
};

// The states among the messages ("game_started" and "game_update"), in order.
inline std::vector<Json> statesIn(const std::vector<Json>& messages) {
  std::vector<Json> states;
  for (const Json& message : messages) {
    if (message["type"] == "game_started") {
      states.push_back(message["data"]["initialState"]);
    } else if (message["type"] == "game_update") {
      states.push_back(message["data"]["state"]);
    }
  }
  return states;
}

}  // namespace glimmora::test
