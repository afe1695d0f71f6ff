// The expert evaluation's terms. Everything is measured in prestige points so the terms can be
// weighed against each other: a bonus is worth most early, when many purchases are still to
// come; tokens are worth little on their own and much through the cards they bring within reach.
#include "glimmora_shared/ai/evaluation/expert_evaluator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "glimmora_shared/ai/utils/bot_game.h"
#include "glimmora_shared/logic/strategies/win_strategy.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

constexpr double kBonusEarly = 0.6;
constexpr double kBonusLate = 0.15;
// Costs rarely ask more than four of a colour, nor nobles: further bonuses of it save less.
constexpr int kUsefulBonuses = 4;
constexpr double kSurplusBonusShare = 0.5;
constexpr double kTokenWorth = 0.1;
constexpr double kGoldWorth = 0.2;
// Shares of a noble's points, by the square of the progress towards it.
constexpr double kNobleBestShare = 0.6;
constexpr double kNobleSecondShare = 0.2;
// A card in reach is worth its points and bonus, discounted per turn still needed to buy it.
constexpr double kReachDiscount = 0.7;
constexpr double kTokensPerTurn = 2.5;
constexpr double kReachBestShare = 0.6;
constexpr double kReachSecondShare = 0.25;
constexpr int kMaxMissing = 40;
// A full hand and a full reserve with nothing to buy leave only passing: a game both players
// stall in has no winner. Board cards within reach may still be bought away by others.
constexpr int kHandLimit = 10;
constexpr std::size_t kReserveLimit = 3;
constexpr double kStuckPenalty = 5;
constexpr double kStuckOnBoardShare = 0.4;

// kReachDiscount to the power of the turns a card is away: one to buy, the rest to gather.
const std::array<double, kMaxMissing + 1>& reachDiscounts() {
  static const std::array<double, kMaxMissing + 1> table = [] {
    std::array<double, kMaxMissing + 1> discounts{};
    for (int missing = 0; missing <= kMaxMissing; ++missing) {
      discounts[static_cast<std::size_t>(missing)] =
          std::pow(kReachDiscount, 1 + missing / kTokensPerTurn);
    }
    return discounts;
  }();
  return table;
}

// Keeps the two largest values offered.
struct TopTwo {
  double best = 0;
  double second = 0;
  void offer(double value) {
    if (value > best) {
      second = best;
      best = value;
    } else if (value > second) {
      second = value;
    }
  }
};

struct Holdings {
  std::array<int, 5> bonus{};
  std::array<int, 5> gems{};
  int gold = 0;

  explicit Holdings(const PlayerState& player) : gold(player.gems()[Gem::gold]) {
    for (std::size_t c = 0; c < kColourGems.size(); ++c) {
      bonus[c] = player.bonuses()[kColourGems[c]];
      gems[c] = player.gems()[kColourGems[c]];
    }
  }

  // Tokens still to gather before the card can be paid, gold counted as any colour.
  int missingFor(const GlimmoraCard& card) const {
    int missing = 0;
    for (auto [gem, price] : card.cost()) {
      if (gem == Gem::gold) {
        continue;
      }
      std::size_t c = gemIndex(gem);
      missing += std::max(0, price - bonus[c] - gems[c]);
    }
    return std::clamp(missing - gold, 0, kMaxMissing);
  }
};

double phaseOf(const GameState& state) {
  int best = 0;
  for (const PlayerState& player : state.playerStates()) {
    best = std::max(best, player.score());
  }
  return std::min(1.0, static_cast<double>(best) / kWinningPoints);
}

double finishedValue(const GameState& state, std::size_t seat) {
  std::vector<std::size_t> winners = winningSeats(state);
  int mine = state.playerStates()[seat].score();
  int bestOther = 0;
  for (std::size_t i = 0; i < state.playerStates().size(); ++i) {
    if (i != seat) {
      bestOther = std::max(bestOther, state.playerStates()[i].score());
    }
  }
  double margin = mine - bestOther;
  if (std::find(winners.begin(), winners.end(), seat) != winners.end()) {
    return ExpertEvaluator::kWin / static_cast<double>(winners.size()) + margin;
  }
  return -ExpertEvaluator::kWin + margin;
}

}  // namespace

double ExpertEvaluator::standing(const GameState& state, const PlayerState& player, double phase) {
  const Holdings held(player);
  const double bonusWorth = kBonusEarly + (kBonusLate - kBonusEarly) * phase;

  double value = player.score();
  for (int bonus : held.bonus) {
    value += bonusWorth * (std::min(bonus, kUsefulBonuses) +
                           kSurplusBonusShare * std::max(0, bonus - kUsefulBonuses));
  }
  int colourTokens = 0;
  for (int gems : held.gems) {
    colourTokens += gems;
  }
  value += kTokenWorth * colourTokens + kGoldWorth * held.gold;

  TopTwo nobles;
  for (const Noble& noble : state.nobles()) {
    int required = 0;
    int shortfall = 0;
    for (auto [gem, count] : noble.requirements()) {
      required += count;
      if (gem != Gem::gold) {
        shortfall += std::max(0, count - held.bonus[gemIndex(gem)]);
      }
    }
    if (required > 0) {
      double progress = 1.0 - static_cast<double>(shortfall) / required;
      nobles.offer(noble.points() * progress * progress);
    }
  }
  value += kNobleBestShare * nobles.best + kNobleSecondShare * nobles.second;

  TopTwo reach;
  const auto& discounts = reachDiscounts();
  // Whether some card can be paid now, on the board or in the reserve.
  auto offer = [&](const GlimmoraCard& card) {
    double worth = card.points() + bonusWorth;
    int missing = held.missingFor(card);
    reach.offer(worth * discounts[static_cast<std::size_t>(missing)]);
    return missing == 0;
  };
  bool canBuyOnBoard = false;
  for (int tier = 1; tier <= 3; ++tier) {
    for (const GlimmoraCard& card : state.tierCards(tier)) {
      canBuyOnBoard = offer(card) || canBuyOnBoard;
    }
  }
  bool canBuyReserved = false;
  for (const GlimmoraCard& card : player.reservedCards()) {
    canBuyReserved = offer(card) || canBuyReserved;
  }
  value += kReachBestShare * reach.best + kReachSecondShare * reach.second;
  if (!canBuyReserved && colourTokens + held.gold >= kHandLimit &&
      player.reservedCards().size() >= kReserveLimit) {
    value -= kStuckPenalty * (canBuyOnBoard ? kStuckOnBoardShare : 1);
  }
  return value;
}

double ExpertEvaluator::evaluate(const GameState& state, const std::string& playerId) const {
  auto seat = state.playerIndex(playerId);
  if (!seat) {
    throw GameException("Player not found");
  }
  return evaluateSeat(state, *seat);
}

double ExpertEvaluator::evaluateSeat(const GameState& state, std::size_t seat) const {
  if (state.status() == GameStatus::finished) {
    return finishedValue(state, seat);
  }
  const double phase = phaseOf(state);
  const auto& players = state.playerStates();
  double mine = standing(state, players[seat], phase);
  double bestOther = -kWin;
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (i != seat) {
      bestOther = std::max(bestOther, standing(state, players[i], phase));
    }
  }
  return players.size() > 1 ? mine - bestOther : mine;
}

}  // namespace glimmora
