// The arena's command line, its statistics and a small reproducible run.
#include <gtest/gtest.h>

#include <limits>

#include "arena_options.h"
#include "arena_report.h"
#include "arena_runner.h"
#include "arena_signature.h"

namespace glimmora {
namespace {

using enum BotDifficulty;

ArenaOptions parse(std::vector<std::string> args) {
  return parseArenaOptions(args, 8);
}

TEST(ArenaTest, OptionsAndTheirDefaults) {
  ArenaOptions defaults = parse({"--seats", "hard,standard"});
  EXPECT_EQ(defaults.seats, (std::vector<BotDifficulty>{hard, standard}));
  EXPECT_EQ(defaults.games, 100);
  EXPECT_EQ(defaults.threads, 8);
  EXPECT_EQ(defaults.maxTurns, 400);
  EXPECT_FALSE(defaults.seedGiven);
  EXPECT_FALSE(defaults.json);
  EXPECT_FALSE(defaults.budget);

  ArenaOptions all =
      parse({"--seats=easy,easy,standard,expert", "--games", "7", "--seed", "18446744073709551615",
             "--threads=3", "--max-turns", "50", "--json", "--budget", "2500"});
  EXPECT_EQ(all.seats, (std::vector<BotDifficulty>{easy, easy, standard, expert}));
  EXPECT_EQ(all.budget, 2500u);
  EXPECT_EQ(all.games, 7);
  EXPECT_TRUE(all.seedGiven);
  EXPECT_EQ(all.seed, 18446744073709551615ULL);
  EXPECT_EQ(all.threads, 3);
  EXPECT_EQ(all.maxTurns, 50);
  EXPECT_TRUE(all.json);
  EXPECT_FALSE(all.rotate);
  EXPECT_TRUE(parse({"--seats", "hard,easy", "--rotate"}).rotate);
  EXPECT_TRUE(parse({"--help"}).help);
  EXPECT_TRUE(parse({"--signature"}).signature) << "needs no seats";
  EXPECT_NE(arenaHelp(8).find("--max-turns M"), std::string::npos);
}

TEST(ArenaTest, BadOptionsAreRefusedWithAMessage) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--seats", "hard"},
      {"--seats", "hard,easy,easy,easy,easy"},
      {"--seats", "hard,master"},
      {"--seats", "hard,easy", "--budget", "0"},
      {"--seats", "hard,"},
      {"--seats"},
      {"--seats", "hard,easy", "--games", "0"},
      {"--seats", "hard,easy", "--games", "12x"},
      {"--seats", "hard,easy", "--threads", "-1"},
      {"--seats", "hard,easy", "--seed", "-1"},
      {"--seats", "hard,easy", "--max-turns", "99999999999"},
      {"--seats", "hard,easy", "--json=yes"},
      {"--seats", "hard,easy", "--fast"},
      {"--signature=1"},
  };
  for (const auto& args : cases) {
    EXPECT_THROW(parse(args), std::invalid_argument) << ::testing::PrintToString(args);
  }
}

TEST(ArenaTest, SummaryCountsSharedWinsUnfinishedGamesAndThinkingTimes) {
  ArenaOptions options = parse({"--seats", "hard,easy,hard"});
  std::vector<GameOutcome> outcomes(4);
  outcomes[0] = {{15, 9, 3}, {0}, true, 30, {{1, 2}, {0.5}, {3}}, {}, {6, 5, 2}};
  outcomes[1] = {{16, 16, 2}, {0, 1}, true, 33, {{4}, {}, {5}}, {}, {5, 5, 4}};
  outcomes[2] = {{3, 4, 15}, {2}, true, 27, {{6, 7, 8, 9, 10}, {}, {11, 12}}, {}, {2, 3, 7}};
  outcomes[3] = {{10, 2, 0}, {}, false, 50, {{13}, {}, {14, 15, 16, 17, 18, 19, 20}}, {}, {}};
  ArenaSummary summary = summarizeArena(options, outcomes, 2.0);

  ASSERT_EQ(summary.seats.size(), 3u);
  EXPECT_DOUBLE_EQ(summary.seats[0].wins, 1.5);
  EXPECT_DOUBLE_EQ(summary.seats[0].winRate, 0.375);
  EXPECT_DOUBLE_EQ(summary.seats[1].wins, 0.5);
  EXPECT_DOUBLE_EQ(summary.seats[2].wins, 1);
  EXPECT_DOUBLE_EQ(summary.seats[0].meanScore, 11);
  EXPECT_EQ(summary.seats[1].games, 4);
  EXPECT_DOUBLE_EQ(summary.meanTurns, 35);
  EXPECT_EQ(summary.unfinished, 1);
  EXPECT_DOUBLE_EQ(summary.gamesPerSecond, 2);

  ASSERT_EQ(summary.thinking.size(), 2u) << "standard did not play";
  EXPECT_EQ(summary.thinking[0].difficulty, easy);
  EXPECT_EQ(summary.thinking[0].moves, 1u);
  EXPECT_DOUBLE_EQ(summary.thinking[0].p95Ms, 0.5);
  // Hard played 20 moves of 1..20 ms: mean 10.5, the 19th smallest is the 95th percentile.
  EXPECT_EQ(summary.thinking[1].difficulty, hard);
  EXPECT_EQ(summary.thinking[1].moves, 20u);
  EXPECT_DOUBLE_EQ(summary.thinking[1].meanMs, 10.5);
  EXPECT_DOUBLE_EQ(summary.thinking[1].p95Ms, 19);
  EXPECT_DOUBLE_EQ(summary.thinking[1].maxMs, 20);

  // Hard against easy, finished games only: one hard ahead and one behind (1/2), one level on
  // points and cards and one behind (1/4), one behind and one ahead (1/2).
  ASSERT_EQ(summary.elo.size(), 1u);
  EXPECT_EQ(summary.elo[0].first, hard);
  EXPECT_EQ(summary.elo[0].second, easy);
  EXPECT_EQ(summary.elo[0].games, 3);
  EXPECT_DOUBLE_EQ(summary.elo[0].score, 1.25 / 3);
  EXPECT_NEAR(summary.elo[0].elo, -58.45, 0.01);
  EXPECT_LT(summary.elo[0].low, summary.elo[0].elo);
  EXPECT_GT(summary.elo[0].high, summary.elo[0].elo);

  std::string text = arenaReportText(summary);
  EXPECT_NE(text.find("   1  hard            4      1.5    37.5 %       11.00"), std::string::npos)
      << text;
  EXPECT_NE(text.find("hard vs easy               3  0.417  -58 ("), std::string::npos) << text;
  Json json = arenaReportJson(summary);
  EXPECT_EQ(json["seats"][1]["difficulty"], "easy");
  EXPECT_EQ(json["unfinishedGames"], 1);
  EXPECT_EQ(json["thinking"]["hard"]["moves"], 20);
}

TEST(ArenaTest, EloFromScore) {
  EXPECT_DOUBLE_EQ(eloFromScore(0.5), 0);
  EXPECT_NEAR(eloFromScore(0.75), 190.85, 0.01);
  EXPECT_NEAR(eloFromScore(0.25), -190.85, 0.01);
  EXPECT_EQ(eloFromScore(1), std::numeric_limits<double>::infinity());
  EXPECT_EQ(eloFromScore(0), -std::numeric_limits<double>::infinity());
}

TEST(ArenaTest, RotatedSeatsAreReportedByTheBotsPlaceInTheList) {
  ArenaOptions rotated = parse(
      {"--seats", "standard,easy", "--games", "2", "--seed", "5", "--threads", "1", "--rotate"});
  ArenaOptions swapped =
      parse({"--seats", "easy,standard", "--games", "2", "--seed", "5", "--threads", "1"});
  std::vector<GameOutcome> byEntrant = runArena(rotated);
  std::vector<GameOutcome> bySeat = runArena(swapped);
  // The second game seats easy first: the same game as the unrotated easy,standard one.
  EXPECT_EQ(byEntrant[1].scores, (std::vector<int>{bySeat[1].scores[1], bySeat[1].scores[0]}));
  EXPECT_EQ(byEntrant[1].cards, (std::vector<int>{bySeat[1].cards[1], bySeat[1].cards[0]}));
  EXPECT_EQ(byEntrant[1].thinkingMs[0].size(), bySeat[1].thinkingMs[1].size());
  ASSERT_EQ(byEntrant[1].winners.size(), 1u);
  EXPECT_EQ(byEntrant[1].winners[0], 1 - bySeat[1].winners[0]);
}

TEST(ArenaTest, ARunReplaysWhateverTheThreadCount) {
  ArenaOptions options = parse({"--seats", "standard,easy", "--games", "3", "--seed", "5",
                                "--threads", "1", "--max-turns", "60"});
  std::vector<int> progress;
  std::vector<GameOutcome> serial = runArena(options, [&](int done) { progress.push_back(done); });
  options.threads = 3;
  std::vector<GameOutcome> parallel = runArena(options);
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(parallel.size(), 3u);
  for (std::size_t i = 0; i < serial.size(); ++i) {
    EXPECT_EQ(serial[i].scores, parallel[i].scores);
    EXPECT_EQ(serial[i].turns, parallel[i].turns);
    EXPECT_EQ(serial[i].winners, parallel[i].winners);
    EXPECT_TRUE(serial[i].errors.empty());
    EXPECT_EQ(static_cast<int>(serial[i].thinkingMs[0].size() + serial[i].thinkingMs[1].size()),
              serial[i].turns);
  }
  EXPECT_NE(serial[0].scores, serial[1].scores) << "each game has its own deal";
}

// The easy, standard and hard bots play exactly as before. A change that alters their choices
// on purpose updates this value in its own commit, saying why.
TEST(ArenaTest, SignatureOfTheEasyStandardAndHardBots) {
  EXPECT_EQ(arenaSignatureText(arenaSignature()), "1eab2d60c9af7d15");
}

}  // namespace
}  // namespace glimmora
