// Telling a move from two states, as a game screen does for every state it draws: on states the
// engine made (lists shared with the state before) and on states read from JSON (nothing shared,
// as online), and the round estimate of a page that joins.
#include <benchmark/benchmark.h>

#include "glimmora_shared/ai/utils/bot_game.h"
#include "glimmora_shared/logic/history/move_description.h"
#include "glimmora_shared/logic/history/round_count.h"

namespace glimmora {
namespace {

// Consecutive states of a four-seat bot game, from deal to finish.
const std::vector<GameState>& playedGame() {
  static const std::vector<GameState> states = [] {
    using enum BotDifficulty;
    BotGame game({standard, standard, standard, standard}, 7);
    std::vector<GameState> seen{game.initialState()};
    game.play(400, [&](const BotTurn& turn) { seen.push_back(turn.state); });
    return seen;
  }();
  return states;
}

std::vector<GameState> readBack(const std::vector<GameState>& states) {
  std::vector<GameState> read;
  for (const GameState& state : states) {
    read.push_back(GameState::fromJson(Json::parse(state.toJson().dump())));
  }
  return read;
}

void describeAll(benchmark::State& bench, const std::vector<GameState>& states, int step) {
  for (auto _ : bench) {
    for (std::size_t i = static_cast<std::size_t>(step); i < states.size(); ++i) {
      benchmark::DoNotOptimize(describeMove(states[i - static_cast<std::size_t>(step)], states[i]));
    }
  }
  bench.counters["pairs"] = static_cast<double>(states.size() - static_cast<std::size_t>(step));
  bench.counters["perPair"] = benchmark::Counter(
      static_cast<double>(states.size() - static_cast<std::size_t>(step)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DescribeEngineStates(benchmark::State& bench) {
  describeAll(bench, playedGame(), 1);
}
BENCHMARK(BM_DescribeEngineStates)->Unit(benchmark::kMicrosecond);

void BM_DescribeStatesReadFromJson(benchmark::State& bench) {
  static const std::vector<GameState> read = readBack(playedGame());
  describeAll(bench, read, 1);
}
BENCHMARK(BM_DescribeStatesReadFromJson)->Unit(benchmark::kMicrosecond);

// Two turns apart: every pair is told as "resumed" after a failed replay.
void BM_DescribeSkippedStates(benchmark::State& bench) {
  static const std::vector<GameState> read = readBack(playedGame());
  describeAll(bench, read, 2);
}
BENCHMARK(BM_DescribeSkippedStates)->Unit(benchmark::kMicrosecond);

void BM_RoundAtJoinOfTheFinalState(benchmark::State& bench) {
  const GameState& last = playedGame().back();
  for (auto _ : bench) {
    benchmark::DoNotOptimize(roundAtJoin(last));
  }
}
BENCHMARK(BM_RoundAtJoinOfTheFinalState);

}  // namespace
}  // namespace glimmora
