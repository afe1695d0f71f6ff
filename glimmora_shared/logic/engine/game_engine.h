// The rules engine: turns action maps into successor states. Deterministic: drawn and replacement
// cards arrive inside the actions. Every operation is all-or-nothing.
#pragma once

#include <memory>
#include <optional>

#include "glimmora_shared/logic/strategies/win_strategy.h"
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
  virtual void applyAction(const Json& action) = 0;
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

  // Throws GameException (or a reading error for malformed members); the state is then unchanged.
  void applyAction(const Json& action) override;
  // A move ("take_gems" to "pass") with the card a pile gave it handed over (see
  // CardPiles::drawFor): the action's "replacementCard" and "drawnCard" are not read, so its
  // card JSON is neither written nor parsed.
  void applyAction(const Json& action, const std::optional<GlimmoraCard>& drawn);
  void resolveTimeout() override;
  bool checkWinCondition() const override { return winStrategy_->isWon(state_); }

  // The steps, each computing a successor of `from` without touching the engine.
  static GameState executeAction(const GameState& from, const Json& action);
  static GameState executeAction(const GameState& from, const Json& action,
                                 const std::optional<GlimmoraCard>& drawn);
  GameState nextTurn(const GameState& from) const;
  static PaymentResult calculatePayment(const PlayerState& player, const GlimmoraCard& card);
  static GlimmoraCard cardFromPayload(const Json& value);

 private:
  // `drawn` null: the card comes from the action's member.
  static GameState execute(const GameState& from, const Json& action,
                           const std::optional<GlimmoraCard>* drawn);

  GameState state_;
  std::shared_ptr<const WinStrategy> winStrategy_;
};

}  // namespace glimmora
