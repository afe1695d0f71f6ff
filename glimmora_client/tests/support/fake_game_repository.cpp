// States are delivered by the repository interface's publishing rule, as the real ones are.
#include "fake_game_repository.h"

#include "glimmora_shared/util/errors.h"

namespace glimmora {

// The turn rule starts as passTurn, so applyAction works without a call to setAdvance().
FakeGameRepository::FakeGameRepository(std::optional<GameState> firstState, QObject* parent)
    : IGameRepository(parent), firstState_(std::move(firstState)), advance_(passTurn) {}

GameState FakeGameRepository::currentState() const {
  if (!state_) {
    throw GameException("Game not initialized");
  }
  return *state_;
}

void FakeGameRepository::initialize(const std::vector<PlayerIdentity>& players) {
  players_ = players;
  if (firstState_) {
    // Without a first state nothing is published, and currentState() throws until the test
    // publishes one.
    publish(*firstState_);
  }
}

void FakeGameRepository::applyAction(const Action& action) {
  // Recorded before the failure check, so a refused move still appears in applied().
  applied_.push_back(actionToJson(action));
  if (failure_) {
    // The exchange empties failure_ before the throw, so one request refuses a single move.
    std::string message = *std::exchange(failure_, std::nullopt);
    throw GameException(message);
  }
  publish(advance_(currentState(), applied_.back()));
}

void FakeGameRepository::publish(const GameState& state) {
  state_ = state;
  publishState(state);
}

GameState passTurn(const GameState& state, const Json&) {
  int seats = static_cast<int>(state.playerStates().size());
  // With 4 seats, seat 3 passes to (3 + 1) % 4 = 0. The state needs at least one player.
  return state.copyWith({.turnIndex = (state.turnIndex() + 1) % seats});
}

}  // namespace glimmora
