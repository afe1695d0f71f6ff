// applyAction per move kind on a dealt four-player game, and how much a take copies.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <random>

#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"

namespace glimmora {
namespace {

// A dealt game together with the tier 1 card that the benchmarks pass in as the card drawn.
// position() takes this card from the back of the deck and the reserved one from its front, so the
// two differ while the deck holds more than one card.
struct Position {
  GameState state;
  GlimmoraCard topOfTier1;
};

// A dealt game whose first player holds enough tokens to buy anything in tier 1.
Position position() {
  // The fixed seed has to give the same deal on every call: benchmarks read a card id from their
  // own position(), and runAction applies it to another one.
  std::mt19937_64 random(42);
  auto result = GameSetupHelper::setupGame(
      {PlayerIdentity("p0", "You", "1"), PlayerIdentity("bot_1", "B1", "2", true),
       PlayerIdentity("bot_2", "B2", "3", true), PlayerIdentity("bot_3", "B3", "4", true)},
      random);
  GameState state = result.state;
  // Four tokens of each of the five colours and two gold make 22 in hand. The one reserved card
  // gives BM_ApplyBuyReserved something to buy.
  PlayerState rich = state.playerStates()[0].copyWith(
      {.gems = GemCounts{{Gem::white, 4},
                         {Gem::blue, 4},
                         {Gem::green, 4},
                         {Gem::red, 4},
                         {Gem::black, 4},
                         {Gem::gold, 2}},
       .reservedCards = SharedList<GlimmoraCard>{result.deck1.front()}});
  state = state.copyWith({.playerStates = state.playerStates().replaceAt(0, rich)});
  return {state, result.deck1.back()};
}

// Times one action from the same starting position on every pass. Without a drawn card the action
// runs with nullopt, as for a take, a pass or buying a reserved card.
void runAction(benchmark::State& bench, const Action& action,
               const std::optional<GlimmoraCard>& drawn = std::nullopt) {
  Position p = position();
  auto win = std::make_shared<PointsWinStrategy>(15);
  for (auto _ : bench) {
    // Applying the action changes the engine, so each pass starts a new one from the untouched
    // position. The measured time therefore includes building the engine, but not dealing the
    // game.
    GlimmoraGameEngine engine(p.state, win);
    engine.applyAction(action, drawn);
    benchmark::DoNotOptimize(engine.state());
  }
}

void BM_ApplyTakeGems(benchmark::State& bench) {
  runAction(bench, TakeGems{"p0", {{Gem::red, 1}, {Gem::blue, 1}, {Gem::green, 1}}});
}
BENCHMARK(BM_ApplyTakeGems);

void BM_ApplyBuyCard(benchmark::State& bench) {
  Position p = position();
  runAction(bench, BuyCard{"p0", p.state.tier1Cards()[0].id()}, p.topOfTier1);
}
BENCHMARK(BM_ApplyBuyCard);

void BM_ApplyBuyReserved(benchmark::State& bench) {
  Position p = position();
  runAction(bench, BuyReserved{"p0", p.state.playerStates()[0].reservedCards()[0].id()});
}
BENCHMARK(BM_ApplyBuyReserved);

void BM_ApplyReserveCard(benchmark::State& bench) {
  Position p = position();
  runAction(bench, ReserveCard{"p0", p.state.tier2Cards()[1].id()}, p.topOfTier1);
}
BENCHMARK(BM_ApplyReserveCard);

void BM_ApplyReserveDeck(benchmark::State& bench) {
  Position p = position();
  runAction(bench, ReserveFromPile{"p0", 1}, p.topOfTier1);
}
BENCHMARK(BM_ApplyReserveDeck);

void BM_ApplyPass(benchmark::State& bench) {
  runAction(bench, Pass{"p0"});
}
BENCHMARK(BM_ApplyPass);

void BM_DraftThenConfirm(benchmark::State& bench) {
  Position p = position();
  auto win = std::make_shared<PointsWinStrategy>(15);
  // The JSON is built once, ahead of the loop, so turning the action into a draft is not part of
  // the measured time.
  Json draft = actionToJson(TakeGems{"p0", {{Gem::red, 2}}});
  for (auto _ : bench) {
    GlimmoraGameEngine engine(p.state, win);
    engine.stageDraft(draft);
    engine.confirmDraft();
    benchmark::DoNotOptimize(engine.state());
  }
}
BENCHMARK(BM_DraftThenConfirm);

// Counts, over one take, how many of the state's lists were copied rather than shared: the
// take should copy the player list and nothing else.
void BM_TakeSharing(benchmark::State& bench) {
  Position p = position();
  auto win = std::make_shared<PointsWinStrategy>(15);
  Action take = TakeGems{"p0", {{Gem::red, 1}}};
  int copied = 0;
  for (auto _ : bench) {
    GlimmoraGameEngine engine(p.state, win);
    engine.applyAction(take);
    const GameState& s = engine.state();
    // Each negated test adds 1 for a list that no longer shares its storage, so a take that copies
    // just the player list gives 1 out of a possible 8. The last test looks inside the changed
    // player, whose reserved cards should still be shared. The sum is assigned afresh on each
    // pass, so the counter is per take and does not grow with the iterations.
    copied = !s.tier1Cards().sharesStorageWith(p.state.tier1Cards()) +
             !s.tier2Cards().sharesStorageWith(p.state.tier2Cards()) +
             !s.tier3Cards().sharesStorageWith(p.state.tier3Cards()) +
             !s.nobles().sharesStorageWith(p.state.nobles()) +
             !s.players().sharesStorageWith(p.state.players()) +
             !s.playerStates().sharesStorageWith(p.state.playerStates()) +
             !s.playerStates()[0].reservedCards().sharesStorageWith(
                 p.state.playerStates()[0].reservedCards());
  }
  bench.counters["lists_copied"] = copied;
}
BENCHMARK(BM_TakeSharing);

}  // namespace
}  // namespace glimmora
