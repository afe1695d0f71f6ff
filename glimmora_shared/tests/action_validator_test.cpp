// Validation messages and their order of precedence.
#include "glimmora_shared/logic/validators/action_validator.h"

#include <gtest/gtest.h>

#include "fixtures.h"

namespace glimmora {
namespace {

using test::card;

// Pins the exact message the validator gives for a move, or nullopt for a legal one, and which
// message wins when a move breaks several rules. The states grow from base(), where a is to move,
// kCheap and kDear lie on the board and kHeld does not. withA changes seat 0 alone, so a case
// differs from the base in the one respect it tests. Moves are given as JSON and pass through
// actionFromJson before they are judged.
const GlimmoraCard kCheap = card("t1_cheap", 1, {{Gem::red, 1}});
const GlimmoraCard kDear = card("t2_dear", 2, {{Gem::red, 3}});
const GlimmoraCard kHeld = card("t3_held", 3, {{Gem::blue, 2}});

GameState base() {
  return test::position({"a", "b"}, {kCheap}, {kDear}, {});
}

GameState withA(PlayerState::Changes changes) {
  GameState state = base();
  return test::withPlayer(state, 0, state.playerStates()[0].copyWith(std::move(changes)));
}

std::optional<std::string> check(const GameState& state, const char* action) {
  return ActionValidator::validate(state, actionFromJson(Json::parse(action)));
}

TEST(ActionValidatorTest, MessagesByCase) {
  // Two short of the limit of 10: a pair makes exactly 10 and is legal, while three colours make
  // 11 and are refused.
  GameState eightTokens = withA({.gems = GemCounts{{Gem::white, 4}, {Gem::black, 4}}});
  // Taking three from here makes 9, so the token limit cannot be what refuses the take and the
  // combination message must come through.
  GameState sixTokens = withA({.gems = GemCounts{{Gem::white, 6}}});
  // The same card three times will do, because the limit goes by the number of cards. With the
  // unknown id zzz this state must report the full hand, which shows that the limit is checked
  // before the card is looked up.
  GameState threeReserved = withA({.reservedCards = SharedList<GlimmoraCard>{kHeld, kHeld, kHeld}});
  GameState withHand = withA({.reservedCards = SharedList<GlimmoraCard>{kHeld}});
  // Three red is one below the four a pair needs, and white is left out so that a single white is
  // unavailable.
  GameState redLow = base().copyWith({.availableGems = GemCounts{{Gem::red, 3}, {Gem::gold, 5}}});
  GameState tier2Empty = base().copyWith({.tier2DeckCount = 0});
  GameState finished = base().copyWith({.status = GameStatus::finished});
  GameState lobby = base().copyWith({.status = GameStatus::lobby});

  struct Case {
    // The temporaries bound here, such as base(), live as long as the cases array because Case is
    // an aggregate initialised with braces. A constructor taking the state by reference would
    // leave them dangling.
    const GameState& state;
    const char* action;
    std::optional<std::string> expected;
  };
  const std::optional<std::string> legal;
  // In the take of 2147483647 red and as many blue, a plain int sum would overflow, typically to
  // -2, and slip under the limit of 10. The expected message therefore requires a total that
  // cannot wrap.
  const Case cases[] = {
      {finished, R"({"type":"pass","playerId":"a"})", "Game is not playing"},
      {lobby, R"({"type":"pass","playerId":"a"})", "Game is not playing"},
      {base(), R"({"type":"pass","playerId":"a"})", legal},
      {base(), R"({"type":"pass","playerId":"b"})", "Not your turn"},
      {base(), R"({"type":"buy_card","playerId":"a","cardId":"t3_held"})",
       "Card not found on board"},
      {withHand, R"({"type":"buy_reserved","playerId":"a","cardId":"t1_cheap"})",
       "Card not in reserved hand"},
      {base(), R"({"type":"buy_card","playerId":"a","cardId":"t1_cheap"})", "Cannot afford card"},
      {threeReserved, R"({"type":"reserve_card","playerId":"a","cardId":"zzz"})",
       "Maximum 3 reserved cards allowed"},
      {base(), R"({"type":"reserve_card","playerId":"a","cardId":"zzz"})",
       "Card to reserve not available"},
      {base(), R"({"type":"reserve_card","playerId":"a","cardId":"t2_dear"})", legal},
      {tier2Empty, R"({"type":"reserve_deck","playerId":"a","tier":2})", "Tier 2 deck empty"},
      {base().copyWith({.tier1DeckCount = 0}), R"({"type":"reserve_deck","playerId":"a","tier":1})",
       "Tier 1 deck empty"},
      {base().copyWith({.tier3DeckCount = 0}), R"({"type":"reserve_deck","playerId":"a","tier":3})",
       "Tier 3 deck empty"},
      {base().copyWith({.tier3DeckCount = 0}), R"({"type":"reserve_deck","playerId":"a","tier":7})",
       legal},
      {threeReserved, R"({"type":"reserve_deck","playerId":"a","tier":2})",
       "Maximum 3 reserved cards allowed"},
      {eightTokens, R"({"type":"take_gems","playerId":"a","gems":{"red":2}})", legal},
      {eightTokens, R"({"type":"take_gems","playerId":"a","gems":{"red":1,"blue":1,"green":1}})",
       "Cannot hold more than 10 tokens"},
      {base(), R"({"type":"take_gems","playerId":"a","gems":{"red":2147483647,"blue":2147483647}})",
       "Cannot hold more than 10 tokens"},
      {base(), R"({"type":"take_gems","playerId":"a","gems":{"red":2}})", legal},
      {redLow, R"({"type":"take_gems","playerId":"a","gems":{"red":2}})",
       "Not enough gems to take 2 (Need 4)"},
      {base(), R"({"type":"take_gems","playerId":"a","gems":{"gold":2}})", "Cannot take 2 gold"},
      {sixTokens, R"({"type":"take_gems","playerId":"a","gems":{"red":2,"blue":1}})",
       "Invalid gem combination"},
      {sixTokens, R"({"type":"take_gems","playerId":"a","gems":{"red":3}})",
       "Invalid gem combination"},
      {base(),
       R"({"type":"take_gems","playerId":"a","gems":{"red":1,"blue":1,"green":1,"white":1}})",
       "Invalid move"},
      {base(), R"({"type":"take_gems","playerId":"a","gems":{"red":1}})", legal},
      {base(), R"({"type":"take_gems","playerId":"a","gems":{}})", legal},
      {base(), R"({"type":"take_gems","playerId":"a","gems":{"gold":1}})",
       "Cannot take gold directly"},
      {redLow, R"({"type":"take_gems","playerId":"a","gems":{"white":1}})",
       "Gem white not available"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActionValidator::validate(c.state, actionFromJson(Json::parse(c.action))), c.expected)
        << c.action;
  }
}

TEST(ActionValidatorTest, BuyTypesLookOnlyWhereTheyShould) {
  // kCheap lies both on the board and in the hand, and the one red token pays its price, so either
  // kind of buy is legal.
  GameState both =
      withA({.gems = GemCounts{{Gem::red, 1}}, .reservedCards = SharedList<GlimmoraCard>{kCheap}});
  EXPECT_EQ(check(both, R"({"type":"buy_card","playerId":"a","cardId":"t1_cheap"})"), std::nullopt);
  EXPECT_EQ(check(both, R"({"type":"buy_reserved","playerId":"a","cardId":"t1_cheap"})"),
            std::nullopt);
  // kDear is on the board but not in the hand. It costs 3 red against the 1 held, so the place is
  // also checked before the price.
  EXPECT_EQ(check(both, R"({"type":"buy_reserved","playerId":"a","cardId":"t2_dear"})"),
            "Card not in reserved hand");
}

TEST(ActionValidatorTest, CanAffordCountsBonusesAndGold) {
  // Two red bonuses against a price of 3 red leave one to pay, and a fresh player has no tokens.
  // One gold or one red closes the gap.
  PlayerState player = PlayerState::fresh("a").copyWith({.bonuses = GemCounts{{Gem::red, 2}}});
  EXPECT_FALSE(ActionValidator::canAfford(player, kDear));
  EXPECT_TRUE(
      ActionValidator::canAfford(player.copyWith({.gems = GemCounts{{Gem::gold, 1}}}), kDear));
  EXPECT_TRUE(
      ActionValidator::canAfford(player.copyWith({.gems = GemCounts{{Gem::red, 1}}}), kDear));
  // Five bonuses exceed the price of 3, and the surplus must not count against the player.
  EXPECT_TRUE(ActionValidator::canAfford(
      PlayerState::fresh("a").copyWith({.bonuses = GemCounts{{Gem::red, 5}}}), kDear));
}

}  // namespace
}  // namespace glimmora
