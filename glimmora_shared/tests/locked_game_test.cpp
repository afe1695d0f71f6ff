// A game nobody can move in ends when the turn comes back to the first seat: locked and nearly
// locked positions, the winner of such an end, and how it is told.
#include <gtest/gtest.h>

#include <functional>

#include "fixtures.h"
#include "glimmora_shared/ai/utils/bot_game.h"
#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/history/move_description.h"
#include "glimmora_shared/logic/validators/move_availability.h"

namespace glimmora {
namespace {

using test::card;

GlimmoraCard dear(const std::string& id, int tier = 1) {
  return card(id, tier, {{Gem::black, 7}});
}

// Seats a and b each hold ten tokens (no black, no gold) and three reserved cards that cost seven
// black; the rows hold more such cards and the bank has every colour.
GameState locked() {
  GameState state = test::position({"a", "b"}, {dear("row1")}, {dear("row2", 2)});
  for (std::size_t seat = 0; seat < 2; ++seat) {
    std::string id = seat == 0 ? "a" : "b";
    state =
        test::withPlayer(state, seat,
                         PlayerState::fresh(id).copyWith(
                             {.gems = GemCounts{{Gem::white, 4}, {Gem::blue, 4}, {Gem::green, 2}},
                              .reservedCards = SharedList<GlimmoraCard>{
                                  dear(id + "1"), dear(id + "2"), dear(id + "3")}}));
  }
  return state;
}

GameState withB(const GameState& state, PlayerState::Changes changes) {
  return test::withPlayer(state, 1, state.playerStates()[1].copyWith(std::move(changes)));
}

GameState afterPassOf(const GameState& state, const std::string& seat) {
  GlimmoraGameEngine engine(state, std::make_shared<PointsWinStrategy>(15));
  engine.applyAction(Pass{seat});
  return engine.state();
}

TEST(LockedGameTest, TheGameEndsAtTheFirstSeatOnlyWhenNoSeatCanDoMoreThanPass) {
  const GemCounts nine{{Gem::white, 4}, {Gem::blue, 4}, {Gem::green, 1}};
  const SharedList<GlimmoraCard> twoReserved{dear("b1"), dear("b2")};
  struct Case {
    const char* name;
    std::function<GameState(GameState)> change;
    bool ends;
  };
  const Case cases[] = {
      {"ten tokens and three reserved cards nobody can pay for", [](GameState s) { return s; },
       true},
      {"b can still take one token", [&](GameState s) { return withB(s, {.gems = nine}); }, false},
      {"b has room for a token but the bank has no colour left",
       [&](GameState s) {
         return withB(s, {.gems = nine}).copyWith({.availableGems = GemCounts{{Gem::gold, 5}}});
       },
       true},
      {"b can pay for a reserved card",
       [](GameState s) {
         return withB(s, {.gems = GemCounts{{Gem::black, 7}, {Gem::white, 3}}});
       },
       false},
      {"gold makes up what b lacks",
       [](GameState s) {
         return withB(s, {.gems = GemCounts{{Gem::black, 4}, {Gem::gold, 3}, {Gem::white, 3}}});
       },
       false},
      {"a face-up card b can pay for",
       [](GameState s) {
         return s.copyWith(
             {.tier3Cards = SharedList<GlimmoraCard>{card("cheap", 3, {{Gem::white, 2}})}});
       },
       false},
      {"b has room for a reservation from a pile",
       [&](GameState s) { return withB(s, {.reservedCards = twoReserved}); }, false},
      {"room for a reservation, the piles empty, a face-up card left",
       [&](GameState s) {
         return withB(s, {.reservedCards = twoReserved})
             .copyWith({.tier1DeckCount = 0, .tier2DeckCount = 0, .tier3DeckCount = 0});
       },
       false},
      {"room for a reservation, but no pile and no face-up card",
       [&](GameState s) {
         return withB(s, {.reservedCards = twoReserved})
             .copyWith({.tier1Cards = SharedList<GlimmoraCard>{},
                        .tier2Cards = SharedList<GlimmoraCard>{},
                        .tier1DeckCount = 0,
                        .tier2DeckCount = 0,
                        .tier3DeckCount = 0});
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state = c.change(locked());
    EXPECT_EQ(someoneCanMove(state), !c.ends);
    // Only the round's end judges: the first seat's pass hands the turn on.
    GameState mid = afterPassOf(state, "a");
    EXPECT_EQ(mid.status(), GameStatus::playing);
    EXPECT_EQ(mid.turnIndex(), 1);
    GameState end = afterPassOf(mid, "b");
    EXPECT_EQ(end.status(), c.ends ? GameStatus::finished : GameStatus::playing);
    EXPECT_EQ(end.turnIndex(), 0);
  }
}

TEST(LockedGameTest, ALockedGameIsWonAsAnyOtherAndToldWhy) {
  // Equal points: the fewer purchased cards win.
  GameState state = locked();
  state = test::withPlayer(
      state, 0,
      state.playerStates()[0].copyWith(
          {.purchasedCards =
               SharedList<GlimmoraCard>{card("p1", 1, {}, Gem::red, 2), card("p2", 1, {})},
           .score = 2}));
  state = withB(state, {.purchasedCards = SharedList<GlimmoraCard>{card("p3", 1, {}, Gem::red, 2)},
                        .score = 2});
  GameState before = state.copyWith({.turnIndex = 1});
  GameState end = afterPassOf(before, "b");
  ASSERT_EQ(end.status(), GameStatus::finished);
  EXPECT_EQ(winningSeats(end), std::vector<std::size_t>{1});
  EXPECT_EQ(toJson(describeMove(before, end)).dump(),
            R"([{"kind":"pass","playerId":"b"},)"
            R"({"kind":"finished","reason":"No one can move: the game ends"}])");

  // Reaching the points target is told as before, even with nobody able to move.
  GameState won = withB(before, {.score = 15});
  EXPECT_EQ(toJson(describeMove(won, afterPassOf(won, "b"))).dump(),
            R"([{"kind":"pass","playerId":"b"},{"kind":"finished"}])");
}

}  // namespace
}  // namespace glimmora
