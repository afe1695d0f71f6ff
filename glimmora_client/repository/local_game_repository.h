// An offline game run inside the client: it owns the rules engine, the three hidden draw piles and
// the turn timer, and publishes every new state.
#pragma once

#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>

#include "glimmora_client/repository/game_repository.h"
#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/utils/card_piles.h"

namespace glimmora {

class LocalGameRepository final : public IGameRepository {
  Q_OBJECT

 public:
  // turnDuration is in seconds and fixed for the repository's life.
  explicit LocalGameRepository(int turnDuration, QObject* parent = nullptr);
  // Lets tests run the turn timer for a short time instead of turnDuration seconds.
  LocalGameRepository(int turnDuration, std::chrono::milliseconds turnTimerInterval,
                      QObject* parent = nullptr);
  ~LocalGameRepository() override;

  GameState currentState() const override;
  int turnDuration() const override { return turnDuration_; }
  // Deals a fresh game (replacing any earlier one), publishes its first state and starts the
  // turn timer.
  void initialize(const std::vector<PlayerIdentity>& players) override;
  // Draws the card the move needs from the piles and applies the move with it. When the engine
  // rejects the move, the drawn card goes back on top of its pile, the error reaches the caller,
  // nothing is published and the running countdown goes on. Does nothing before initialize and
  // after dispose.
  void applyAction(const Action& action) override;
  // Stops the timer and drops every state not yet delivered.
  void dispose() override;

  // Removes and returns the top card of the pile of tier 1, 2 or 3; nothing when that pile is
  // empty or there is no such tier.
  std::optional<GlimmoraCard> drawReplacement(int tier);
  // The hidden piles, for checks that they agree with the state's pile counts.
  const CardPiles& piles() const { return piles_; }
  // Deals the next games from this seed instead of the system's randomness, so that a check can
  // replay the same deal.
  void dealFromSeed(std::uint64_t seed) { dealRandom_.emplace(seed); }

 private:
  void publishCurrentState();
  void startTimer();
  void onTimeout();

  int turnDuration_;
  std::unique_ptr<GlimmoraGameEngine> engine_;
  CardPiles piles_;
  std::optional<std::mt19937_64> dealRandom_;
  // A child named "turnTimer": one-shot, running only while the game is being played.
  QTimer turnTimer_{this};
};

}  // namespace glimmora
