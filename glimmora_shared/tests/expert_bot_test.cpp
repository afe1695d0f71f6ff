// The expert bot: what it may see, what it finds, and how its thinking is bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>

#include "fixtures.h"
#include "glimmora_shared/ai/bot_factory.h"
#include "glimmora_shared/ai/bots/expert_bot.h"
#include "glimmora_shared/ai/evaluation/expert_evaluator.h"
#include "glimmora_shared/ai/utils/bot_game.h"
#include "glimmora_shared/ai/utils/move_generator.h"
#include "glimmora_shared/ai/utils/unseen_cards.h"
#include "glimmora_shared/logic/data/standard_deck_data.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {
namespace {

using test::card;
using test::position;
using test::withPlayer;

ExpertBudget work(std::uint64_t amount) {
  return ExpertBudget{.work = amount, .stop = {}};
}

// Four hard bots after ten rounds: a crowded board with many choices.
const GameState& midgame() {
  static const GameState state =
      BotGame(std::vector<BotDifficulty>(4, BotDifficulty::hard), 12).play(40).finalState;
  return state;
}

const std::string& toMove(const GameState& state) {
  return state.currentPlayer()->playerId();
}

std::vector<std::string> sortedIds(std::vector<GlimmoraCard> cards) {
  std::vector<std::string> ids;
  for (const GlimmoraCard& card : cards) {
    ids.push_back(card.id());
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The bot is handed the game state only, which counts the piles but does not hold them: their
// order cannot reach it. What it may sample a hidden card from is what no player sees, which is
// exactly what the piles hold, without their order.
TEST(ExpertBotTest, SamplesHiddenCardsFromWhatNoPlayerSees) {
  std::mt19937_64 random(5);
  GameSetupResult dealt = GameSetupHelper::setupGame({test::seat("a"), test::seat("b")}, random);
  const std::vector<GlimmoraCard> piles[3] = {dealt.deck1, dealt.deck2, dealt.deck3};
  // A blind reserve is the bot's only way to a hidden card; with a seed it samples the same one.
  GameState state = dealt.state;
  Json first = actionToJson(ExpertBot("a", work(4000), 9).computeNextMove(state));
  Json second = actionToJson(ExpertBot("a", work(4000), 9).computeNextMove(state));
  EXPECT_EQ(first, second);
  EXPECT_FALSE(first.contains("drawnCard"));

  auto unseen = unseenCards(state);
  for (int t = 0; t < 3; ++t) {
    EXPECT_EQ(sortedIds(unseen[static_cast<std::size_t>(t)]), sortedIds(piles[t]));
  }
  // A card bought or reserved by anyone is seen.
  PlayerState holder = PlayerState::fresh("a").copyWith(
      {.reservedCards = SharedList<GlimmoraCard>{dealt.deck1.back()},
       .purchasedCards = SharedList<GlimmoraCard>{dealt.deck2.back()}});
  auto fewer = unseenCards(withPlayer(state, 0, holder));
  EXPECT_EQ(fewer[0].size(), dealt.deck1.size() - 1);
  EXPECT_EQ(fewer[1].size(), dealt.deck2.size() - 1);
}

TEST(ExpertBotTest, FindsTheWinThroughANobleOverMorePointsNow) {
  // b moves last in the round. The free red card brings noble n_0 (3 points): 15 against a's
  // 14 ends the game in b's favour. The 2-point card leaves b at 14 and a buys its way to 15.
  GameState state =
      position({"a", "b"}, {card("key", 1, {}, Gem::red), card("more", 1, {})},
               {card("two", 2, {}, Gem::blue, 2)},
               {card("aWin", 3, {{Gem::black, 3}}, Gem::black, 1)})
          .copyWith({.turnIndex = 1, .nobles = SharedList<Noble>{StandardDeckData::nobles()[0]}});
  state = withPlayer(
      state, 0,
      PlayerState::fresh("a").copyWith({.gems = GemCounts{{Gem::black, 3}}, .score = 14}));
  state = withPlayer(state, 1,
                     PlayerState::fresh("b").copyWith(
                         {.bonuses = GemCounts{{Gem::green, 4}, {Gem::red, 3}}, .score = 12}));
  for (std::uint64_t amount : {200u, 5000u}) {
    EXPECT_EQ(actionToJson(ExpertBot("b", work(amount), 1).computeNextMove(state)).dump(),
              R"({"type":"buy_card","cardId":"key","playerId":"b"})")
        << amount;
  }
}

TEST(ExpertBotTest, PlaysASingleLegalMoveWithoutSearching) {
  GameState onePair = position({"a", "b"})
                          .copyWith({.availableGems = GemCounts{{Gem::green, 4}},
                                     .tier1DeckCount = 0,
                                     .tier2DeckCount = 0,
                                     .tier3DeckCount = 0});
  ExpertBot bot("a", work(1000), 1);
  EXPECT_EQ(actionToJson(bot.computeNextMove(onePair)).dump(),
            R"({"type":"take_gems","gems":{"green":2},"playerId":"a"})")
      << "the single green it also could take is less of the same";
  EXPECT_EQ(bot.lastSearch().work, 0u);
  EXPECT_EQ(
      actionToJson(bot.computeNextMove(onePair.copyWith({.availableGems = GemCounts{}}))).dump(),
      R"({"type":"pass","playerId":"a"})");
}

TEST(ExpertBotTest, ASeededFixedBudgetReplaysTheSameMove) {
  const GameState& state = midgame();
  std::vector<Action> legal = MoveGenerator::generateAllMoves(state, toMove(state));
  ExpertBot first(toMove(state), work(3000), 4);
  ExpertBot second(toMove(state), work(3000), 4);
  Action move = first.computeNextMove(state);
  EXPECT_EQ(second.computeNextMove(state), move);
  EXPECT_EQ(first.lastSearch().work, second.lastSearch().work);
  EXPECT_EQ(first.lastSearch().depth, second.lastSearch().depth);
  EXPECT_GE(first.lastSearch().depth, 2);
  EXPECT_LE(first.lastSearch().work, 3001u);
  EXPECT_NE(std::find(legal.begin(), legal.end(), move), legal.end());
}

TEST(ExpertBotTest, StopsWhenAskedMidSearch) {
  const GameState& state = midgame();
  std::vector<Action> legal = MoveGenerator::generateAllMoves(state, toMove(state));
  // The work budget only ends a bot that does not stop: it would take seconds to spend, and the
  // search it ends is told apart from a stopped one by its work.
  constexpr std::uint64_t kCeiling = 1'000'000;
  // The stop is asked once the search is under way, which takes the longer the busier the
  // machine: the wait grows until a stopped search shows it had begun.
  for (int waitMs = 20;; waitMs *= 2) {
    std::stop_source stop;
    ExpertBot bot(toMove(state), ExpertBudget{.work = kCeiling, .stop = stop.get_token()}, 1);
    Action move = Pass{};
    std::thread thinking([&] { move = bot.computeNextMove(state); });
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    stop.request_stop();
    thinking.join();
    EXPECT_NE(std::find(legal.begin(), legal.end(), move), legal.end());
    ASSERT_LT(bot.lastSearch().work, kCeiling) << "the stop did not end the search";
    // Past the first moves from the root, the search had begun when it was stopped.
    if (bot.lastSearch().work > legal.size()) {
      break;
    }
    ASSERT_LT(waitMs, 5000) << "no search had begun after " << waitMs << " ms";
  }

  std::stop_source stop;
  stop.request_stop();
  ExpertBot stopped(toMove(state), ExpertBudget{.stop = stop.get_token()}, 1);
  EXPECT_EQ(stopped.computeNextMove(state), legal.front()) << "stopped before it began";
}

TEST(ExpertBotTest, TheFactoryMakesItByName) {
  auto bot = BotFactory::createBot(botDifficultyFromName("expert"), "x", 1, work(10));
  EXPECT_NE(dynamic_cast<ExpertBot*>(bot.get()), nullptr);
  EXPECT_EQ(bot->playerId(), "x");
  EXPECT_EQ(toString(BotDifficulty::expert), "BotDifficulty.expert");
}

TEST(ExpertEvaluatorTest, MeasuresAgainstTheStrongestOpponentAndKnowsAFinishedGame) {
  GameState state = position({"a", "b", "c"}, {card("c1", 1, {{Gem::red, 2}})});
  state = withPlayer(state, 1, PlayerState::fresh("b").copyWith({.score = 3}));
  state = withPlayer(state, 2, PlayerState::fresh("c").copyWith({.score = 5}));
  ExpertEvaluator evaluator;
  double phase = 5.0 / 15;
  EXPECT_DOUBLE_EQ(evaluator.evaluate(state, "a"),
                   ExpertEvaluator::standing(state, state.playerStates()[0], phase) -
                       ExpertEvaluator::standing(state, state.playerStates()[2], phase));
  EXPECT_GT(evaluator.evaluate(state, "c"), 0);
  EXPECT_LT(evaluator.evaluate(state, "b"), 0);
  EXPECT_THROW(evaluator.evaluate(state, "zed"), GameException);

  GameState finished = state.copyWith({.status = GameStatus::finished});
  EXPECT_DOUBLE_EQ(evaluator.evaluate(finished, "c"), ExpertEvaluator::kWin + 2);
  EXPECT_DOUBLE_EQ(evaluator.evaluate(finished, "a"), -ExpertEvaluator::kWin - 5);
}

TEST(ExpertEvaluatorTest, TokensBringCardsWithinReachAndAFullStuckHandCosts) {
  GameState state = position({"a"}, {card("c1", 1, {{Gem::red, 3}}, Gem::red, 1)});
  auto standingWith = [&](GemCounts gems, std::vector<GlimmoraCard> reserved = {}) {
    PlayerState player = PlayerState::fresh("a").copyWith(
        {.gems = gems, .reservedCards = SharedList<GlimmoraCard>(std::move(reserved))});
    return ExpertEvaluator::standing(state, player, 0);
  };
  double none = standingWith({});
  double useful = standingWith({{Gem::red, 2}});
  double useless = standingWith({{Gem::blue, 2}});
  EXPECT_GT(useful, useless) << "red brings the card closer";
  EXPECT_GT(useless, none);

  std::vector<GlimmoraCard> farAway(3, card("far", 3, {{Gem::white, 7}}));
  GemCounts fullHand{{Gem::blue, 5}, {Gem::black, 5}};
  GemCounts nearlyFull{{Gem::blue, 5}, {Gem::black, 4}};
  EXPECT_LT(standingWith(fullHand, farAway) - standingWith(nearlyFull, farAway), -1)
      << "ten tokens, three reserves and nothing to buy: only passing is left";
}

}  // namespace
}  // namespace glimmora
