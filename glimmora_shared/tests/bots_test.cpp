// The bots' choice rules, their simulations and the factory.
#include <gtest/gtest.h>

#include <set>

#include "fixtures.h"
#include "glimmora_shared/ai/bot_factory.h"
#include "glimmora_shared/ai/bots/easy_bot.h"
#include "glimmora_shared/ai/bots/hard_bot.h"
#include "glimmora_shared/ai/bots/standard_bot.h"
#include "glimmora_shared/ai/evaluation/standard_board_evaluator.h"
#include "glimmora_shared/ai/utils/move_generator.h"
#include "glimmora_shared/logic/validators/action_validator.h"

namespace glimmora {
namespace {

using test::card;
using test::position;
using test::withPlayer;

// Scores like the standard evaluator and keeps every position it was shown.
class RecordingEvaluator final : public BoardEvaluator {
 public:
  double evaluate(const GameState& state, const std::string& playerId) const override {
    seen.push_back(state);
    return StandardBoardEvaluator().evaluate(state, playerId);
  }
  mutable std::vector<GameState> seen;
};

std::shared_ptr<const BoardEvaluator> standardEvaluator() {
  return std::make_shared<StandardBoardEvaluator>();
}

GameState noDecks(const GameState& state) {
  return state.copyWith({.tier1DeckCount = 0, .tier2DeckCount = 0, .tier3DeckCount = 0});
}

// Every bot of each kind, seeded where the kind takes a seed.
std::vector<std::unique_ptr<BotBase>> everyBot(const std::string& id, std::uint64_t seed = 1) {
  std::vector<std::unique_ptr<BotBase>> bots;
  for (BotDifficulty difficulty : kAllBotDifficulties) {
    bots.push_back(BotFactory::createBot(difficulty, id, seed));
  }
  return bots;
}

TEST(BotsTest, EveryBotPassesWithoutALegalMoveAndPlaysTheOnlyOne) {
  GameState empty = noDecks(position({"a", "b"})).copyWith({.availableGems = GemCounts{}});
  GameState onePair = empty.copyWith({.availableGems = GemCounts{{Gem::green, 4}}});
  GameState notMyTurn = position({"b", "a"}, {card("c", 1, {})});
  for (auto& bot : everyBot("a")) {
    EXPECT_EQ(actionToJson(bot->computeNextMove(empty)).dump(),
              R"({"type":"pass","playerId":"a"})");
    EXPECT_EQ(actionToJson(bot->computeNextMove(notMyTurn)).dump(),
              R"({"type":"pass","playerId":"a"})");
    EXPECT_EQ(actionToJson(bot->computeNextMove(onePair)).dump(),
              R"({"type":"take_gems","gems":{"green":2},"playerId":"a"})");
  }
}

// A seat that can do nothing but take a token or two (the bank short of colours, a hand near the
// limit, no card on the table) takes them: passing instead is what once kept such games going for
// ever. The bots that weigh their moves take as many tokens as the position allows.
TEST(BotsTest, NoBotPassesWhenTheBankOrTheHandAllowsOnlyASmallTake) {
  const GemCounts two{{Gem::white, 2}, {Gem::blue, 2},  {Gem::green, 2},
                      {Gem::red, 2},   {Gem::black, 2}, {Gem::gold, 0}};
  const SharedList<GlimmoraCard> dearHand{card("r1", 3, {{Gem::black, 9}}),
                                          card("r2", 3, {{Gem::black, 9}}),
                                          card("r3", 3, {{Gem::black, 9}})};
  struct Case {
    const char* name;
    GemCounts bank;
    GemCounts held;
    bool fullHand;
    int mostTokens;
  };
  const Case cases[] = {
      {"two colours left", {{Gem::red, 1}, {Gem::black, 2}}, {}, false, 2},
      {"one colour, too few for a pair", {{Gem::blue, 3}}, {}, false, 1},
      {"nine tokens held", two, {{Gem::white, 5}, {Gem::gold, 4}}, false, 1},
      {"eight held and three dear cards reserved, two colours left",
       {{Gem::white, 1}, {Gem::green, 1}},
       {{Gem::red, 4}, {Gem::blue, 4}},
       true,
       2},
      {"nine held and three dear cards reserved", two, {{Gem::red, 9}}, true, 1},
  };
  for (const Case& c : cases) {
    GameState state = withPlayer(
        test::bankOnly(c.bank), 0,
        PlayerState::fresh("a").copyWith(
            {.gems = c.held, .reservedCards = c.fullHand ? dearHand : SharedList<GlimmoraCard>{}}));
    for (BotDifficulty difficulty : kAllBotDifficulties) {
      auto bot = BotFactory::createBot(difficulty, "a", 1, ExpertBudget{.work = 2000});
      Action move = bot->computeNextMove(state);
      std::string said = std::string(c.name) + ", " + std::string(botDifficultyName(difficulty)) +
                         ": " + actionToJson(move).dump();
      EXPECT_EQ(ActionValidator::validate(state, move), std::nullopt) << said;
      const auto* take = std::get_if<TakeGems>(&move);
      ASSERT_NE(take, nullptr) << said;
      if (difficulty != BotDifficulty::easy) {
        EXPECT_EQ(take->gems.total(), c.mostTokens) << said;
      }
    }
  }
}

TEST(BotsTest, RandomChoicesFollowTheSeed) {
  // Without nobles b's replies cannot touch the bot's score, and reserving, the blind reserves
  // and the three-colour takes all score 3: the hard bot's tie is broken by the shuffle.
  GameState fresh = position({"a", "b"}, {card("c1", 1, {{Gem::red, 9}})});
  std::set<std::string> easyPicks;
  std::set<std::string> hardPicks;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    Json easy = actionToJson(EasyBot("a", seed).computeNextMove(fresh));
    EXPECT_EQ(easy, actionToJson(EasyBot("a", seed).computeNextMove(fresh)));
    easyPicks.insert(easy.dump());
    if (seed > 6) {
      continue;
    }
    Json hard = actionToJson(HardBot("a", standardEvaluator(), 2, seed).computeNextMove(fresh));
    EXPECT_EQ(hard,
              actionToJson(HardBot("a", standardEvaluator(), 2, seed).computeNextMove(fresh)));
    EXPECT_NE(hard["gems"].size(), 1u) << "a pair take scores only 2";
    hardPicks.insert(hard.dump());
  }
  EXPECT_GT(easyPicks.size(), 3u);
  EXPECT_GT(hardPicks.size(), 2u);
}

TEST(BotsTest, StandardBotKeepsTheFirstOfEqualScores) {
  // Reserving, a blind reserve and a three-colour take all score 3.
  GameState state = position({"a", "b"}, {card("c1", 1, {{Gem::red, 9}}), card("c2", 1, {})},
                             {card("c3", 2, {{Gem::red, 9}})});
  EXPECT_EQ(actionToJson(StandardBot("a", standardEvaluator()).computeNextMove(state)).dump(),
            R"({"type":"buy_card","cardId":"c2","playerId":"a"})")
      << "the free card's bonus (10) beats the rest";
  GameState noFreeCard = position({"a", "b"}, {card("c1", 1, {{Gem::red, 9}})});
  EXPECT_EQ(actionToJson(StandardBot("a", standardEvaluator()).computeNextMove(noFreeCard)).dump(),
            R"({"type":"reserve_card","cardId":"c1","playerId":"a"})");
}

TEST(BotsTest, BlindReservesAreSimulatedWithAPlaceholderCardOfTheMovesTier) {
  struct Case {
    int bankGold;
    int goldAfter;
  };
  for (Case c : {Case{5, 1}, Case{0, 0}}) {
    GameState state =
        noDecks(position({"a", "b"}))
            .copyWith({.availableGems = GemCounts{{Gem::gold, c.bankGold}}, .tier2DeckCount = 4});
    auto standardSeen = std::make_shared<RecordingEvaluator>();
    Json move = actionToJson(StandardBot("a", standardSeen).computeNextMove(state));
    EXPECT_EQ(move.dump(), R"({"type":"reserve_deck","tier":2,"playerId":"a"})");
    ASSERT_EQ(standardSeen->seen.size(), 1u);
    const GameState& simulated = standardSeen->seen.front();
    EXPECT_EQ(simulated.playerStates()[0].reservedCards(),
              (SharedList<GlimmoraCard>{GlimmoraCard("dummy", 2, 0, Gem::white, {})}));
    EXPECT_EQ(simulated.playerStates()[0].gems()[Gem::gold], c.goldAfter);
    EXPECT_EQ(simulated.tier2DeckCount(), 3);

    auto hardSeen = std::make_shared<RecordingEvaluator>();
    EXPECT_EQ(actionToJson(HardBot("a", hardSeen, 2, 1).computeNextMove(state)), move);
    ASSERT_FALSE(hardSeen->seen.empty());
    for (const GameState& leaf : hardSeen->seen) {
      EXPECT_EQ(leaf.playerStates()[0].reservedCards(),
                (SharedList<GlimmoraCard>{GlimmoraCard("sim_dummy", 2, 0, Gem::white, {})}));
      EXPECT_EQ(leaf.tier2DeckCount(), 2) << "b replied with a blind reserve as well";
    }
  }
}

// Seat 0 and seat 1 share the id "a" and it is seat 1's turn: the validator judges seat 1, who
// can pay, while the engine makes the first "a" pay, who cannot. Every simulation fails.
GameState everySimulationFails() {
  GameState state =
      position({"a", "a"}, {card("x1", 1, {{Gem::red, 1}}), card("x2", 1, {{Gem::red, 1}})})
          .copyWith({.turnIndex = 1, .availableGems = GemCounts{{Gem::gold, 5}}});
  return withPlayer(state, 1,
                    state.playerStates()[1].copyWith(
                        {.gems = GemCounts{{Gem::red, 1}},
                         .reservedCards = SharedList<GlimmoraCard>{
                             card("r1", 3, {{Gem::black, 9}}), card("r2", 3, {{Gem::black, 9}}),
                             card("r3", 3, {{Gem::black, 9}})}}));
}

TEST(BotsTest, StandardBotLogsFailedSimulationsAndFallsBackToTheLastMove) {
  GameState state = everySimulationFails();
  ASSERT_EQ(MoveGenerator::generateAllMoves(state, "a").size(), 2u);
  std::vector<std::string> lines;
  StandardBot bot("a", standardEvaluator(),
                  [&](const std::string& line) { lines.push_back(line); });
  EXPECT_EQ(actionToJson(bot.computeNextMove(state)).dump(),
            R"({"type":"buy_card","cardId":"x2","playerId":"a"})");
  EXPECT_EQ(lines, (std::vector<std::string>{
                       R"(Bot simulation error for move {"type":"buy_card","cardId":"x1",)"
                       R"("playerId":"a"}: Exception: Cannot afford card: Need 1 gold, have 0)",
                       R"(Bot simulation error for move {"type":"buy_card","cardId":"x2",)"
                       R"("playerId":"a"}: Exception: Cannot afford card: Need 1 gold, have 0)"}));
}

TEST(BotsTest, HardBotFallsBackToTheFirstShuffledMoveWhenEverySimulationFails) {
  GameState state = everySimulationFails();
  std::set<std::string> picks;
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    picks.insert(actionToJson(HardBot("a", standardEvaluator(), 2, seed).computeNextMove(state))
                     .at("cardId")
                     .get<std::string>());
  }
  EXPECT_EQ(picks, (std::set<std::string>{"x1", "x2"}));
}

TEST(BotsTest, HardBotMaximisesOverItsOwnRepliesWhenItPlaysAlone) {
  // Only blue-green-red now lets the bot buy the 5-point card with its next move.
  GlimmoraCard prize =
      card("prize", 3, {{Gem::red, 1}, {Gem::blue, 1}, {Gem::green, 1}}, Gem::black, 5);
  GameState solo = position({"solo"}, {}, {}, {prize});
  for (std::uint64_t seed : {1, 2, 3}) {
    EXPECT_EQ(
        actionToJson(HardBot("solo", standardEvaluator(), 2, seed).computeNextMove(solo)).dump(),
        R"({"type":"take_gems","gems":{"blue":1,"green":1,"red":1},"playerId":"solo"})");
  }
}

TEST(BotsTest, HardBotDeniesTheReplyThatTakesItsNoble) {
  // The bot is one green bonus short of the noble; b could buy the green card and take the
  // noble. Buying the free white card looks best one move ahead; reserving the green card keeps
  // the noble on the board.
  GameState state =
      position({"a", "b"},
               {card("white", 1, {}, Gem::white), card("green", 1, {{Gem::red, 1}}, Gem::green)})
          .copyWith({.nobles = SharedList<Noble>{Noble("n_green", 3, {{Gem::green, 1}})}});
  state =
      withPlayer(state, 1, state.playerStates()[1].copyWith({.gems = GemCounts{{Gem::red, 1}}}));
  EXPECT_EQ(actionToJson(StandardBot("a", standardEvaluator()).computeNextMove(state)).dump(),
            R"({"type":"buy_card","cardId":"white","playerId":"a"})");
  for (std::uint64_t seed : {1, 2, 3}) {
    EXPECT_EQ(
        actionToJson(HardBot("a", standardEvaluator(), 2, seed).computeNextMove(state)).dump(),
        R"({"type":"reserve_card","cardId":"green","playerId":"a"})");
  }
}

TEST(BotsTest, HardBotTakesAStateWithoutSeatsAsNobodyToReply) {
  // A state from outside may list no seats while its player states still give the bot a turn:
  // the turn cannot pass to anyone, and the bot scores its own move as it stands.
  GameState seatless = position({"a"}, {card("free", 1, {}, Gem::red, 2)})
                           .copyWith({.players = SharedList<PlayerIdentity>{}});
  EXPECT_EQ(actionToJson(HardBot("a", standardEvaluator(), 2, 1).computeNextMove(seatless)).dump(),
            R"({"type":"buy_card","cardId":"free","playerId":"a"})");
}

TEST(BotsTest, FactoryMakesABotOfTheKindForThePlayer) {
  auto made = BotFactory::createBot(BotDifficulty::hard, "p1");
  auto* hard = dynamic_cast<HardBot*>(made.get());
  ASSERT_NE(hard, nullptr);
  EXPECT_EQ(hard->depth(), 2);
  EXPECT_EQ(hard->playerId(), "p1");
  EXPECT_NE(dynamic_cast<EasyBot*>(BotFactory::createBot(BotDifficulty::easy, "e").get()), nullptr);
  auto standard = BotFactory::createBot(BotDifficulty::standard, "s");
  EXPECT_NE(dynamic_cast<StandardBot*>(standard.get()), nullptr);
  EXPECT_EQ(standard->playerId(), "s");
}

TEST(BotsTest, DifficultyNames) {
  EXPECT_EQ(toString(BotDifficulty::standard), "BotDifficulty.standard");
  for (BotDifficulty difficulty : kAllBotDifficulties) {
    EXPECT_EQ(botDifficultyFromName(botDifficultyName(difficulty)), difficulty);
  }
  EXPECT_THROW(botDifficultyFromName("Hard"), std::invalid_argument);
}

}  // namespace
}  // namespace glimmora
