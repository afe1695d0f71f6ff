// The engine's actions, turn advance, nobles, drafts, time-outs and all-or-nothing failures.
#include "glimmora_shared/logic/engine/game_engine.h"

#include <gtest/gtest.h>

#include "fixtures.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {
namespace {

using test::card;

const GlimmoraCard kA = card("t1_a", 1, {{Gem::red, 1}}, Gem::green, 1);
// The card most payment tests buy: 3 red and 1 blue, less whatever bonuses the buyer holds.
const GlimmoraCard kB = card("t1_b", 1, {{Gem::red, 3}, {Gem::blue, 1}}, Gem::blue, 2);
const GlimmoraCard kC = card("t1_c", 1, {{Gem::white, 1}});
const GlimmoraCard kD = card("t1_d", 1, {{Gem::black, 1}});
const GlimmoraCard kNew = card("t1_new", 1, {{Gem::green, 2}});
const GlimmoraCard kTop3 = card("t3_top", 3, {{Gem::black, 7}}, Gem::white, 4);
// Each noble asks for a single bonus, so one entry in a player's bonuses is enough to earn it.
const Noble kGreenNoble("n_g", 3, {{Gem::green, 1}});
const Noble kBlueNoble("n_b", 3, {{Gem::blue, 1}});

// Takes the state by value, so the caller's own copy stays as it was and can be compared with the
// engine's state after a move.
GlimmoraGameEngine engineOver(GameState state, int target = 15) {
  return GlimmoraGameEngine(std::move(state), std::make_shared<PointsWinStrategy>(target));
}

// Only the tier 1 row has cards. The pile counts still start at 10 each, as the fixture sets them,
// and the tests measure changes from there.
GameState board(std::vector<std::string> seats = {"a", "b"}) {
  return test::position(std::move(seats), {kA, kB, kC, kD}, {}, {});
}

// Unlike the fixture of the same name, this changes the listed fields of the player already seated
// there and keeps the rest.
GameState withPlayer(const GameState& state, std::size_t i, PlayerState::Changes changes) {
  return test::withPlayer(state, i, state.playerStates()[i].copyWith(std::move(changes)));
}

Action act(const char* text) {
  return actionFromJson(Json::parse(text));
}

TEST(GameEngineTest, BuyPaysColouredFirstThenGoldAndLeavesZeroEntries) {
  // Red costs 3, less 1 for the bonus, leaves 2: one red token pays the first and one gold covers
  // the second. The blue token pays the blue cost, so one of the two gold tokens is left over.
  GameState start = withPlayer(board(), 0,
                               {.gems = GemCounts{{Gem::red, 1}, {Gem::gold, 2}, {Gem::blue, 1}},
                                .bonuses = GemCounts{{Gem::red, 1}}});
  auto payment = GlimmoraGameEngine::calculatePayment(start.playerStates()[0], kB);
  EXPECT_EQ(payment.payment.toJson().dump(), R"({"red":1,"blue":1,"gold":1})");

  auto engine = engineOver(start);
  engine.applyAction(act(R"({"type":"buy_card","playerId":"a","cardId":"t1_b"})"));
  const PlayerState& a = engine.state().playerStates()[0];
  // Comparing the JSON text also pins what a lookup could hide: spent colours stay as entries with
  // the value 0, and the entries keep their order.
  EXPECT_EQ(a.gems().toJson().dump(), R"({"red":0,"gold":1,"blue":0})");
  EXPECT_EQ(a.bonuses().toJson().dump(), R"({"red":1,"blue":1})");
  EXPECT_EQ(a.score(), 2);
  EXPECT_EQ(a.purchasedCards(), SharedList<GlimmoraCard>{kB});
  // The whole payment returns to the bank: red 4 to 5, gold 5 to 6, blue 4 to 5.
  EXPECT_EQ(engine.state().availableGems()[Gem::red], 5);
  EXPECT_EQ(engine.state().availableGems()[Gem::gold], 6);
  EXPECT_EQ(engine.state().availableGems()[Gem::blue], 5);
  EXPECT_EQ(engine.state().turnIndex(), 1);
}

TEST(GameEngineTest, UnaffordableBuyNamesTheGoldNeedAndChangesNothing) {
  // After the bonus 2 red are due and 1 is held, and the 1 blue is missing altogether. That is a
  // shortfall of 1 + 1 = 2, against a single gold.
  GameState start = withPlayer(
      board(), 0,
      {.gems = GemCounts{{Gem::red, 1}, {Gem::gold, 1}}, .bonuses = GemCounts{{Gem::red, 1}}});
  auto engine = engineOver(start);
  try {
    engine.applyAction(act(R"({"type":"buy_card","playerId":"a","cardId":"t1_b"})"));
    FAIL();
  } catch (const GameException& error) {
    EXPECT_EQ(errorText(error), "Exception: Cannot afford card: Need 2 gold, have 1");
  }
  EXPECT_EQ(engine.state(), start);
}

TEST(GameEngineTest, ReplacementClosesTheRowAndLowersThePileCount) {
  GameState start = withPlayer(board(), 0, {.gems = GemCounts{{Gem::red, 3}, {Gem::blue, 1}}});
  Action buy = act(R"({"type":"buy_card","playerId":"a","cardId":"t1_b"})");

  auto replaced = engineOver(start);
  replaced.applyAction(buy, kNew);
  // The new card is added at the end and does not take the gap: t1_b leaves the second place, t1_c
  // and t1_d move up, and t1_new comes last.
  EXPECT_EQ(replaced.state().tier1Cards(), (SharedList<GlimmoraCard>{kA, kC, kD, kNew}));
  EXPECT_EQ(replaced.state().tier1DeckCount(), 9);

  auto emptyPile = engineOver(start);
  emptyPile.applyAction(buy);
  EXPECT_EQ(emptyPile.state().tier1Cards(), (SharedList<GlimmoraCard>{kA, kC, kD}));
  // The count falls only when a card is handed over. The engine holds no piles, so without a card
  // it leaves the 10 alone.
  EXPECT_EQ(emptyPile.state().tier1DeckCount(), 10);

  // A replacement of another tier goes to its own row; one of no tier is dropped.
  auto tier3 = engineOver(start);
  // The card's own tier picks the row and the count to lower, not the tier of the card that was
  // bought.
  tier3.applyAction(buy, kTop3);
  EXPECT_EQ(tier3.state().tier3Cards(), SharedList<GlimmoraCard>{kTop3});
  EXPECT_EQ(tier3.state().tier3DeckCount(), 9);
  EXPECT_EQ(tier3.state().tier1DeckCount(), 10);
  auto noTier = engineOver(start);
  noTier.applyAction(buy, card("x", 9, {}));
  // The buy still goes through: the row shrinks from four cards to three and nothing fills it.
  EXPECT_EQ(noTier.state().tier1Cards().size(), 3u);
}

TEST(GameEngineTest, ReservationsGainGoldOnlyWhileTheBankHasSome) {
  auto engine = engineOver(board());
  engine.applyAction(act(R"({"type":"reserve_card","playerId":"a","cardId":"t1_c"})"));
  EXPECT_EQ(engine.state().playerStates()[0].gems()[Gem::gold], 1);
  EXPECT_EQ(engine.state().playerStates()[0].reservedCards(), SharedList<GlimmoraCard>{kC});
  EXPECT_EQ(engine.state().availableGems()[Gem::gold], 4);

  // This replaces the whole bank with one gold entry of 0. The reservation still succeeds, and the
  // player gets no gold entry at all, not even one of zero.
  GameState noGold = board().copyWith({.availableGems = GemCounts{{Gem::gold, 0}}});
  auto dry = engineOver(noGold);
  dry.applyAction(act(R"({"type":"reserve_card","playerId":"a","cardId":"t1_c"})"));
  EXPECT_FALSE(dry.state().playerStates()[0].gems().contains(Gem::gold));
  EXPECT_EQ(dry.state().playerStates()[0].reservedCards().size(), 1u);
}

TEST(GameEngineTest, BlindReserveTakesTheDrawnCardAndLowersOnlyItsTier) {
  auto engine = engineOver(board());
  Action reserve = act(R"({"type":"reserve_deck","playerId":"a","tier":3})");
  engine.applyAction(reserve, kTop3);
  EXPECT_EQ(engine.state().playerStates()[0].reservedCards(), SharedList<GlimmoraCard>{kTop3});
  EXPECT_EQ(engine.state().tier3DeckCount(), 9);
  EXPECT_EQ(engine.state().tier1DeckCount(), 10);
  EXPECT_EQ(engine.state().tier2DeckCount(), 10);

  auto without = engineOver(board());
  try {
    without.applyAction(reserve);
    FAIL();
  } catch (const GameException& error) {
    EXPECT_STREQ(error.what(), "A pile reservation needs the card its pile gave");
  }
  EXPECT_EQ(without.state(), board());
}

TEST(GameEngineTest, BuyReservedRemovesFromHandOnly) {
  // Seven black tokens pay the full cost of t3_top, as the player has no bonuses. The second
  // reserved card shows that only the bought one leaves the hand.
  GameState start = withPlayer(
      board(), 0,
      {.gems = GemCounts{{Gem::black, 7}}, .reservedCards = SharedList<GlimmoraCard>{kTop3, kC}});
  auto engine = engineOver(start);
  engine.applyAction(act(R"({"type":"buy_reserved","playerId":"a","cardId":"t3_top"})"));
  EXPECT_EQ(engine.state().playerStates()[0].reservedCards(), SharedList<GlimmoraCard>{kC});
  EXPECT_EQ(engine.state().playerStates()[0].score(), 4);
  // A reserved card was in no row, so no gap opens and neither the row nor the pile count moves.
  EXPECT_EQ(engine.state().tier1Cards(), start.tier1Cards());
  EXPECT_EQ(engine.state().tier3DeckCount(), 10);
}

// Read as the engine protocol reads an action, card members included.
TEST(GameEngineTest, FailuresCarryTheirMessagesAndLeaveTheStateAlone) {
  struct Case {
    const char* action;
    const char* message;  // nullptr: a reading error rather than a GameException
  };
  // The cases with a message name an unknown player, cards that are not where the move looks for
  // them, and card members that are not objects. Note that t1_a is on the board but not in the
  // player's hand, which is why buy_reserved refuses it.
  const Case cases[] = {
      {R"({"type":"take_gems","playerId":"zed","gems":{"red":1}})", "Player zed not found"},
      {R"({"type":"buy_card","playerId":"a","cardId":"t9"})", "Card t9 not found on board"},
      {R"({"type":"buy_reserved","playerId":"a","cardId":"t1_a"})", "Card not reserved"},
      {R"({"type":"reserve_card","playerId":"a","cardId":"t9"})", "Card t9 to reserve not found"},
      {R"({"type":"reserve_deck","playerId":"a","tier":1,"drawnCard":"t1_a"})",
       "Invalid card payload type: string"},
      {R"({"type":"reserve_card","playerId":"a","cardId":"t1_a","replacementCard":[1]})",
       "Invalid card payload type: array"},
      {R"({"type":"pass","playerId":7})", nullptr},
      {R"({"type":"take_gems","playerId":"a","gems":{"ruby":1}})", nullptr},
      {R"({"type":"take_gems","playerId":"a","gems":[1]})", nullptr},
      {R"({"type":"reserve_deck","playerId":"a","tier":"1","drawnCard":{"id":"x"}})", nullptr},
      {R"({"type":"draft","action":"take"})", nullptr},
  };
  // Reading and playing share one call because a case may fail in either step, and both must leave
  // the engine as it was.
  auto play = [](GlimmoraGameEngine& engine, const char* text) {
    MoveWithCard move = moveWithCardFromJson(Json::parse(text));
    engine.applyAction(move.action, move.drawn);
  };
  for (const Case& c : cases) {
    auto engine = engineOver(board());
    if (c.message != nullptr) {
      // Only a GameException is caught here, so an error of another type escapes and fails the
      // test.
      try {
        play(engine, c.action);
        ADD_FAILURE() << c.action;
      } catch (const GameException& error) {
        EXPECT_STREQ(error.what(), c.message);
      }
    } else {
      EXPECT_ANY_THROW(play(engine, c.action)) << c.action;
    }
    EXPECT_EQ(engine.state(), board()) << c.action;
  }
}

TEST(GameEngineTest, OneNoblePerTurnInBoardOrderAlsoOnAPass) {
  // Seat a already meets both nobles. The pass brings only the first in board order, kBlueNoble,
  // for 3 points, and the other stays on the board for a later turn.
  GameState start = withPlayer(board(), 0, {.bonuses = GemCounts{{Gem::green, 1}, {Gem::blue, 1}}})
                        .copyWith({.nobles = SharedList<Noble>{kBlueNoble, kGreenNoble}});
  auto engine = engineOver(start);
  engine.applyAction(act(R"({"type":"pass","playerId":"a"})"));
  EXPECT_EQ(engine.state().playerStates()[0].nobles(), SharedList<Noble>{kBlueNoble});
  EXPECT_EQ(engine.state().playerStates()[0].score(), 3);
  EXPECT_EQ(engine.state().nobles(), SharedList<Noble>{kGreenNoble});
  engine.applyAction(act(R"({"type":"pass","playerId":"b"})"));
  // Seat b has no bonuses, so the noble left on the board does not go to it.
  EXPECT_TRUE(engine.state().playerStates()[1].nobles().empty());
  engine.resolveTimeout();  // seat a times out and still receives the second noble
  EXPECT_EQ(engine.state().playerStates()[0].nobles().size(), 2u);
  EXPECT_TRUE(engine.state().nobles().empty());
}

TEST(GameEngineTest, TheRoundIsCompletedBeforeTheGameEnds) {
  // Seat b sits in the middle with the 15 points that meet the target. Its pass must not end the
  // game, because c has not had its turn in this round; the game finishes when the turn wraps from
  // seat 2 to seat 0.
  GameState start = withPlayer(board({"a", "b", "c"}), 1, {.score = 15});
  auto engine = engineOver(start.copyWith({.turnIndex = 1}));
  engine.applyAction(act(R"({"type":"pass","playerId":"b"})"));
  EXPECT_EQ(engine.state().status(), GameStatus::playing);
  EXPECT_EQ(engine.state().turnIndex(), 2);
  engine.applyAction(act(R"({"type":"pass","playerId":"c"})"));
  EXPECT_EQ(engine.state().status(), GameStatus::finished);
  EXPECT_EQ(engine.state().turnIndex(), 0);

  // The same wrap with nobody at the target: completing a round does not end the game by itself.
  auto nobody = engineOver(board({"a", "b", "c"}).copyWith({.turnIndex = 2}));
  nobody.applyAction(act(R"({"type":"pass","playerId":"c"})"));
  EXPECT_EQ(nobody.state().status(), GameStatus::playing);
}

TEST(GameEngineTest, DraftUndoConfirmAndTimeout) {
  const char* goodTake = R"({"type":"take_gems","playerId":"a","gems":{"red":1,"blue":1}})";
  const char* badTake = R"({"type":"take_gems","playerId":"a","gems":{"gold":1}})";
  auto engine = engineOver(board());

  // With nothing staged, confirming and dropping are both no-ops and do not throw.
  engine.confirmDraft();
  EXPECT_EQ(engine.state(), board());
  engine.dropDraft();
  EXPECT_EQ(engine.state(), board());

  // Gold cannot be taken, yet staging does not throw: the draft is stored as it was sent and
  // marked invalid.
  engine.stageDraft(Json::parse(badTake));
  EXPECT_FALSE(engine.state().isDraftValid());
  EXPECT_EQ(*engine.state().draftAction(), Json::parse(badTake));
  GameState staged = engine.state();
  // Confirming an invalid draft plays nothing and keeps it staged, so the state equals the one
  // saved just before.
  engine.confirmDraft();
  EXPECT_EQ(engine.state(), staged);
  engine.resolveTimeout();  // an invalid draft: the turn passes and the draft stays
  EXPECT_EQ(engine.state().turnIndex(), 1);
  EXPECT_NE(engine.state().draftAction(), nullptr);

  auto valid = engineOver(board());
  valid.stageDraft(Json::parse(goodTake));
  EXPECT_TRUE(valid.state().isDraftValid());
  // Staging alone does not play the move: the turn stays with seat a until the draft is resolved.
  EXPECT_EQ(valid.state().turnIndex(), 0);
  valid.resolveTimeout();  // a valid draft is played on time-out
  EXPECT_EQ(valid.state().playerStates()[0].gems().total(), 2);
  EXPECT_EQ(valid.state().draftAction(), nullptr);
  EXPECT_FALSE(valid.state().isDraftValid());
  EXPECT_EQ(valid.state().turnIndex(), 1);

  auto undone = engineOver(board());
  undone.stageDraft(Json::parse(goodTake));
  undone.dropDraft();
  // Equality with a new board shows that the undo clears both the draft and its valid flag.
  EXPECT_EQ(undone.state(), board());
}

// States share the storage of lists a move does not change, which keeps copies cheap. A take
// replaces the list of player states because seat a's tokens change, but a's reserved cards inside
// it are still the old storage.
TEST(GameEngineTest, ATakeSharesEveryUntouchedList) {
  GameState start = board();
  auto engine = engineOver(start);
  engine.applyAction(act(R"({"type":"take_gems","playerId":"a","gems":{"red":1}})"));
  const GameState& next = engine.state();
  EXPECT_TRUE(next.tier1Cards().sharesStorageWith(start.tier1Cards()));
  EXPECT_TRUE(next.nobles().sharesStorageWith(start.nobles()));
  EXPECT_TRUE(next.players().sharesStorageWith(start.players()));
  EXPECT_TRUE(next.playerStates()[0].reservedCards().sharesStorageWith(
      start.playerStates()[0].reservedCards()));
  EXPECT_FALSE(next.playerStates().sharesStorageWith(start.playerStates()));
}

TEST(GameEngineTest, StatesWithoutSeatsDoNotCrash) {
  // With no seats there is no current player and nothing to count turns by, so the time-out must
  // cope with an empty list and leave the index at 0.
  auto engine = engineOver(test::position({}));
  engine.resolveTimeout();
  EXPECT_EQ(engine.state().turnIndex(), 0);
  // Index 9 points past the two seats. The time-out must not read a player there, and it brings
  // the index back to seat 0.
  GameState outOfRange = board().copyWith({.turnIndex = 9});
  auto stray = engineOver(outOfRange);
  stray.resolveTimeout();
  EXPECT_EQ(stray.state().turnIndex(), 0);
}

}  // namespace
}  // namespace glimmora
