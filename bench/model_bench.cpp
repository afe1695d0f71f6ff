// Dealing a game and the GameState JSON round trip.
#include <benchmark/benchmark.h>

#include <random>

#include "glimmora_shared/logic/utils/game_setup_helper.h"

namespace glimmora {
namespace {

std::vector<PlayerIdentity> fourSeats() {
  return {PlayerIdentity("p0", "You", "1"), PlayerIdentity("bot_1", "HARD BOT 1", "2", true),
          PlayerIdentity("bot_2", "HARD BOT 2", "3", true),
          PlayerIdentity("bot_3", "HARD BOT 3", "4", true)};
}

void BM_SetupGame(benchmark::State& state) {
  auto players = fourSeats();
  // Seeding happens once, outside the loop, so its cost stays out of the timed deals.
  std::mt19937_64 random(1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GameSetupHelper::setupGame(players, random));
  }
}
BENCHMARK(BM_SetupGame);

void BM_GameStateJsonRoundTrip(benchmark::State& state) {
  std::mt19937_64 random(1);
  // One dealt game serves every pass, leaving only the conversion to be timed.
  GameState game = GameSetupHelper::setupGame(fourSeats(), random).state;
  for (auto _ : state) {
    // Writing and parsing the text are timed along with building the JSON tree and reading the
    // state from it, so a change in any of the four steps shows in the result.
    std::string text = game.toJson().dump();
    benchmark::DoNotOptimize(GameState::fromJson(Json::parse(text)));
  }
}
BENCHMARK(BM_GameStateJsonRoundTrip);

}  // namespace
}  // namespace glimmora
