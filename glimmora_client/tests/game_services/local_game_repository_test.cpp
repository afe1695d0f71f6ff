// The offline game: dealing, the hidden piles and what they inject, the turn timer and the
// deferred state stream.
#include "glimmora_client/repository/local_game_repository.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "glimmora_shared/util/errors.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;

// Generous upper bound for waits on the event loop; only a broken repository reaches it.
constexpr int kPatienceMs = 10000;

std::vector<PlayerIdentity> seats(int count) {
  std::vector<PlayerIdentity> players;
  for (int i = 0; i < count; ++i) {
    players.emplace_back("p" + std::to_string(i), "Player " + std::to_string(i),
                         std::to_string(i + 1), false);
  }
  return players;
}

QTimer& turnTimerOf(LocalGameRepository& repository) {
  auto* timer = repository.findChild<QTimer*>("turnTimer");
  EXPECT_NE(timer, nullptr);
  return *timer;
}

GameState stateAt(const QSignalSpy& spy, qsizetype index) {
  return spy.at(index).at(0).value<GameState>();
}

void expectPilesMatchCounts(const LocalGameRepository& repository) {
  GameState state = repository.currentState();
  for (int tier = 1; tier <= 3; ++tier) {
    EXPECT_EQ(static_cast<int>(repository.piles().pile(tier).size()), state.deckCount(tier))
        << "tier " << tier;
  }
}

class LocalGameRepositoryTest : public ::testing::Test {
 protected:
  LocalGameRepository repository{45};
  QSignalSpy states{&repository, &IGameRepository::stateReceived};

  std::string playerId(int seat) const {
    return repository.currentState().playerStates()[static_cast<std::size_t>(seat)].playerId();
  }
};

TEST_F(LocalGameRepositoryTest, BeforeInitializeThereIsNoStateAndActionsAreIgnored) {
  try {
    repository.currentState();
    FAIL() << "expected an error";
  } catch (const GameException& error) {
    EXPECT_EQ(errorText(error), "Exception: Game not initialized");
  }
  Json action = {{"type", "reserve_deck"}, {"playerId", "p0"}, {"tier", 1}};
  EXPECT_NO_THROW(repository.applyAction(action));
  EXPECT_FALSE(action.contains("drawnCard"));
  QCoreApplication::processEvents();
  EXPECT_EQ(states.count(), 0);
  EXPECT_FALSE(turnTimerOf(repository).isActive());
}

TEST_F(LocalGameRepositoryTest, InitializeDealsPublishesLaterAndStartsTheTurnTimer) {
  repository.initialize(seats(2));
  // Delivery waits until the publishing call has returned.
  EXPECT_EQ(states.count(), 0);

  EXPECT_EQ(repository.piles().pile(1).size(), 36u);
  EXPECT_EQ(repository.piles().pile(2).size(), 26u);
  EXPECT_EQ(repository.piles().pile(3).size(), 16u);
  expectPilesMatchCounts(repository);
  EXPECT_EQ(repository.turnDuration(), 45);
  QTimer& timer = turnTimerOf(repository);
  EXPECT_TRUE(timer.isActive());
  EXPECT_TRUE(timer.isSingleShot());
  EXPECT_EQ(timer.intervalAsDuration(), 45s);

  ASSERT_TRUE(states.wait(kPatienceMs));
  EXPECT_EQ(stateAt(states, 0), repository.currentState());
}

TEST_F(LocalGameRepositoryTest, StatesArriveInOrderAndAreNotReplayedToLateListeners) {
  repository.initialize(seats(2));
  Json take = {{"type", "take_gems"}, {"playerId", playerId(0)}, {"gems", {{"red", 1}}}};
  repository.applyAction(take);
  GameState afterTake = repository.currentState();
  Json pass = {{"type", "pass"}, {"playerId", playerId(1)}};
  repository.applyAction(pass);
  QCoreApplication::processEvents();

  ASSERT_EQ(states.count(), 3);
  EXPECT_EQ(stateAt(states, 0).turnIndex(), 0);
  EXPECT_EQ(stateAt(states, 1), afterTake);
  EXPECT_EQ(stateAt(states, 2), repository.currentState());

  QSignalSpy late(&repository, &IGameRepository::stateReceived);
  QCoreApplication::processEvents();
  EXPECT_EQ(late.count(), 0);
}

TEST_F(LocalGameRepositoryTest, ReservingAFaceUpCardDrawsItsReplacementFromThatTiersPile) {
  repository.initialize(seats(2));
  GameState before = repository.currentState();
  GlimmoraCard reserved = before.tier2Cards()[1];
  GlimmoraCard top = repository.piles().pile(2).back();

  Json action = {{"type", "reserve_card"}, {"playerId", playerId(0)}, {"cardId", reserved.id()}};
  repository.applyAction(action);

  ASSERT_TRUE(action.contains("replacementCard"));
  EXPECT_EQ(GlimmoraCard::fromJson(action["replacementCard"]), top);
  EXPECT_EQ(repository.piles().pile(1).size(), 36u);
  EXPECT_EQ(repository.piles().pile(2).size(), 25u);
  EXPECT_EQ(repository.piles().pile(3).size(), 16u);
  GameState after = repository.currentState();
  EXPECT_EQ(after.tier2Cards().back(), top);
  expectPilesMatchCounts(repository);
}

TEST_F(LocalGameRepositoryTest, ReservingFromAPileInjectsItsTopAsTheDrawnCard) {
  repository.initialize(seats(2));
  GlimmoraCard top = repository.piles().pile(3).back();

  Json action = {{"type", "reserve_deck"}, {"playerId", playerId(0)}, {"tier", 3}};
  repository.applyAction(action);

  ASSERT_TRUE(action.contains("drawnCard"));
  EXPECT_EQ(GlimmoraCard::fromJson(action["drawnCard"]), top);
  EXPECT_EQ(repository.piles().pile(3).size(), 15u);
  EXPECT_EQ(repository.currentState().playerStates()[0].reservedCards().back(), top);
  expectPilesMatchCounts(repository);
}

TEST_F(LocalGameRepositoryTest, AnEmptyPileInjectsNothingAndTheEngineRefuses) {
  repository.initialize(seats(2));
  while (repository.drawReplacement(3)) {
  }
  EXPECT_FALSE(repository.drawReplacement(3).has_value());
  QCoreApplication::processEvents();
  states.clear();
  GameState before = repository.currentState();
  QTimer& timer = turnTimerOf(repository);
  timer.stop();

  Json action = {{"type", "reserve_deck"}, {"playerId", playerId(0)}, {"tier", 3}};
  try {
    repository.applyAction(action);
    FAIL() << "expected the engine to refuse";
  } catch (const GameException& error) {
    EXPECT_STREQ(error.what(), "reserve_deck requires 'drawnCard' in action payload");
  }
  EXPECT_FALSE(action.contains("drawnCard"));
  EXPECT_TRUE(repository.piles().pile(3).empty());
  EXPECT_EQ(repository.currentState(), before);
  // A refused action neither publishes nor touches the countdown.
  EXPECT_FALSE(timer.isActive());
  QCoreApplication::processEvents();
  EXPECT_EQ(states.count(), 0);
}

TEST_F(LocalGameRepositoryTest, DrawReplacementTakesTheTopOfExistingPilesOnly) {
  repository.initialize(seats(2));
  GlimmoraCard top = repository.piles().pile(1).back();
  EXPECT_EQ(repository.drawReplacement(1), top);
  EXPECT_EQ(repository.piles().pile(1).size(), 35u);
  EXPECT_FALSE(repository.drawReplacement(0).has_value());
  EXPECT_FALSE(repository.drawReplacement(4).has_value());
}

struct RefusedDraw {
  const char* name;
  // Builds an action that draws a card and that the engine then refuses.
  Json (*action)(const GameState& state);
  int tier;
};

const RefusedDraw kRefusedDraws[] = {
    {"unknown player reserves from the row",
     [](const GameState& state) -> Json {
       return {
           {"type", "reserve_card"}, {"playerId", "ghost"}, {"cardId", state.tier1Cards()[0].id()}};
     },
     1},
    {"unaffordable purchase",
     [](const GameState& state) -> Json {
       return {{"type", "buy_card"},
               {"playerId", state.playerStates()[0].playerId()},
               {"cardId", state.tier3Cards()[2].id()}};
     },
     3},
    {"unknown player reserves from the pile",
     [](const GameState&) -> Json {
       return {{"type", "reserve_deck"}, {"playerId", "ghost"}, {"tier", 2}};
     },
     2},
};

TEST_F(LocalGameRepositoryTest, ARefusedActionPutsItsDrawnCardBackOnTop) {
  repository.initialize(seats(2));
  for (const RefusedDraw& refused : kRefusedDraws) {
    SCOPED_TRACE(refused.name);
    std::vector<GlimmoraCard> pileBefore = repository.piles().pile(refused.tier);
    GameState before = repository.currentState();
    Json action = refused.action(before);

    EXPECT_THROW(repository.applyAction(action), GameException);

    EXPECT_EQ(repository.piles().pile(refused.tier), pileBefore);
    EXPECT_EQ(repository.currentState(), before);
    expectPilesMatchCounts(repository);
  }
}

TEST_F(LocalGameRepositoryTest, CallerSuppliedCardsAreReplacedByThePiles) {
  repository.initialize(seats(2));
  GameState before = repository.currentState();
  GlimmoraCard top = repository.piles().pile(1).back();
  // A card the caller made up must not reach the board or the counts.
  Json forged = before.tier3Cards()[0].toJson();
  Json action = {{"type", "reserve_card"},
                 {"playerId", playerId(0)},
                 {"cardId", before.tier1Cards()[0].id()},
                 {"replacementCard", forged}};
  repository.applyAction(action);
  EXPECT_EQ(GlimmoraCard::fromJson(action["replacementCard"]), top);
  expectPilesMatchCounts(repository);
}

TEST_F(LocalGameRepositoryTest, TakesPassesAndReservedPurchasesLeaveThePilesAlone) {
  repository.initialize(seats(2));
  std::vector<GlimmoraCard> piles[3] = {repository.piles().pile(1), repository.piles().pile(2),
                                        repository.piles().pile(3)};
  auto expectPilesUnchanged = [&] {
    for (int tier = 1; tier <= 3; ++tier) {
      EXPECT_EQ(repository.piles().pile(tier), piles[tier - 1]) << "tier " << tier;
    }
  };

  Json take = {{"type", "take_gems"},
               {"playerId", playerId(0)},
               {"gems", {{"white", 1}, {"blue", 1}, {"green", 1}}}};
  repository.applyAction(take);
  Json pass = {{"type", "pass"}, {"playerId", playerId(1)}};
  repository.applyAction(pass);
  expectPilesUnchanged();

  // Buying a reserved card frees no slot, whether or not the player can afford it.
  Json reserve = {{"type", "reserve_deck"}, {"playerId", playerId(0)}, {"tier", 1}};
  repository.applyAction(reserve);
  piles[0].pop_back();
  std::string reservedId = repository.currentState().playerStates()[0].reservedCards()[0].id();
  Json pass2 = {{"type", "pass"}, {"playerId", playerId(1)}};
  repository.applyAction(pass2);
  Json buyReserved = {{"type", "buy_reserved"}, {"playerId", playerId(0)}, {"cardId", reservedId}};
  try {
    repository.applyAction(buyReserved);
  } catch (const GameException&) {
  }
  EXPECT_FALSE(buyReserved.contains("replacementCard"));
  EXPECT_FALSE(buyReserved.contains("drawnCard"));
  expectPilesUnchanged();
  expectPilesMatchCounts(repository);
}

TEST_F(LocalGameRepositoryTest, EveryAppliedActionRestartsTheCountdown) {
  repository.initialize(seats(2));
  QTimer& timer = turnTimerOf(repository);
  timer.stop();
  Json pass = {{"type", "pass"}, {"playerId", playerId(0)}};
  repository.applyAction(pass);
  EXPECT_TRUE(timer.isActive());
  EXPECT_EQ(timer.intervalAsDuration(), 45s);
}

TEST(LocalGameRepositoryTimeoutTest, ATimeoutPassesTheTurnPublishesAndStartsANewCountdown) {
  LocalGameRepository repository(45, 5ms);
  QSignalSpy states(&repository, &IGameRepository::stateReceived);
  repository.initialize(seats(3));

  QTRY_VERIFY_WITH_TIMEOUT(states.count() >= 3, kPatienceMs);
  // Each timeout hands the turn on, whatever else the timer was doing meanwhile.
  for (qsizetype i = 0; i < 3; ++i) {
    EXPECT_EQ(stateAt(states, i).turnIndex(), i);
  }
  EXPECT_EQ(repository.turnDuration(), 45);
  repository.dispose();
}

TEST(LocalGameRepositoryTimeoutTest, ATimedOutDraftThatCannotBeConfirmedStillPassesTheTurn) {
  LocalGameRepository repository(45, 5ms);
  QSignalSpy states(&repository, &IGameRepository::stateReceived);
  repository.initialize(seats(2));
  const std::string first = repository.currentState().playerStates()[0].playerId();
  // The validator accepts a pile reservation, but its confirmation carries no drawn card.
  Json draft = {{"type", "draft"},
                {"action", {{"type", "reserve_deck"}, {"playerId", first}, {"tier", 3}}}};
  repository.applyAction(draft);
  ASSERT_TRUE(repository.currentState().isDraftValid());

  QTRY_VERIFY_WITH_TIMEOUT(states.count() >= 3, kPatienceMs);
  GameState timedOut = stateAt(states, 2);
  EXPECT_EQ(timedOut.turnIndex(), 1);
  EXPECT_EQ(timedOut.draftAction(), nullptr);
  EXPECT_TRUE(timedOut.playerStates()[0].reservedCards().empty());
  expectPilesMatchCounts(repository);
  repository.dispose();
}

TEST(LocalGameRepositoryDisposeTest, NothingIsPublishedOrTimedAfterDispose) {
  LocalGameRepository repository(45, 5ms);
  QSignalSpy states(&repository, &IGameRepository::stateReceived);
  repository.initialize(seats(2));
  const std::string first = repository.currentState().playerStates()[0].playerId();
  repository.dispose();

  EXPECT_FALSE(turnTimerOf(repository).isActive());
  Json action = {{"type", "reserve_deck"}, {"playerId", first}, {"tier", 1}};
  repository.applyAction(action);
  EXPECT_FALSE(action.contains("drawnCard"));
  EXPECT_EQ(repository.piles().pile(1).size(), 36u);
  // Several turn lengths pass without a timeout or a late delivery.
  QTest::qWait(50);
  EXPECT_EQ(states.count(), 0);
  EXPECT_FALSE(turnTimerOf(repository).isActive());
}

TEST(LocalGameRepositoryInitializeTest, InitializingAgainDealsAFreshGame) {
  LocalGameRepository repository(45);
  repository.initialize(seats(2));
  repository.drawReplacement(1);
  repository.initialize(seats(4));
  EXPECT_EQ(repository.currentState().playerStates().size(), 4u);
  EXPECT_EQ(repository.piles().pile(1).size(), 36u);
  expectPilesMatchCounts(repository);
}

}  // namespace
}  // namespace glimmora
