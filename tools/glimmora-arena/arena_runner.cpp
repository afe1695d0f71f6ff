// The arena's worker threads and one game's bookkeeping.
#include "arena_runner.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "glimmora_shared/ai/utils/bot_game.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

GameOutcome playOne(const ArenaOptions& options, int game) {
  const std::size_t count = options.seats.size();
  const std::size_t shift = options.rotate ? static_cast<std::size_t>(game) % count : 0;
  // Seat s holds entrant (s - shift) mod count; the outcome is kept by entrant.
  auto entrantAt = [&](std::size_t seat) { return (seat + count - shift) % count; };
  std::vector<BotDifficulty> seats(count);
  for (std::size_t seat = 0; seat < count; ++seat) {
    seats[seat] = options.seats[entrantAt(seat)];
  }
  GameOutcome outcome;
  outcome.thinkingMs.resize(count);
  outcome.scores.assign(count, 0);
  outcome.cards.assign(count, 0);
  std::string label = "game " + std::to_string(game + 1) + ": ";
  try {
    BotGame botGame(seats, arenaGameSeed(options.seed, game),
                    ExpertBudget{.work = options.budget, .stop = {}});
    BotGameResult result = botGame.play(options.maxTurns, [&](const BotTurn& turn) {
      outcome.thinkingMs[entrantAt(turn.seat)].push_back(
          std::chrono::duration<double, std::milli>(turn.thinking).count());
      if (!turn.error.empty()) {
        outcome.errors.push_back(label + "seat " + std::to_string(turn.seat + 1) + " played " +
                                 actionToJson(turn.action).dump() + ", rejected: " + turn.error);
      }
    });
    const auto& players = result.finalState.playerStates();
    for (std::size_t seat = 0; seat < count && seat < players.size(); ++seat) {
      outcome.scores[entrantAt(seat)] = players[seat].score();
      outcome.cards[entrantAt(seat)] = static_cast<int>(players[seat].purchasedCards().size());
    }
    outcome.finished = result.finished;
    outcome.turns = result.turns;
    if (result.finished) {
      for (std::size_t seat : winningSeats(result.finalState)) {
        outcome.winners.push_back(entrantAt(seat));
      }
      std::sort(outcome.winners.begin(), outcome.winners.end());
    }
  } catch (const std::exception& error) {
    outcome.errors.push_back(label + errorText(error));
  }
  return outcome;
}

}  // namespace

std::uint64_t arenaGameSeed(std::uint64_t runSeed, int game) {
  // SplitMix64 of the run seed stepped once per game: neighbouring games get unrelated deals.
  std::uint64_t z = runSeed + 0x9e3779b97f4a7c15ULL * (static_cast<std::uint64_t>(game) + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::vector<GameOutcome> runArena(const ArenaOptions& options,
                                  const std::function<void(int done)>& progress) {
  std::vector<GameOutcome> outcomes(static_cast<std::size_t>(options.games));
  std::atomic<int> next{0};
  std::atomic<int> done{0};
  auto work = [&] {
    for (int game = next++; game < options.games; game = next++) {
      outcomes[static_cast<std::size_t>(game)] = playOne(options, game);
      int finished = ++done;
      if (progress) {
        progress(finished);
      }
    }
  };
  std::vector<std::thread> workers;
  int threads = std::min(options.threads, options.games);
  for (int i = 0; i < threads; ++i) {
    try {
      workers.emplace_back(work);
    } catch (const std::system_error&) {
      // The system ran out of threads: the ones already running share the games.
      if (workers.empty()) {
        throw;
      }
      break;
    }
  }
  for (std::thread& worker : workers) {
    worker.join();
  }
  return outcomes;
}

}  // namespace glimmora
