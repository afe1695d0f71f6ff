// The authority checks a room's game makes before the engine sees a client's action.
#include <gtest/gtest.h>

#include "glimmora_server/room_game.h"
#include "glimmora_shared/models/glimmora_card.h"

namespace glimmora {
namespace {

// Plays a fresh two-player game directly through RoomGame, with no server or connection, and
// checks which JSON actions it turns away. Each action goes in with the id of its sender, and the
// answer is either a refusal text or nothing when it was played. Refused actions go through a
// helper that also compares the state before and after; accepted ones are applied directly, and
// the resulting state is inspected. Player p0 moves first.
class RoomGameTest : public ::testing::Test {
 protected:
  RoomGame game_{GameSetupHelper::setupGame(
      {PlayerIdentity("p0", "Ann", "1"), PlayerIdentity("p1", "Bo", "2")})};

  // Applies and expects a refusal that leaves the state as it was.
  std::string refusal(const std::string& sender, const Json& action) {
    // A copy, so that a change made by apply cannot show up on both sides of the comparison.
    GameState before = game_.state();
    std::optional<std::string> refused = game_.apply(sender, action);
    EXPECT_EQ(game_.state(), before) << action.dump();
    // The placeholder makes an accepted action fail a comparison with a readable text instead of
    // an empty optional.
    return refused.value_or("(accepted)");
  }
};

TEST_F(RoomGameTest, RefusesActionsForAnotherPlayerOrOutOfTurn) {
  // p1 claims to be p0, whose turn it is: the validator alone would accept this.
  EXPECT_EQ(refusal("p1", Json{{"type", "pass"}, {"playerId", "p0"}}),
            "You can only act as yourself: the action's playerId must be \"p1\"");
  // A missing playerId gets the same refusal as a wrong one; it is not filled in from the sender.
  EXPECT_EQ(refusal("p1", Json{{"type", "pass"}}),
            "You can only act as yourself: the action's playerId must be \"p1\"");
  EXPECT_EQ(refusal("p1", Json{{"type", "pass"}, {"playerId", "p1"}}), "Not your turn");
}

TEST_F(RoomGameTest, AcceptsOnlyFinishedGameActions) {
  // The draft wraps a pass by the player whose turn it is, so the outer type alone has to get it
  // refused.
  const Json refused[] = {
      Json{{"type", "draft"},
           {"playerId", "p0"},
           {"action", {{"type", "pass"}, {"playerId", "p0"}}}},
      Json{{"type", "confirm"}, {"playerId", "p0"}},
      Json{{"type", "undo"}, {"playerId", "p0"}},
      Json{{"type", "dance"}, {"playerId", "p0"}},
  };
  for (const Json& action : refused) {
    // rfind with position 0 can match only at the start, so 0 means the message has this prefix.
    EXPECT_EQ(refusal("p0", action).rfind("Unsupported action type", 0), 0u) << action.dump();
  }
  EXPECT_EQ(refusal("p0", Json{{"playerId", "p0"}}), "Action needs a \"type\"");
}

TEST_F(RoomGameTest, PassesTheValidatorsMessageAndExplainsMalformedActions) {
  EXPECT_EQ(refusal("p0", Json{{"type", "take_gems"}, {"playerId", "p0"}, {"gems", {{"gold", 2}}}}),
            "Cannot take 2 gold");
  EXPECT_EQ(refusal("p0", Json{{"type", "buy_card"}, {"playerId", "p0"}, {"cardId", "nope"}}),
            "Card not found on board");
  // A field of the wrong JSON type comes back as a refusal text; an exception leaving apply would
  // fail the test.
  EXPECT_EQ(refusal("p0", Json{{"type", "take_gems"}, {"playerId", "p0"}, {"gems", "red"}}),
            "Invalid action: Type error: 'gems': expected object, got string");
  // Counts whose sum overflows an int must be refused, not wrap into a legal-looking total.
  EXPECT_NE(refusal("p0", Json{{"type", "take_gems"},
                               {"playerId", "p0"},
                               {"gems", {{"red", 2147483647}, {"blue", 2147483647}}}}),
            "(accepted)");
}

TEST_F(RoomGameTest, SuppliesCardsFromItsOwnPilesAndIgnoresCardsTheClientSent) {
  GlimmoraCard forged("forged", 1, 5, Gem::red, GemCounts{});
  int pileBefore = game_.state().tier1DeckCount();
  ASSERT_EQ(game_.apply("p0", Json{{"type", "reserve_deck"},
                                   {"playerId", "p0"},
                                   {"tier", 1},
                                   {"drawnCard", forged.toJson()}}),
            std::nullopt);
  const PlayerState& p0 = game_.state().playerStates()[0];
  ASSERT_EQ(p0.reservedCards().size(), 1u);
  EXPECT_NE(p0.reservedCards()[0].id(), "forged");
  EXPECT_EQ(p0.reservedCards()[0].tier(), 1);
  EXPECT_EQ(game_.state().tier1DeckCount(), pileBefore - 1);

  // The id is copied because the reservation takes this card off the board.
  std::string target = game_.state().tier2Cards()[0].id();
  ASSERT_EQ(game_.apply("p1", Json{{"type", "reserve_card"},
                                   {"playerId", "p1"},
                                   {"cardId", target},
                                   {"replacementCard", forged.toJson()}}),
            std::nullopt);
  // The card left from index 0, but the new one is looked for at index 3, the end of the row.
  const auto& row = game_.state().tier2Cards();
  ASSERT_EQ(row.size(), 4u);
  EXPECT_NE(row[3].id(), "forged");
  EXPECT_EQ(row[3].tier(), 2);
}

TEST_F(RoomGameTest, ATimeoutPassesTheTurn) {
  game_.timeout();
  EXPECT_EQ(game_.state().turnIndex(), 1);
  EXPECT_EQ(game_.apply("p1", Json{{"type", "pass"}, {"playerId", "p1"}}), std::nullopt);
  // With two seats the turn wraps: 0, then 1 after the timeout, then 0 after p1's pass.
  EXPECT_EQ(game_.state().turnIndex(), 0);
}

}  // namespace
}  // namespace glimmora
