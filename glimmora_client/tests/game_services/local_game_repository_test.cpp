// The offline game: dealing, the hidden piles and what they give the moves, the turn timer and
// the deferred state stream.
#include "glimmora_client/repository/local_game_repository.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "glimmora_client/repository/local_game_file.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;

// Generous upper bound for waits on the event loop; only a broken repository reaches it.
constexpr int kPatienceMs = 10000;

// Seat i gets the id "p<i>", which is why some tests name "p0" or "p1" directly instead of asking
// the state.
std::vector<PlayerIdentity> seats(int count) {
  std::vector<PlayerIdentity> players;
  for (int i = 0; i < count; ++i) {
    players.emplace_back("p" + std::to_string(i), "Player " + std::to_string(i),
                         std::to_string(i + 1), false);
  }
  return players;
}

// The timer is reached through its object name among the repository's children, so renaming or
// reparenting it breaks the tests that use this.
QTimer& turnTimerOf(LocalGameRepository& repository) {
  auto* timer = repository.findChild<QTimer*>("turnTimer");
  EXPECT_NE(timer, nullptr);
  return *timer;
}

// A spy keeps one argument list per emission; the state is the first argument of the signal.
GameState stateAt(const QSignalSpy& spy, qsizetype index) {
  return spy.at(index).at(0).value<GameState>();
}

// The hidden piles and the published deck counts are kept separately, so each move that draws has
// to change both. This holds after actions, not after a bare drawReplacement.
void expectPilesMatchCounts(const LocalGameRepository& repository) {
  GameState state = repository.currentState();
  for (int tier = 1; tier <= 3; ++tier) {
    EXPECT_EQ(static_cast<int>(repository.piles().pile(tier).size()), state.deckCount(tier))
        << "tier " << tier;
  }
}

class LocalGameRepositoryTest : public ::testing::Test {
 protected:
  // Declared before the spy, which connects to it on construction and must be destroyed first.
  LocalGameRepository repository{45};
  QSignalSpy states{&repository, &IGameRepository::stateReceived};

  std::string playerId(int seat) const {
    return repository.currentState().playerStates()[static_cast<std::size_t>(seat)].playerId();
  }
};

// Reading the state before the deal is an error, while acting before it is silently ignored: no
// throw, no published state, no running timer.
TEST_F(LocalGameRepositoryTest, BeforeInitializeThereIsNoStateAndActionsAreIgnored) {
  try {
    repository.currentState();
    FAIL() << "expected an error";
  } catch (const GameException& error) {
    EXPECT_EQ(errorText(error), "Exception: Game not initialized");
  }
  EXPECT_NO_THROW(repository.applyAction(ReserveFromPile{"p0", 1}));
  QCoreApplication::processEvents();
  EXPECT_EQ(states.count(), 0);
  EXPECT_FALSE(turnTimerOf(repository).isActive());
}

// Nothing between the deal and the wait runs the event loop, so the spy must still be empty right
// after initialize returns.
TEST_F(LocalGameRepositoryTest, InitializeDealsPublishesLaterAndStartsTheTurnTimer) {
  repository.initialize(seats(2));
  // Delivery waits until the publishing call has returned.
  EXPECT_EQ(states.count(), 0);

  // These are the cards left hidden once the face-up rows are laid out.
  EXPECT_EQ(repository.piles().pile(1).size(), 36u);
  EXPECT_EQ(repository.piles().pile(2).size(), 26u);
  EXPECT_EQ(repository.piles().pile(3).size(), 16u);
  expectPilesMatchCounts(repository);
  EXPECT_EQ(repository.turnDuration(), 45);
  QTimer& timer = turnTimerOf(repository);
  EXPECT_TRUE(timer.isActive());
  // Single shot: the countdown does not repeat by itself, so each new turn has to start it again.
  EXPECT_TRUE(timer.isSingleShot());
  EXPECT_EQ(timer.intervalAsDuration(), 45s);

  ASSERT_TRUE(states.wait(kPatienceMs));
  EXPECT_EQ(stateAt(states, 0), repository.currentState());
}

// Both moves are made before any delivery, so the queue holds the deal, the take and the pass.
// Each delivery must carry the state of its own moment, not the latest one three times.
TEST_F(LocalGameRepositoryTest, StatesArriveInOrderAndAreNotReplayedToLateListeners) {
  repository.initialize(seats(2));
  repository.applyAction(TakeGems{playerId(0), {{Gem::red, 1}}});
  GameState afterTake = repository.currentState();
  repository.applyAction(Pass{playerId(1)});
  QCoreApplication::processEvents();

  ASSERT_EQ(states.count(), 3);
  EXPECT_EQ(stateAt(states, 0).turnIndex(), 0);
  EXPECT_EQ(stateAt(states, 1), afterTake);
  EXPECT_EQ(stateAt(states, 2), repository.currentState());

  // Attached after the queue has been emptied, so anything it received would be a replay.
  QSignalSpy late(&repository, &IGameRepository::stateReceived);
  QCoreApplication::processEvents();
  EXPECT_EQ(late.count(), 0);
}

TEST_F(LocalGameRepositoryTest, ReservingAFaceUpCardDrawsItsReplacementFromThatTiersPile) {
  repository.initialize(seats(2));
  GameState before = repository.currentState();
  GlimmoraCard reserved = before.tier2Cards()[1];
  // The top of a pile is the back of its vector; the tests below rely on the same end.
  GlimmoraCard top = repository.piles().pile(2).back();

  repository.applyAction(ReserveCard{playerId(0), reserved.id()});

  EXPECT_EQ(repository.piles().pile(1).size(), 36u);
  EXPECT_EQ(repository.piles().pile(2).size(), 25u);
  EXPECT_EQ(repository.piles().pile(3).size(), 16u);
  GameState after = repository.currentState();
  // The replacement joins the end of the row, even though the reserved card lay at index 1.
  EXPECT_EQ(after.tier2Cards().back(), top);
  expectPilesMatchCounts(repository);
}

TEST_F(LocalGameRepositoryTest, ReservingFromAPileReservesItsTop) {
  repository.initialize(seats(2));
  GlimmoraCard top = repository.piles().pile(3).back();

  repository.applyAction(ReserveFromPile{playerId(0), 3});

  EXPECT_EQ(repository.piles().pile(3).size(), 15u);
  EXPECT_EQ(repository.currentState().playerStates()[0].reservedCards().back(), top);
  expectPilesMatchCounts(repository);
}

TEST_F(LocalGameRepositoryTest, AnEmptyPileGivesNothingAndTheEngineRefuses) {
  repository.initialize(seats(2));
  // Draws until the first empty answer. This bypasses the game state, so the deck counts are
  // deliberately not compared in this test.
  while (repository.drawReplacement(3)) {
  }
  EXPECT_FALSE(repository.drawReplacement(3).has_value());
  // Delivers the dealt state and forgets it, so the count at the end covers only the refused
  // action.
  QCoreApplication::processEvents();
  states.clear();
  GameState before = repository.currentState();
  QTimer& timer = turnTimerOf(repository);
  // Stopped by hand, so an active timer after the refusal could only mean a restart.
  timer.stop();

  try {
    repository.applyAction(ReserveFromPile{playerId(0), 3});
    FAIL() << "expected the engine to refuse";
  } catch (const GameException& error) {
    EXPECT_STREQ(error.what(), "A pile reservation needs the card its pile gave");
  }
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
  // Tiers run from 1 to 3; the numbers just outside that range give no card instead of failing.
  EXPECT_FALSE(repository.drawReplacement(0).has_value());
  EXPECT_FALSE(repository.drawReplacement(4).has_value());
}

struct RefusedDraw {
  // Shown through SCOPED_TRACE, to tell which row failed.
  const char* name;
  // Builds a move that draws a card and that the engine then refuses.
  Action (*action)(const GameState& state);
  // The pile the move draws from, and so the one that must get its card back.
  int tier;
};

// The builders take the state because the deal is not seeded: card ids have to be read from the
// table as it lies. They capture nothing, which lets them convert to plain function pointers.
const RefusedDraw kRefusedDraws[] = {
    {"unknown player reserves from the row",
     [](const GameState& state) -> Action {
       return ReserveCard{"ghost", state.tier1Cards()[0].id()};
     },
     1},
    {"unaffordable purchase",
     [](const GameState& state) -> Action {
       // No tokens have been taken when this row runs, so seat 0 has nothing to pay with. The card
       // itself is on the board, so its tier is found and a replacement is drawn before the
       // refusal.
       return BuyCard{state.playerStates()[0].playerId(), state.tier3Cards()[2].id()};
     },
     3},
    {"unknown player reserves from the pile",
     [](const GameState&) -> Action {
       return ReserveFromPile{"ghost", 2};
     },
     2},
    {"the seat not at turn reserves from the pile",
     [](const GameState& state) -> Action {
       // Seat 0 is at turn throughout the table, since no row's move is ever applied.
       return ReserveFromPile{state.playerStates()[1].playerId(), 2};
     },
     2},
};

// All rows share one game, which works only because a refusal leaves everything as it was. The
// whole pile is compared, not just its size, so a card put back in the wrong place also fails.
TEST_F(LocalGameRepositoryTest, ARefusedActionPutsItsDrawnCardBackOnTop) {
  repository.initialize(seats(2));
  for (const RefusedDraw& refused : kRefusedDraws) {
    SCOPED_TRACE(refused.name);
    std::vector<GlimmoraCard> pileBefore = repository.piles().pile(refused.tier);
    GameState before = repository.currentState();
    EXPECT_THROW(repository.applyAction(refused.action(before)), GameException);

    EXPECT_EQ(repository.piles().pile(refused.tier), pileBefore);
    EXPECT_EQ(repository.currentState(), before);
    expectPilesMatchCounts(repository);
  }
}

TEST_F(LocalGameRepositoryTest, AFourthReservationIsRefusedWithTheRulesReason) {
  repository.initialize(seats(2));
  // Seat 1 passes in between, so after three rounds seat 0 holds three cards and is at turn again.
  // The fourth attempt can then fail only on the limit, not on the turn order or an empty pile.
  for (int round = 0; round < 3; ++round) {
    repository.applyAction(ReserveFromPile{playerId(0), 1});
    repository.applyAction(Pass{playerId(1)});
  }
  GameState before = repository.currentState();
  std::vector<GlimmoraCard> pileBefore = repository.piles().pile(1);

  try {
    repository.applyAction(ReserveFromPile{playerId(0), 1});
    FAIL() << "expected the rules to refuse";
  } catch (const GameException& error) {
    EXPECT_STREQ(error.what(), "Maximum 3 reserved cards allowed");
  }
  EXPECT_EQ(repository.currentState(), before);
  EXPECT_EQ(repository.piles().pile(1), pileBefore);
}

TEST_F(LocalGameRepositoryTest, TakesPassesAndReservedPurchasesLeaveThePilesAlone) {
  repository.initialize(seats(2));
  // Copies, with tier t at index t - 1; the lambda below compares the live piles with them.
  std::vector<GlimmoraCard> piles[3] = {repository.piles().pile(1), repository.piles().pile(2),
                                        repository.piles().pile(3)};
  auto expectPilesUnchanged = [&] {
    for (int tier = 1; tier <= 3; ++tier) {
      EXPECT_EQ(repository.piles().pile(tier), piles[tier - 1]) << "tier " << tier;
    }
  };

  repository.applyAction(TakeGems{playerId(0), {{Gem::white, 1}, {Gem::blue, 1}, {Gem::green, 1}}});
  repository.applyAction(Pass{playerId(1)});
  expectPilesUnchanged();

  // Buying a reserved card frees no slot, whether or not the player can afford it.
  repository.applyAction(ReserveFromPile{playerId(0), 1});
  // The reservation from the pile took its top card, so the expected copy loses its last card too.
  piles[0].pop_back();
  std::string reservedId = repository.currentState().playerStates()[0].reservedCards()[0].id();
  repository.applyAction(Pass{playerId(1)});
  // Either outcome will do: a refusal is swallowed, because only the piles matter here.
  try {
    repository.applyAction(BuyReserved{playerId(0), reservedId});
  } catch (const GameException&) {
  }
  expectPilesUnchanged();
  expectPilesMatchCounts(repository);
}

TEST_F(LocalGameRepositoryTest, EveryAppliedActionRestartsTheCountdown) {
  repository.initialize(seats(2));
  QTimer& timer = turnTimerOf(repository);
  // Stopped first, so that an active timer afterwards proves the pass restarted it.
  timer.stop();
  repository.applyAction(Pass{playerId(0)});
  EXPECT_TRUE(timer.isActive());
  EXPECT_EQ(timer.intervalAsDuration(), 45s);
}

// With three seats the deal shows turn 0 and the first two timeouts show turns 1 and 2. Further
// timeouts may arrive during the wait, hence at least three states, of which only the first three
// are checked.
TEST(LocalGameRepositoryTimeoutTest, ATimeoutPassesTheTurnPublishesAndStartsANewCountdown) {
  // The second argument shortens the real countdown to 5 ms, while the published turn duration
  // stays at 45 seconds.
  LocalGameRepository repository(45, 5ms);
  QSignalSpy states(&repository, &IGameRepository::stateReceived);
  repository.initialize(seats(3));

  ASSERT_TRUE(QTest::qWaitFor([&] { return states.count() >= 3; }, kPatienceMs));
  // Each timeout hands the turn on, whatever else the timer was doing meanwhile.
  for (qsizetype i = 0; i < 3; ++i) {
    EXPECT_EQ(stateAt(states, i).turnIndex(), i);
  }
  EXPECT_EQ(repository.turnDuration(), 45);
  repository.dispose();
}

TEST(LocalGameRepositoryDisposeTest, NothingIsPublishedOrTimedAfterDispose) {
  LocalGameRepository repository(45, 5ms);
  QSignalSpy states(&repository, &IGameRepository::stateReceived);
  repository.initialize(seats(2));
  const std::string first = repository.currentState().playerStates()[0].playerId();
  repository.dispose();

  EXPECT_FALSE(turnTimerOf(repository).isActive());
  // After dispose a move is ignored without an error, so the pile keeps its 36 cards.
  repository.applyAction(ReserveFromPile{first, 1});
  EXPECT_EQ(repository.piles().pile(1).size(), 36u);
  // Several turn lengths pass without a timeout or a late delivery.
  QTest::qWait(50);
  // Zero also covers the dealt state: it was still waiting for delivery when dispose was called,
  // and must be dropped.
  EXPECT_EQ(states.count(), 0);
  EXPECT_FALSE(turnTimerOf(repository).isActive());
}

TEST(LocalGameRepositoryInitializeTest, InitializingAgainDealsAFreshGame) {
  LocalGameRepository repository(45);
  repository.initialize(seats(2));
  // Leaves 35 cards in the first pile, so finding 36 later shows that the piles were dealt anew
  // and not reused.
  repository.drawReplacement(1);
  repository.initialize(seats(4));
  EXPECT_EQ(repository.currentState().playerStates().size(), 4u);
  EXPECT_EQ(repository.piles().pile(1).size(), 36u);
  expectPilesMatchCounts(repository);
}

TEST(LocalGameRepositoryClockTest, TurnsWithoutALimitNeverTimeOut) {
  // A turn length of zero means no limit, so the timer must not fire at once.
  LocalGameRepository repository(0, 0ms);
  QSignalSpy states(&repository, &IGameRepository::stateReceived);
  repository.initialize(seats(2));
  repository.applyAction(Pass{"p0"});
  QTest::qWait(30);
  // The deal and the pass; a third state would be a timeout.
  EXPECT_EQ(states.count(), 2);
  EXPECT_FALSE(turnTimerOf(repository).isActive());
  EXPECT_EQ(repository.timeLeft(), 0ms);
  EXPECT_EQ(repository.save()->turnMillisLeft, 0);
}

// Covers both halves of a pause: the time left is frozen and saved as it stands, and a move made
// meanwhile gives the next seat its full time, which starts to run only after the pause.
TEST(LocalGameRepositoryClockTest, APausedClockStandsStillAndGoesOnWithTheTimeItHadLeft) {
  LocalGameRepository repository(45, 60ms);
  QSignalSpy states(&repository, &IGameRepository::stateReceived);
  repository.initialize(seats(2));
  repository.setPaused(true);
  const auto held = repository.timeLeft();
  EXPECT_GT(held, 0ms);
  EXPECT_LE(held, 60ms);
  // Several turn lengths pass without a time-out while paused; moves are still taken.
  QTest::qWait(200);
  EXPECT_EQ(repository.timeLeft(), held);
  EXPECT_EQ(repository.save()->turnMillisLeft, held.count());
  repository.applyAction(Pass{"p0"});
  // The pass opened a new turn, so the held remainder gives way to the full 60 ms.
  EXPECT_EQ(repository.timeLeft(), 60ms);
  // Longer than one turn, so a clock that the pass had started by mistake would time out here and
  // add a third state.
  QTest::qWait(100);
  QCoreApplication::processEvents();
  EXPECT_EQ(states.count(), 2);
  EXPECT_EQ(repository.currentState().turnIndex(), 1);

  repository.setPaused(false);
  // Seat 1 is at turn; with two seats its timeout brings the turn back to seat 0.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return repository.currentState().turnIndex() == 0; }, kPatienceMs));
  repository.dispose();
}

TEST(LocalGameRepositoryContinueTest, AContinuedGameIsTheSameTableWithTheSamePilesAndTimeLeft) {
  LocalGameRepository first(45);
  first.dealFromSeed(11);
  first.initialize(seats(3));
  first.applyAction(ReserveFromPile{"p0", 2});
  first.applyAction(Pass{"p1"});
  first.applyAction(Pass{"p2"});
  // Freezes the clock, so no timeout can change the first game while the second is compared with
  // it.
  first.setPaused(true);
  LocalGameSave save = *first.save();
  // Three seats have each moved once, so the second round has begun with p0 at turn.
  EXPECT_EQ(save.round, 2);
  // A trip through the encoded form, so the checks below also cover what a save file would keep.
  save = decodeLocalGameSave(encodeLocalGameSave(save));

  LocalGameRepository continued(45);
  QSignalSpy states(&continued, &IGameRepository::stateReceived);
  continued.continueFrom(save);
  ASSERT_TRUE(states.wait(kPatienceMs));
  EXPECT_EQ(stateAt(states, 0), first.currentState());
  EXPECT_EQ(continued.save()->piles, save.piles);
  EXPECT_EQ(continued.save()->round, 2);
  EXPECT_LE(turnTimerOf(continued).remainingTime(), save.turnMillisLeft);
  // The continued clock is already running, so up to five seconds may have passed since it
  // started.
  EXPECT_GT(turnTimerOf(continued).remainingTime(), save.turnMillisLeft - 5'000);
  // The next draws are the same cards.
  const std::string reserved = first.currentState().tier1Cards()[0].id();
  first.applyAction(ReserveCard{"p0", reserved});
  continued.applyAction(ReserveCard{"p0", reserved});
  // The states include the card that replaced the reserved one, so equality shows that the order
  // of the piles survived the save as well.
  EXPECT_EQ(continued.currentState(), first.currentState());
}

TEST(LocalGameRepositoryTakeBackTest, TheGameAndItsPilesGoBackToTheStartOfTheSeatsLastTurn) {
  LocalGameRepository repository(45);
  repository.dealFromSeed(5);
  repository.initialize(seats(3));
  const GameState before = repository.currentState();
  const LocalGameSave saved = *repository.save();
  // p0 has not moved yet, so there is no earlier turn to go back to.
  EXPECT_FALSE(repository.canTakeBack("p0"));
  EXPECT_FALSE(repository.takeBack("p0"));

  // Each move reveals a card from a pile: the cards go back on top of their piles.
  const GlimmoraCard revealed = repository.piles().pile(1).back();
  // The three moves draw from piles 1, 2 and 3 in turn, so each pile has a card to give back.
  repository.applyAction(ReserveCard{"p0", before.tier1Cards()[0].id()});
  repository.applyAction(ReserveCard{"p1", before.tier2Cards()[0].id()});
  repository.applyAction(ReserveFromPile{"p2", 3});
  ASSERT_EQ(repository.save()->round, 2);
  ASSERT_TRUE(repository.canTakeBack("p0"));

  QSignalSpy tookBack(&repository, &LocalGameRepository::tookBack);
  QSignalSpy states(&repository, &IGameRepository::stateReceived);
  // One call undoes all three moves, the other seats' included, since p0's last turn began with
  // the deal.
  ASSERT_TRUE(repository.takeBack("p0"));
  EXPECT_EQ(repository.currentState(), before);
  EXPECT_EQ(repository.save()->piles, saved.piles);
  EXPECT_EQ(repository.piles().pile(1).back(), revealed);
  EXPECT_EQ(repository.save()->round, 1);
  // The count is not rolled back with the game: position and round return to the start, but the
  // take-back itself stays on record and goes into the save.
  EXPECT_EQ(repository.takeBacks(), 1);
  EXPECT_EQ(repository.save()->takeBacks, 1);
  // The take-back is told before the state it went back to.
  ASSERT_TRUE(states.wait(kPatienceMs));
  ASSERT_EQ(tookBack.size(), 1);
  EXPECT_EQ(tookBack.at(0).at(0).value<GameState>(), before);
  EXPECT_EQ(tookBack.at(0).at(1).toInt(), 1);
  EXPECT_EQ(stateAt(states, 0), before);
  // The game is at its first turn again, so nothing earlier remains for p0.
  EXPECT_FALSE(repository.canTakeBack("p0"));

  // Played on, the game takes back again to the last turn of whichever seat asks.
  repository.applyAction(ReserveFromPile{"p0", 1});
  // Taken after p0's move: going back for p1 must undo only the pass and keep that reservation.
  const GameState p1Turn = repository.currentState();
  repository.applyAction(Pass{"p1"});
  ASSERT_TRUE(repository.takeBack("p1"));
  EXPECT_EQ(repository.currentState(), p1Turn);
  EXPECT_EQ(repository.takeBacks(), 2);
  expectPilesMatchCounts(repository);
}

TEST(LocalGameRepositoryAutosaveTest, EveryStateIsSavedAndTheEndClearsTheSave) {
  QTemporaryDir folder;
  LocalGameFile file(folder.filePath(QStringLiteral("local-game.json")));
  // Declared before the repository, which holds a pointer to it and so has to be destroyed first.
  LocalGameAutosave autosave(file);
  LocalGameRepository repository(30);
  repository.keepSavedIn(&autosave);
  repository.initialize(seats(2));
  // A pass leaves the piles alone and a pile reservation changes one, so the saved piles are
  // checked in both cases.
  for (const Action& move : std::vector<Action>{Pass{"p0"}, ReserveFromPile{"p1", 3}}) {
    repository.applyAction(move);
    // Writes are not finished when applyAction returns; loading without this wait could read an
    // older save or none.
    autosave.waitForWrites();
    LocalGameFile::Loaded loaded = file.load();
    ASSERT_TRUE(loaded.save.has_value()) << loaded.problem.value_or("no save");
    EXPECT_EQ(loaded.save->state, repository.currentState());
    EXPECT_EQ(loaded.save->piles, repository.save()->piles);
    EXPECT_EQ(loaded.save->turnSeconds, 30);
  }

  // A state that ends the game clears the save.
  LocalGameSave locked = *repository.save();
  // Only the status changes. Continuing from this state publishes a finished game without playing
  // one to its end, and the file the loop has just loaded must then disappear.
  locked.state = locked.state.copyWith({.status = GameStatus::finished});
  repository.continueFrom(locked);
  autosave.waitForWrites();
  EXPECT_FALSE(QFile::exists(file.path()));
}

}  // namespace
}  // namespace glimmora
