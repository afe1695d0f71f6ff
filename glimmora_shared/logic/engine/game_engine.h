// The rules engine: turns moves into successor states. Deterministic: the card a pile gives a move
// is handed over beside it, so the engine itself never draws. Every operation is all-or-nothing.
#pragma once

#include <memory>
#include <optional>

#include "glimmora_shared/logic/strategies/win_strategy.h"
#include "glimmora_shared/models/action.h"
#include "glimmora_shared/models/game_state.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

// Tokens a purchase hands to the bank: only gems actually paid, in the card's cost order, gold
// last.
struct PaymentResult {
  GemCounts payment;
};

class GameEngine {
 public:
  virtual ~GameEngine() = default;
  virtual const GameState& state() const = 0;
  virtual void applyAction(const Action& action,
                           const std::optional<GlimmoraCard>& drawn = std::nullopt) = 0;
  virtual void resolveTimeout() = 0;
  virtual bool checkWinCondition() const = 0;
};

class GlimmoraGameEngine final : public GameEngine {
 public:
  // Cheap: stores the two references.
  GlimmoraGameEngine(GameState state, std::shared_ptr<const WinStrategy> winStrategy)
      : state_(std::move(state)), winStrategy_(std::move(winStrategy)) {}

  const GameState& state() const override { return state_; }
  const WinStrategy& winStrategy() const { return *winStrategy_; }

  // Plays the move (not validated here) with the card its pile gave it (see CardPiles::drawFor):
  // the replacement of a bought or reserved face-up card, the card of a pile reservation. Throws
  // GameException; the state is then unchanged.
  void applyAction(const Action& action,
                   const std::optional<GlimmoraCard>& drawn = std::nullopt) override;
  void resolveTimeout() override;
  // Whether the win strategy counts the game as won; a game also ends, unwon, when the turn comes
  // back to the first seat and no seat has a move other than a pass (see nextTurn).
  bool checkWinCondition() const override { return winStrategy_->isWon(state_); }

  // The draft controls. A staged draft is kept in the state as the JSON it was given (with the
  // card members a pile owner adds), judged valid or not; a malformed one throws and stages
  // nothing.
  void stageDraft(const Json& action);
  void dropDraft();
  // Plays a valid staged draft; does nothing without one.
  void confirmDraft();

  // The steps, each computing a successor of `from` without touching the engine.
  static GameState executeAction(const GameState& from, const Action& action,
                                 const std::optional<GlimmoraCard>& drawn = std::nullopt);
  GameState nextTurn(const GameState& from) const;
  static PaymentResult calculatePayment(const PlayerState& player, const GlimmoraCard& card);

 private:
  GameState state_;
  std::shared_ptr<const WinStrategy> winStrategy_;
};

}  // namespace glimmora
