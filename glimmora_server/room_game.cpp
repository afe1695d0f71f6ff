// Client actions checked, given their drawn cards and applied.
#include "glimmora_server/room_game.h"

#include <memory>

#include "glimmora_server/server_log.h"
#include "glimmora_shared/logic/strategies/win_strategy.h"
#include "glimmora_shared/logic/validators/action_validator.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

std::shared_ptr<const WinStrategy> winStrategy() {
  static const auto strategy = std::make_shared<const PointsWinStrategy>(kWinningPoints);
  return strategy;
}

// The message of a failure, without the "Exception: " prefix the screens add themselves.
std::string refusalText(const std::exception& error) {
  if (dynamic_cast<const GameException*>(&error) != nullptr) {
    return error.what();
  }
  return "Invalid action: " + errorText(error);
}

}  // namespace

RoomGame::RoomGame(GameSetupResult setup, SeatStandings seats)
    : engine_(std::move(setup.state), winStrategy()),
      piles_(std::move(setup.deck1), std::move(setup.deck2), std::move(setup.deck3)),
      seats_(seats.size() == 0 ? SeatStandings(state().players().size()) : std::move(seats)) {}

bool RoomGame::finished() const {
  return state().status() == GameStatus::finished;
}

std::optional<std::string> RoomGame::apply(const std::string& playerId, Json action) {
  auto type = action.find("type");
  if (type == action.end() || !type->is_string()) {
    return "Action needs a \"type\"";
  }
  // Only finished moves are accepted. The engine's draft controls stay local: a staged draft would
  // be stored and sent to every player as the client wrote it, and a confirmed one would execute
  // card members no pile supplied.
  const auto& typeName = type->get_ref<const std::string&>();
  if (!isActionTypeName(typeName)) {
    return "Unsupported action type " + ServerLog::quote(typeName, 32);
  }
  auto actor = action.find("playerId");
  if (actor == action.end() || !actor->is_string() ||
      actor->get_ref<const std::string&>() != playerId) {
    return "You can only act as yourself: the action's playerId must be " +
           ServerLog::quote(playerId);
  }
  if (std::optional<std::size_t> seat = state().playerIndex(playerId);
      seat && *seat < seats_.size() && seats_.isOut(*seat)) {
    return "You have resigned from this game";
  }
  std::optional<PileDraw> drawn;
  try {
    // Card members the client put in are not read: only the piles supply cards.
    Action move = actionFromJson(action);
    if (std::optional<std::string> refusal = ActionValidator::validate(state(), move)) {
      return refusal;
    }
    drawn = piles_.drawFor(state(), move);
    engine_.applyAction(move, drawn ? std::optional(drawn->card) : std::nullopt);
  } catch (const std::exception& error) {
    if (drawn) {
      piles_.putBack(*drawn);
    }
    return refusalText(error);
  }
  if (drawn) {
    draws_.push_back(std::move(*drawn));
  }
  return std::nullopt;
}

void RoomGame::timeout() {
  engine_.resolveTimeout();
}

void RoomGame::resign(std::size_t seat) {
  seats_.goOut(seat, SeatOut::resigned);
  if (seats_.inGame() <= 1) {
    end();
  }
}

void RoomGame::endWithout(const std::vector<std::size_t>& away) {
  for (std::size_t seat : away) {
    seats_.goOut(seat, SeatOut::away);
  }
  end();
}

void RoomGame::end() {
  engine_ = GlimmoraGameEngine(state().copyWith({.status = GameStatus::finished}), winStrategy());
}

bool RoomGame::turnPassesAtOnce() const {
  if (finished() || state().turnIndex() < 0 ||
      static_cast<std::size_t>(state().turnIndex()) >= seats_.size()) {
    return false;
  }
  bool someonePlays = false;
  for (std::size_t seat = 0; seat < seats_.size(); ++seat) {
    someonePlays = someonePlays || !seats_.passesAtOnce(seat);
  }
  return someonePlays && seats_.passesAtOnce(static_cast<std::size_t>(state().turnIndex()));
}

void RoomGame::restore(const Checkpoint& checkpoint) {
  while (draws_.size() > checkpoint.draws) {
    piles_.putBack(draws_.back());
    draws_.pop_back();
  }
  engine_ = GlimmoraGameEngine(checkpoint.state, winStrategy());
  seats_ = checkpoint.seats;
}

}  // namespace glimmora
