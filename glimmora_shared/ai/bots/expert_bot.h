// The expert bot: iterative-deepening alpha-beta in turn order over every worthwhile legal move,
// each position scored by the expert evaluation against the strongest opponent. Thinking is
// bounded by a fixed amount of work (reproducible on any machine) or by a time limit, and ends
// early when asked to stop. It sees only the game state: a blind reserve is simulated with a card
// sampled from those no player can see, never from the piles.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stop_token>

#include "glimmora_shared/ai/bots/bot_base.h"
#include "glimmora_shared/ai/evaluation/expert_evaluator.h"

namespace glimmora {

struct ExpertBudget {
  static constexpr std::chrono::milliseconds kDefaultTimeLimit{800};

  // Simulated moves per decision. When given, it alone bounds the search, so a seeded bot plays
  // the same moves on any machine; otherwise the time limit does.
  std::optional<std::uint64_t> work{};
  std::chrono::milliseconds timeLimit = kDefaultTimeLimit;
  // Asking it to stop ends the search within a few simulated moves; the best move found so far
  // is played.
  std::stop_token stop{};
};

// What the last decision cost.
struct ExpertSearchReport {
  std::uint64_t work = 0;
  // The deepest search, in seat turns, that was completed.
  int depth = 0;
};

class ExpertBot final : public BotBase {
 public:
  static constexpr int kMaxDepth = 12;

  explicit ExpertBot(std::string playerId, ExpertBudget budget = {},
                     std::optional<std::uint64_t> seed = std::nullopt);

  Action computeNextMove(const GameState& state) override;

  const ExpertSearchReport& lastSearch() const { return lastSearch_; }

 private:
  ExpertBudget budget_;
  std::mt19937_64 random_;
  ExpertSearchReport lastSearch_;
};

}  // namespace glimmora
