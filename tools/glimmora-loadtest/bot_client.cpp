// The bot client's reactions to the server's messages.
#include "bot_client.h"

#include <iostream>

#include "glimmora_shared/ai/bot_factory.h"
#include "glimmora_shared/models/game_state.h"
#include "quick_move.h"

namespace glimmora::loadtest {

namespace {

// Long enough that no turn of a loaded server times out and skews the count.
constexpr int kTurnSeconds = 3600;

// Seat turns after which a game is given up; bots finish nearly all games well within this.
constexpr std::size_t kMaxActionsPerGame = 400;

}  // namespace

// The move into playerId_ empties the parameter, so the bot is built from the member, which is
// declared before bot_ and therefore already set. Without a difficulty bot_ stays null, and
// onState takes that as the sign to play the quick move.
BotClient::BotClient(boost::asio::io_context& io, boost::asio::ip::tcp::endpoint server,
                     std::string playerId, std::size_t seat, RoomPlan& plan, GameLoadStats& stats,
                     std::optional<BotDifficulty> difficulty, std::uint64_t seed,
                     std::chrono::milliseconds thinkTime)
    : WsPeer(io, server),
      playerId_(std::move(playerId)),
      seat_(seat),
      plan_(plan),
      stats_(stats),
      bot_(difficulty ? BotFactory::createBot(*difficulty, playerId_, seed) : nullptr),
      thinkTime_(thinkTime),
      thinkTimer_(io) {}

void BotClient::onOpen() {
  sendMessage("login", Json{{"playerId", playerId_}, {"name", "Bot " + playerId_}});
}

void BotClient::joinRoom() {
  sendMessage("join_room", Json{{"roomId", plan_.roomId}});
}

// done_ is set before closing so that onClosed doesn't count this connection as lost.
void BotClient::leave() {
  done_ = true;
  close();
}

void BotClient::sendMessage(const char* type, const Json& payload) {
  Json message = Json::object();
  message["type"] = type;
  message["payload"] = payload;
  send(message.dump());
}

// State frames go through the scan first; a full parse is left to the other messages. An exception
// from the scan, the parse, a handler or the bot ends up here: the first five are printed, all are
// counted, and the client closes without done_, so it counts as lost too.
void BotClient::onMessage(std::string_view text) {
  // The server's answers are input like any other: one it cannot have meant ends this client.
  try {
    if (std::optional<ScannedState> state = scanStateFrame(text, playerId_)) {
      ++stats_.stateMessages;
      stats_.stateBytes += text.size();
      return onState(*state, text);
    }
    handle(Json::parse(text));
  } catch (const std::exception& error) {
    if (stats_.unreadable++ < 5) {
      std::cerr << playerId_ << " could not read a message: " << error.what() << "\n";
    }
    close();
  }
}

// Logins and the room's creation can come in either order. A guest whose login is acknowledged
// first is sent in by the room_created branch; one acknowledged later finds roomId filled and
// joins by itself. Either way it joins once.
void BotClient::handle(const Json& message) {
  const std::string type = message.at("type").get<std::string>();
  const Json data = message.value("data", Json::object());
  if (type == "login_ack") {
    loggedIn_ = true;
    if (seat_ == 0) {
      sendMessage("create_room",
                  Json{{"roomId", nullptr}, {"settings", {{"turnDuration", kTurnSeconds}}}});
    } else if (!plan_.roomId.empty()) {
      joinRoom();
    }
  } else if (type == "room_created") {
    plan_.roomId = data.at("roomId").get<std::string>();
    for (std::size_t i = 1; i < plan_.seats.size(); ++i) {
      if (plan_.seats[i]->loggedIn_) {
        plan_.seats[i]->joinRoom();
      }
    }
  } else if (type == "joined_room") {
    // The host takes no part in this count: with three seats, the second joined_room makes 2 == 3
    // - 1 and the host starts the game.
    if (++plan_.joined == plan_.seats.size() - 1) {
      plan_.seats[0]->sendMessage("start_game", Json::object());
    }
  } else if (type == "error") {
    // A refusal is only counted, and the first five printed; the connection stays open.
    if (stats_.refusals++ < 5) {
      std::cerr << playerId_ << " refused: " << data.value("message", "") << "\n";
    }
  }
}

void BotClient::onState(const ScannedState& state, std::string_view frame) {
  auto now = std::chrono::steady_clock::now();
  stats_.lastState = now;
  // The first state after an action ends its round trip. Clearing sentAt_ keeps later states,
  // caused by other seats, from being timed against the same action.
  if (sentAt_) {
    stats_.roundTrips.add(now - *sentAt_);
    sentAt_.reset();
  }
  if (state.finished) {
    // Each client of the room leaves on its own finished state, but only the host counts the game.
    if (seat_ == 0) {
      ++stats_.gamesFinished;
    }
    return leave();
  }
  if (!state.onTurn) {
    return;
  }
  // The counter is shared by the room's seats. Turns numbered 0 to 399 are played; the next one
  // finds 400 and makes every seat leave.
  if (plan_.actions++ == kMaxActionsPerGame) {
    ++stats_.gamesCut;
    for (auto& seat : plan_.seats) {
      seat->leave();
    }
    return;
  }
  std::string action = bot_ ? botMove(frame) : quickMove(state, playerId_);
  if (thinkTime_.count() == 0) {
    return sendAction(std::move(action));
  }
  // The move is already worked out, so the wait holds only the finished text and not the frame.
  // Setting a new expiry cancels a wait still pending, whose handler then gets an error and sends
  // nothing.
  thinkTimer_.expires_after(thinkTime_);
  thinkTimer_.async_wait([self = std::static_pointer_cast<BotClient>(shared_from_this()),
                          action = std::move(action)](boost::system::error_code error) mutable {
    if (!error) {
      self->sendAction(std::move(action));
    }
  });
}

std::string BotClient::botMove(std::string_view frame) {
  Json message = Json::parse(frame);
  const Json& data = message.at("data");
  // A state comes under either of two keys; when both are missing, at() throws and onMessage deals
  // with it.
  const Json& state = data.contains("initialState") ? data.at("initialState") : data.at("state");
  Json payload = Json::object();
  payload["action"] = actionToJson(bot_->computeNextMove(GameState::fromJson(state)));
  Json action = Json::object();
  action["type"] = "game_action";
  action["payload"] = std::move(payload);
  return action.dump();
}

void BotClient::sendAction(std::string message) {
  // The clock starts here, after the bot's thinking and the pause, so neither counts in the round
  // trip.
  sentAt_ = std::chrono::steady_clock::now();
  if (!stats_.firstAction) {
    stats_.firstAction = sentAt_;
  }
  ++stats_.actions;
  send(std::move(message));
}

void BotClient::onClosed(std::optional<int>) {
  thinkTimer_.cancel();
  if (!done_) {
    ++stats_.connectionsLost;
  }
  // The host's closing alone ends the room's game, whether it was finished, cut or lost. The
  // callback is moved to a local, which owns it while it runs.
  if (seat_ == 0 && plan_.onFinished) {
    auto finished = std::move(plan_.onFinished);
    finished();
  }
}

}  // namespace glimmora::loadtest
