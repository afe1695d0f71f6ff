// The move of the local player's selection.
#include <gtest/gtest.h>

#include "game_page_fixture.h"
#include "glimmora_client/ui/game/local_move.h"

namespace glimmora {
namespace {

// Each case gives a selection and expects the action's JSON and the sound that goes with it.
// Chosen tokens come before a card, the reserving flag turns a purchase into a reservation, and a
// card found in the player's hand is bought from there.
TEST(LocalMove, TheSelectionMakesItsMove) {
  GlimmoraCard onBoard = makeCard("board-1", 1, {{Gem::red, 2}});
  GlimmoraCard inHand = makeCard("hand-1", 2, {{Gem::blue, 3}});
  // Only inHand is reserved. That membership alone separates "buy_reserved" from "buy_card", as
  // nothing in the card itself tells where it lies.
  PlayerState mine =
      PlayerState::fresh("me").copyWith({.reservedCards = SharedList<GlimmoraCard>{inHand}});
  struct Case {
    const char* name;
    LocalSelection selection;
    // Null stands for a player whose hand is not known; the last case then expects a plain
    // "buy_card" even for inHand.
    const PlayerState* player;
    const char* action;  // the JSON form, compared with its key order; empty: no move
    const char* sound;
  };
  // A hidden card has no identity to send, so reserving one names its tier, here 3, in place of a
  // card id.
  for (const Case& c : {
           Case{"nothing chosen", {}, &mine, "", ""},
           Case{"tokens in the order chosen",
                {.gems = {{Gem::red, 1}, {Gem::white, 1}, {Gem::blue, 1}}},
                &mine,
                R"({"type":"take_gems","gems":{"red":1,"white":1,"blue":1},"playerId":"me"})",
                "take_gem"},
           Case{"a pair",
                {.gems = {{Gem::green, 2}}},
                &mine,
                R"({"type":"take_gems","gems":{"green":2},"playerId":"me"})",
                "take_gem"},
           Case{"tokens win over a card",
                {.gems = {{Gem::red, 1}}, .card = onBoard},
                &mine,
                R"({"type":"take_gems","gems":{"red":1},"playerId":"me"})",
                "take_gem"},
           Case{"a board card bought",
                {.card = onBoard},
                &mine,
                R"({"type":"buy_card","cardId":"board-1","playerId":"me"})",
                "buy_card"},
           Case{"a card from the hand bought",
                {.card = inHand},
                &mine,
                R"({"type":"buy_reserved","cardId":"hand-1","playerId":"me"})",
                "buy_card"},
           Case{"a board card reserved",
                {.card = onBoard, .reserving = true},
                &mine,
                R"({"type":"reserve_card","cardId":"board-1","playerId":"me"})",
                "reserve"},
           Case{"a pile's card reserved",
                {.card = GlimmoraCard::hidden(3), .reserving = true},
                &mine,
                R"({"type":"reserve_deck","tier":3,"playerId":"me"})",
                "reserve"},
           Case{"without a hand a card is bought from the board",
                {.card = inHand},
                nullptr,
                R"({"type":"buy_card","cardId":"hand-1","playerId":"me"})",
                "buy_card"},
       }) {
    SCOPED_TRACE(c.name);
    std::optional<LocalMove> move = buildLocalMove(c.selection, "me", c.player);
    // An empty expected action marks the case that must give no move; it leaves the loop before
    // the move is dereferenced.
    if (*c.action == '\0') {
      EXPECT_FALSE(move.has_value());
      continue;
    }
    ASSERT_TRUE(move.has_value());
    // Comparing the dumped text also checks order: red, white, blue must come out as they were
    // chosen, where sorted keys would put blue first.
    EXPECT_EQ(actionToJson(move->action).dump(), c.action);
    EXPECT_EQ(move->sound, c.sound);
  }
}

}  // namespace
}  // namespace glimmora
