// applyAction per action type on a dealt four-player game, and how much a take copies.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"

namespace glimmora {
namespace {

struct Position {
  GameState state;
  GlimmoraCard topOfTier1;
};

// A dealt game whose first player holds enough tokens to buy anything in tier 1.
Position position() {
  std::mt19937_64 random(42);
  auto result = GameSetupHelper::setupGame(
      {PlayerIdentity("p0", "You", "1"), PlayerIdentity("bot_1", "B1", "2", true),
       PlayerIdentity("bot_2", "B2", "3", true), PlayerIdentity("bot_3", "B3", "4", true)},
      random);
  GameState state = result.state;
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

void runAction(benchmark::State& bench, const Json& action) {
  Position p = position();
  auto win = std::make_shared<PointsWinStrategy>(15);
  for (auto _ : bench) {
    GlimmoraGameEngine engine(p.state, win);
    engine.applyAction(action);
    benchmark::DoNotOptimize(engine.state());
  }
}

void BM_ApplyTakeGems(benchmark::State& bench) {
  runAction(
      bench,
      Json::parse(R"({"type":"take_gems","playerId":"p0","gems":{"red":1,"blue":1,"green":1}})"));
}
BENCHMARK(BM_ApplyTakeGems);

void BM_ApplyBuyCard(benchmark::State& bench) {
  Position p = position();
  Json action = {{"type", "buy_card"},
                 {"playerId", "p0"},
                 {"cardId", p.state.tier1Cards()[0].id()},
                 {"replacementCard", p.topOfTier1.toJson()}};
  runAction(bench, action);
}
BENCHMARK(BM_ApplyBuyCard);

void BM_ApplyBuyReserved(benchmark::State& bench) {
  Position p = position();
  Json action = {{"type", "buy_reserved"},
                 {"playerId", "p0"},
                 {"cardId", p.state.playerStates()[0].reservedCards()[0].id()}};
  runAction(bench, action);
}
BENCHMARK(BM_ApplyBuyReserved);

void BM_ApplyReserveCard(benchmark::State& bench) {
  Position p = position();
  Json action = {{"type", "reserve_card"},
                 {"playerId", "p0"},
                 {"cardId", p.state.tier2Cards()[1].id()},
                 {"replacementCard", p.topOfTier1.toJson()}};
  runAction(bench, action);
}
BENCHMARK(BM_ApplyReserveCard);

void BM_ApplyReserveDeck(benchmark::State& bench) {
  Position p = position();
  Json action = {{"type", "reserve_deck"},
                 {"playerId", "p0"},
                 {"tier", 1},
                 {"drawnCard", p.topOfTier1.toJson()}};
  runAction(bench, action);
}
BENCHMARK(BM_ApplyReserveDeck);

void BM_ApplyPass(benchmark::State& bench) {
  runAction(bench, Json::parse(R"({"type":"pass","playerId":"p0"})"));
}
BENCHMARK(BM_ApplyPass);

void BM_DraftThenConfirm(benchmark::State& bench) {
  Position p = position();
  auto win = std::make_shared<PointsWinStrategy>(15);
  Json draft = {
      {"type", "draft"},
      {"action", Json::parse(R"({"type":"take_gems","playerId":"p0","gems":{"red":2}})")}};
  Json confirm = {{"type", "confirm"}};
  for (auto _ : bench) {
    GlimmoraGameEngine engine(p.state, win);
    engine.applyAction(draft);
    engine.applyAction(confirm);
    benchmark::DoNotOptimize(engine.state());
  }
}
BENCHMARK(BM_DraftThenConfirm);

// Counts, over one take, how many of the state's lists were copied rather than shared: the
// take should copy the player list and nothing else.
void BM_TakeSharing(benchmark::State& bench) {
  Position p = position();
  auto win = std::make_shared<PointsWinStrategy>(15);
  Json take = Json::parse(R"({"type":"take_gems","playerId":"p0","gems":{"red":1}})");
  int copied = 0;
  for (auto _ : bench) {
    GlimmoraGameEngine engine(p.state, win);
    engine.applyAction(take);
    const GameState& s = engine.state();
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
