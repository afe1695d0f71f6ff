// Take-backs and hints on the page of a real local game: when each is offered, that a take-back
// brings the table back with the log saying so, and that a hint lights a legal move and never
// plays it.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <mutex>

#include "game_page_fixture.h"
#include "glimmora_client/repository/local_game_repository.h"
#include "glimmora_shared/ai/bot_factory.h"
#include "glimmora_shared/ai/utils/move_generator.h"

namespace glimmora {
namespace {

const PlayerIdentity kFriend{"friend-uuid", "Bea", "avatar_2"};
const PlayerIdentity kBot{"bot_0", "HARD BOT 1", "2", true};

void settle() {
  for (int pass = 0; pass < 5; ++pass) {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// A page of a real local game without a time limit, whose bots pass at once.
class LocalPage {
 public:
  explicit LocalPage(std::vector<PlayerIdentity> seats) {
    identity.setIdentity(kHuman);
    page.setIdentity(&identity);
    page.setPause([](std::function<void()> resume) { resume(); });
    page.setBotMover([](BotDifficulty, const std::string& playerId, const GameState&,
                        std::stop_token) { return Action(Pass{playerId}); });
    page.setPlayers(std::move(seats));
    page.open(0);
    settle();
  }
  LocalGameRepository& game() { return *qobject_cast<LocalGameRepository*>(page.repository()); }

  IdentityCell identity;
  GamePageState page;
};

TEST(GamePageAssists, TakeBackAndHintAreOfferedToOnePersonAgainstBotsOnly) {
  struct Case {
    const char* seats;
    std::vector<PlayerIdentity> players;
    bool offered;
  };
  const Case cases[] = {
      {"a person and a bot", {kHuman, kBot}, true},
      {"a person and three bots", humanAndThreeBots(), true},
      {"two people and a bot", {kHuman, kFriend, kBot}, false},
      {"two people", {kHuman, kFriend}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seats);
    LocalPage local(c.players);
    EXPECT_EQ(local.page.takeBack().offered(), c.offered);
    EXPECT_EQ(local.page.hint().offered(), c.offered);
    EXPECT_EQ(local.page.hint().enabled(), c.offered);
    // Nothing to take back before the person's first move.
    EXPECT_FALSE(local.page.takeBack().enabled());
  }
  // An online game (a repository handed in) offers neither.
  GamePageFixture online({}, dealtGame({kHuman, kBot}), /*online=*/true);
  EXPECT_FALSE(online.page.takeBack().offered());
  EXPECT_FALSE(online.page.hint().offered());
  online.page.hint().ask();
  online.settle();
  EXPECT_EQ(online.page.hint().moveData().toMap().value("serial").toInt(), 0);
}

TEST(GamePageAssists, ATakeBackBringsBackTheTableOfThePersonsLastTurnAndTheLogSaysSo) {
  LocalPage local({kHuman, kBot});
  const GameState before = *local.page.state();
  local.page.selection().takeGem("red");
  local.page.selection().takeGem("blue");
  local.page.selection().takeGem("green");
  local.page.selection().confirm();
  settle();
  // The bot has replied: the person's turn again, with a move to take back.
  ASSERT_TRUE(local.page.board().isMyTurn());
  ASSERT_NE(*local.page.state(), before);
  ASSERT_TRUE(local.page.takeBack().enabled());
  EXPECT_EQ(local.page.log().round(), 2);

  local.page.selection().takeGem("white");
  QSignalSpy restarted(&local.page, &GamePageState::turnRestarted);
  local.page.takeBack().takeBack();
  settle();
  // The turn under way started again: the header's countdown starts with it.
  EXPECT_EQ(restarted.size(), 1);
  EXPECT_EQ(*local.page.state(), before);
  EXPECT_EQ(local.game().currentState(), before);
  EXPECT_TRUE(local.page.selection().selectedGemsData().isEmpty());
  EXPECT_FALSE(local.page.takeBack().enabled());
  EXPECT_EQ(local.page.takeBacks(), 1);
  EXPECT_EQ(local.page.log().round(), 1);
  EXPECT_EQ(local.page.log().entries().rows().front().kind, "takenBack");
  // Played on from there, the log tells the next move as a move.
  local.page.selection().takeGem("black");
  local.page.selection().takeGem("blue");
  local.page.selection().takeGem("green");
  local.page.selection().confirm();
  settle();
  EXPECT_EQ(local.page.log().entries().rows().front().kind, "pass");
  EXPECT_EQ(local.page.log().entries().rows()[1].kind, "take");
}

TEST(GamePageAssists, AHintLightsALegalMoveAndNeverPlaysIt) {
  LocalPage local({kHuman, kBot, PlayerIdentity("bot_1", "EASY BOT 2", "3", true)});
  std::mutex mutex;
  std::optional<Action> found;
  // The expert as the page asks it, with the move it found kept for the check.
  local.page.hint().setSearch([&](BotDifficulty difficulty, const std::string& playerId,
                                  const GameState& state, std::stop_token stop) {
    Action move = BotFactory::createBot(difficulty, playerId, std::nullopt,
                                        {.timeLimit = GameHint::kBudget, .stop = stop})
                      ->computeNextMove(state);
    std::lock_guard lock(mutex);
    found = move;
    return move;
  });
  const GameState before = local.game().currentState();

  local.page.hint().ask();
  EXPECT_FALSE(local.page.hint().enabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !local.page.hint().searching(); }, 10000));
  settle();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(local.game().currentState(), before);
  EXPECT_TRUE(local.page.board().isMyTurn());
  EXPECT_FALSE(local.page.isProcessing());
  const std::vector<Action> legal = MoveGenerator::generateAllMoves(before, kHuman.uuid());
  EXPECT_NE(std::find(legal.begin(), legal.end(), *found), legal.end()) << toString(*found);
  QVariantMap lit = local.page.hint().moveData().toMap();
  QVariantMap expected = hintedMoveData(*found, 1);
  EXPECT_EQ(lit, expected);
  EXPECT_EQ(local.page.hintsUsed(), 1);
  EXPECT_EQ(local.game().save()->hintsUsed, 1);

  // The next state puts the hint out.
  local.game().applyAction(Pass{kHuman.uuid()});
  settle();
  EXPECT_EQ(local.page.hint().moveData().toMap().value("serial").toInt(), 0);
}

}  // namespace
}  // namespace glimmora
