// The bot game loop.
#include "glimmora_shared/ai/utils/bot_game.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "glimmora_shared/ai/bot_factory.h"
#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/strategies/win_strategy.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

// Deals a game from one seed, seats a bot for each requested difficulty, and runs the turns until
// the game finishes or the turn limit is reached. The constructor goes through deal so that the
// state, the piles and the bots' seeds all come from a single generator. In play, the bot picks an
// action, the piles supply a card where one is needed, and the engine applies both.
std::vector<PlayerIdentity> botSeats(const std::vector<BotDifficulty>& seats) {
  std::vector<PlayerIdentity> players;
  for (std::size_t i = 0; i < seats.size(); ++i) {
    std::string name(botDifficultyName(seats[i]));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    players.emplace_back("bot_" + std::to_string(i), name + " BOT " + std::to_string(i + 1),
                         std::to_string(i + 1), true);
  }
  return players;
}

}  // namespace

BotGame::Deal BotGame::deal(std::vector<BotDifficulty> seats, std::uint64_t seed) {
  // The order of draws matters: setup uses the generator first, then each seat takes one seed, so
  // changing it would change the game a given seed produces.
  std::mt19937_64 random(seed);
  GameSetupResult setup = GameSetupHelper::setupGame(botSeats(seats), random);
  std::vector<std::uint64_t> botSeeds;
  for (std::size_t i = 0; i < seats.size(); ++i) {
    botSeeds.push_back(random());
  }
  return Deal{std::move(seats), std::move(setup), std::move(botSeeds)};
}

BotGame::BotGame(std::vector<BotDifficulty> seats, std::uint64_t seed, const ExpertBudget& budget)
    : BotGame(deal(std::move(seats), seed), budget) {}

BotGame::BotGame(Deal deal, const ExpertBudget& budget)
    : seats_(std::move(deal.seats)),
      initialState_(std::move(deal.setup.state)),
      piles_(std::move(deal.setup.deck1), std::move(deal.setup.deck2),
             std::move(deal.setup.deck3)) {
  for (std::size_t i = 0; i < seats_.size(); ++i) {
    bots_.push_back(BotFactory::createBot(seats_[i], initialState_.players()[i].uuid(),
                                          deal.botSeeds[i], budget));
  }
}

BotGameResult BotGame::play(int maxTurns, const std::function<void(const BotTurn&)>& afterTurn) {
  GlimmoraGameEngine engine(initialState_,
                            std::make_shared<const PointsWinStrategy>(kWinningPoints));
  int turns = 0;
  while (engine.state().status() == GameStatus::playing && turns < maxTurns) {
    auto seat = static_cast<std::size_t>(engine.state().turnIndex());
    auto started = std::chrono::steady_clock::now();
    Action action = bots_[seat]->computeNextMove(engine.state());
    auto thinking = std::chrono::steady_clock::now() - started;

    // These live outside the try block so that the handler can return a drawn card and afterTurn
    // can report the outcome.
    std::string error;
    std::optional<PileDraw> drawn;
    std::optional<GlimmoraCard> card;
    try {
      drawn = piles_.drawFor(engine.state(), action);
      card = drawn ? std::optional(drawn->card) : std::nullopt;
      engine.applyAction(action, card);
    } catch (const std::exception& rejected) {
      // As in a local game: the drawn card goes back, and the turn runs out.
      if (drawn) {
        // Only a completed draw is undone; if drawFor itself threw, drawn is still empty.
        piles_.putBack(*drawn);
      }
      error = errorText(rejected);
      engine.resolveTimeout();
    }
    // Rejected turns count too, so maxTurns bounds the loop even if a bot's actions keep being
    // refused.
    ++turns;
    if (afterTurn) {
      afterTurn(BotTurn{seat, seats_[seat], action, card,
                        std::chrono::duration_cast<std::chrono::nanoseconds>(thinking), error,
                        engine.state(), piles_});
    }
  }
  return BotGameResult{engine.state(), turns, engine.state().status() == GameStatus::finished};
}

// Ranks by score, then by fewer purchased cards, and returns every seat that ties on both. With 15
// points on 12 cards, then 15 on 10 twice, the list goes from seat 0 to seat 1 to seats 1 and 2.
std::vector<std::size_t> winningSeats(const GameState& state) {
  std::vector<std::size_t> winners;
  const auto& players = state.playerStates();
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (winners.empty()) {
      winners.push_back(i);
      continue;
    }
    // All seats in the list share the same score and card count, so comparing with the first is
    // enough.
    const PlayerState& best = players[winners.front()];
    const PlayerState& candidate = players[i];
    if (candidate.score() > best.score() ||
        (candidate.score() == best.score() &&
         candidate.purchasedCards().size() < best.purchasedCards().size())) {
      winners.assign(1, i);
    } else if (candidate.score() == best.score() &&
               candidate.purchasedCards().size() == best.purchasedCards().size()) {
      winners.push_back(i);
    }
  }
  return winners;
}

}  // namespace glimmora
