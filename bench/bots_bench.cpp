// The bots' costs: move generation, one standard, one hard and one expert move on a
// four-player midgame position, and a whole game between four hard bots.
#include <benchmark/benchmark.h>

#include "glimmora_shared/ai/bots/expert_bot.h"
#include "glimmora_shared/ai/bots/hard_bot.h"
#include "glimmora_shared/ai/bots/standard_bot.h"
#include "glimmora_shared/ai/evaluation/standard_board_evaluator.h"
#include "glimmora_shared/ai/utils/bot_game.h"
#include "glimmora_shared/ai/utils/move_generator.h"

namespace glimmora {
namespace {

constexpr std::uint64_t kSeed = 12;
constexpr int kMidgameTurns = 40;

const std::vector<BotDifficulty> kFourHard(4, BotDifficulty::hard);

// Ten rounds of four hard bots: rows partly bought, hands and tokens filled, 28 legal moves.
const GameState& midgame() {
  static const GameState state = BotGame(kFourHard, kSeed).play(kMidgameTurns).finalState;
  return state;
}

const std::string& toMove() {
  return midgame().players()[static_cast<std::size_t>(midgame().turnIndex())].uuid();
}

void BM_GenerateAllMoves(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(MoveGenerator::generateAllMoves(midgame(), toMove()));
  }
  state.counters["moves"] =
      static_cast<double>(MoveGenerator::generateAllMoves(midgame(), toMove()).size());
}
BENCHMARK(BM_GenerateAllMoves);

void BM_StandardMove(benchmark::State& state) {
  StandardBot bot(toMove(), std::make_shared<StandardBoardEvaluator>());
  for (auto _ : state) {
    benchmark::DoNotOptimize(bot.computeNextMove(midgame()));
  }
}
BENCHMARK(BM_StandardMove);

void BM_HardMove(benchmark::State& state) {
  HardBot bot(toMove(), std::make_shared<StandardBoardEvaluator>(), HardBot::kDefaultDepth, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(bot.computeNextMove(midgame()));
  }
}
BENCHMARK(BM_HardMove)->Unit(benchmark::kMillisecond);

// One expert decision at a fixed amount of work: the counter is simulated moves per second.
void BM_ExpertMove(benchmark::State& state) {
  const auto work = static_cast<std::uint64_t>(state.range(0));
  ExpertBot bot(toMove(), ExpertBudget{.work = work, .stop = {}}, 1);
  std::uint64_t simulated = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bot.computeNextMove(midgame()));
    simulated += bot.lastSearch().work;
  }
  state.counters["depth"] = bot.lastSearch().depth;
  state.counters["simulated/s"] =
      benchmark::Counter(static_cast<double>(simulated), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExpertMove)->Arg(3000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_FourHardGame(benchmark::State& state) {
  std::uint64_t seed = kSeed;
  int turns = 0;
  for (auto _ : state) {
    BotGameResult result = BotGame(kFourHard, seed++).play(400);
    turns += result.turns;
    benchmark::DoNotOptimize(result);
  }
  state.counters["turns"] = benchmark::Counter(turns, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FourHardGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimmora
