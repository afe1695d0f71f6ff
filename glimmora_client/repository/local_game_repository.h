// An offline game run inside the client: it owns the rules engine, the three hidden draw piles and
// the turn timer, and publishes every new state. Its whole game (state, piles, time left) can be
// taken as a save and continued from one.
#pragma once

#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "glimmora_client/repository/game_repository.h"
#include "glimmora_client/repository/local_game_autosave.h"
#include "glimmora_client/repository/local_game_save.h"
#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/utils/card_piles.h"

namespace glimmora {

class LocalGameRepository final : public IGameRepository {
  Q_OBJECT

 public:
  // turnDuration is in seconds and fixed for the repository's life; 0 gives turns without a
  // limit, which never time out.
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
  // Judges the move by the rules, draws the card it needs from the piles and applies the move
  // with it. A move the rules refuse (out of turn, a fourth reservation, …) throws GameException
  // with the reason and draws nothing; when the engine rejects the move, the drawn card goes back
  // on top of its pile. Either way the error reaches the caller, nothing is published and the
  // running countdown goes on. Does nothing before initialize and after dispose.
  void applyAction(const Action& action) override;
  // Stops the timer and drops every state not yet delivered.
  void dispose() override;

  // Continues a saved game (replacing any earlier one): publishes its state and runs the turn
  // under way for the time it had left. The save's turn length must be this repository's.
  void continueFrom(const LocalGameSave& save);
  // The whole game as it stands, for saving; nothing before initialize. The time left is read
  // from the running clock, or kept from the moment it was paused.
  std::optional<LocalGameSave> save() const;
  // A paused game's clock stands still: the turn keeps the time it had left and goes on from
  // there when resumed. Moves are still taken while paused.
  void setPaused(bool paused);
  bool isPaused() const { return paused_; }
  // Time left on the turn under way; 0 when turns have no limit or the game is not being played.
  std::chrono::milliseconds timeLeft() const;
  // From now on the game is saved after every state it publishes and when it is paused, and the
  // save is cleared when the game ends. The autosave must outlive the repository.
  void keepSavedIn(LocalGameAutosave* autosave) { autosave_ = autosave; }

  // Takes back the last move of `seat` and every move made since: the game, its piles and its
  // round go back to the state in which that turn began, whose whole time the turn gets again.
  // Publishes tookBack, then the state. Does nothing and returns false when no earlier turn of the
  // seat was published since the game was dealt or continued.
  bool takeBack(const std::string& seat);
  // Whether takeBack(seat) would take a move back.
  bool canTakeBack(const std::string& seat) const;
  int takeBacks() const { return takeBacks_; }
  // A hint was asked for: counted and kept with the game.
  void countHint();
  int hintsUsed() const { return hintsUsed_; }

  // Removes and returns the top card of the pile of tier 1, 2 or 3; nothing when that pile is
  // empty or there is no such tier.
  std::optional<GlimmoraCard> drawReplacement(int tier);
  // The hidden piles, for checks that they agree with the state's pile counts.
  const CardPiles& piles() const { return piles_; }
  // Deals the next games from this seed instead of the system's randomness, so that a check can
  // replay the same deal.
  void dealFromSeed(std::uint64_t seed) { dealRandom_.emplace(seed); }

 signals:
  // Published just before the state a take-back went back to, with its round.
  void tookBack(const glimmora::GameState& state, int round);

 private:
  // A published state with the piles and the round as they were at it.
  struct Snapshot {
    GameState state;
    PileLists piles;
    int round;
  };
  // The index in history_ of the latest state before the last one at which it was `seat`'s turn.
  std::optional<std::size_t> earlierTurnOf(const std::string& seat) const;

  void publishCurrentState();
  // Starts a fresh turn's clock.
  void startTimer();
  // Runs the clock for `left`, unless paused or the game is not being played.
  void runClock(std::chrono::milliseconds left);
  void onTimeout();
  // Hands the game as it stands to the autosave, if any.
  void keepSave();

  LocalGameAutosave* autosave_ = nullptr;
  int turnDuration_;
  std::chrono::milliseconds turnInterval_;
  // The turn's time left while the clock stands still (paused); otherwise what the timer was
  // started with.
  std::chrono::milliseconds heldTimeLeft_{0};
  bool paused_ = false;
  // The round the game is in, as a screen that saw every state counts it.
  int round_ = 1;
  int takeBacks_ = 0;
  int hintsUsed_ = 0;
  // Every state published since the game was dealt or continued, oldest first.
  std::vector<Snapshot> history_;
  std::unique_ptr<GlimmoraGameEngine> engine_;
  CardPiles piles_;
  std::optional<std::mt19937_64> dealRandom_;
  // A child named "turnTimer": one-shot, running only while the game is being played.
  QTimer turnTimer_{this};
};

}  // namespace glimmora
