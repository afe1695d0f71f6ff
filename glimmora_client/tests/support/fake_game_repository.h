// A game repository for the game screen's tests: it publishes the states a test gives it, records
// the actions it is handed and fails them on request.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "glimmora_client/repository/game_repository.h"

namespace glimmora {

class FakeGameRepository : public IGameRepository {
  Q_OBJECT

 public:
  // What an applied action (in its JSON form) turns the current state into.
  using Advance = std::function<GameState(const GameState& state, const Json& action)>;

  explicit FakeGameRepository(std::optional<GameState> firstState = std::nullopt,
                              QObject* parent = nullptr);

  GameState currentState() const override;
  int turnDuration() const override { return 45; }
  void initialize(const std::vector<PlayerIdentity>& players) override;
  void applyAction(const Action& action) override;
  void dispose() override { markDisposed(); }
  std::optional<SeatAddress> seatAddress() const override { return seat; }

  // Makes `state` current and delivers it after the caller has returned, unless disposed.
  void publish(const GameState& state);
  void setAdvance(Advance advance) { advance_ = std::move(advance); }
  void failNextActionWith(std::string message) { failure_ = std::move(message); }

  // The moves handed over, in their JSON form.
  const std::vector<Json>& applied() const { return applied_; }
  const std::optional<std::vector<PlayerIdentity>>& initializedWith() const { return players_; }
  bool disposed() const { return isDisposed(); }

  // The seat an online game's repository reports; none, like a local game, until set.
  std::optional<SeatAddress> seat;

 private:
  std::optional<GameState> firstState_;
  std::optional<GameState> state_;
  Advance advance_;
  std::optional<std::string> failure_;
  std::vector<Json> applied_;
  std::optional<std::vector<PlayerIdentity>> players_;
};

// The turn passes to the next seat; nothing else changes.
GameState passTurn(const GameState& state, const Json& action);

}  // namespace glimmora
