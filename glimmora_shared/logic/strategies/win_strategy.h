// When a game has been won.
#pragma once

#include "glimmora_shared/models/game_state.h"

namespace glimmora {

class WinStrategy {
 public:
  virtual ~WinStrategy() = default;
  virtual bool isWon(const GameState& state) const = 0;
};

// The prestige points that win a standard game.
inline constexpr int kWinningPoints = 15;

// Won when some player has at least targetPoints.
class PointsWinStrategy final : public WinStrategy {
 public:
  explicit PointsWinStrategy(int targetPoints) : targetPoints_(targetPoints) {}
  int targetPoints() const { return targetPoints_; }
  bool isWon(const GameState& state) const override;

 private:
  int targetPoints_;
};

}  // namespace glimmora
