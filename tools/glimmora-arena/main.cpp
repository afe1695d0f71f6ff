// glimmora-arena: plays bot-only games from deal to finish and reports wins, scores, game
// lengths and thinking times.
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "arena_options.h"
#include "arena_report.h"
#include "arena_runner.h"
#include "arena_signature.h"
#include "progress_bar.h"

int main(int argc, char** argv) {
  using namespace glimmora;
  int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  ArenaOptions options;
  try {
    options = parseArenaOptions(std::vector<std::string>(argv + 1, argv + argc), cores);
  } catch (const std::invalid_argument& error) {
    std::cerr << "glimmora-arena: " << error.what() << "\nTry 'glimmora-arena --help'.\n";
    return 2;
  }
  if (options.help) {
    std::cout << arenaHelp(cores);
    return 0;
  }
  if (options.signature) {
    std::cout << arenaSignatureText(arenaSignature()) << '\n';
    return 0;
  }
  if (!options.seedGiven) {
    std::random_device device;
    options.seed = (static_cast<std::uint64_t>(device()) << 32) | device();
  }

  ProgressBar bar(stderr, options.games);
  bool showProgress = isatty(STDERR_FILENO) == 1;
  auto started = std::chrono::steady_clock::now();
  std::vector<GameOutcome> outcomes;
  try {
    outcomes = runArena(options, [&](int done) {
      if (showProgress) {
        bar.update(done);
      }
    });
  } catch (const std::exception& error) {
    std::cerr << "glimmora-arena: " << error.what() << '\n';
    return 1;
  }
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (showProgress) {
    bar.finish();
  }

  bool failed = false;
  for (const GameOutcome& outcome : outcomes) {
    for (const std::string& error : outcome.errors) {
      std::cerr << error << '\n';
      failed = true;
    }
  }
  ArenaSummary summary = summarizeArena(options, outcomes, seconds);
  if (options.json) {
    std::cout << arenaReportJson(summary).dump() << '\n';
  } else {
    std::cout << arenaReportText(summary);
  }
  return failed ? 1 : 0;
}
