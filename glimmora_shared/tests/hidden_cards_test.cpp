// Pile reservations as each person at the table sees them: the owner, an opponent and a watcher,
// through a reservation, the purchase that shows the card and the end of the game; the hidden
// card's JSON form; and the pile list's place in the player's JSON.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "glimmora_shared/ai/utils/move_generator.h"
#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/history/move_description.h"
#include "glimmora_shared/logic/utils/hidden_cards.h"
#include "glimmora_shared/logic/validators/action_validator.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {
namespace {

using test::card;
using test::position;
using test::withPlayer;

// Costs exactly the one red that a starts with, so a can buy it from its hand two moves after
// reserving it.
const GlimmoraCard kPileCard = card("p3", 3, {{Gem::red, 1}}, Gem::blue, 4);
// Nine black is more than a can ever pay here, so this card stays in the hand throughout and shows
// that a face-up reservation is never hidden.
const GlimmoraCard kFaceUp = card("up1", 1, {{Gem::black, 9}});

// Plays one move on a new engine and returns the resulting state. The given state is left as it
// was, so play() can continue from the same position in two directions. drawn is the card that a
// reservation from a pile turns up; other moves leave it empty.
GameState apply(const GameState& state, const Action& move,
                std::optional<GlimmoraCard> drawn = std::nullopt) {
  GlimmoraGameEngine engine(state, std::make_shared<PointsWinStrategy>(15));
  engine.applyAction(move, drawn);
  return engine.state();
}

// a holds a face-up reservation and one red; b, at 14 points, ends the game with any move that
// brings it to 15 (here nothing does) or with a noble.
struct Game {
  GameState start;
  GameState reserved;  // a reserved kPileCard from the tier-3 pile
  GameState taken;     // b took three tokens
  GameState bought;    // a bought kPileCard from its hand
  GameState ended;     // from `reserved`: b bought a 1-point card and reached 15; the game ended
};

Game play() {
  // The free card is worth 1 point, which takes b from 14 to the target of 15. As b has the last
  // seat, that purchase ends the game at once.
  GameState start = position({"a", "b"}, {card("win", 1, {}, Gem::green, 1)});
  start = withPlayer(
      start, 0,
      start.playerStates()[0].copyWith(
          {.gems = GemCounts{{Gem::red, 1}}, .reservedCards = SharedList<GlimmoraCard>{kFaceUp}}));
  start = withPlayer(start, 1, start.playerStates()[1].copyWith({.score = 14}));
  Game game{start, {}, {}, {}, {}};
  game.reserved = apply(start, ReserveFromPile{"a", 3}, kPileCard);
  game.taken =
      apply(game.reserved, TakeGems{"b", {{Gem::white, 1}, {Gem::blue, 1}, {Gem::green, 1}}});
  // Continues from taken rather than reserved, because b has to move before it is a's turn again.
  game.bought = apply(game.taken, BuyReserved{"a", "p3"});
  // Branches off from reserved, so p3 is still unbought in a's hand when the game ends.
  game.ended = apply(game.reserved, BuyCard{"b", "win"});
  return game;
}

// Lists the hand of seat a in order; a hidden card shows up under the id "hidden".
std::vector<std::string> handIds(const GameState& state) {
  std::vector<std::string> ids;
  for (const GlimmoraCard& held : state.playerStates()[0].reservedCards()) {
    ids.push_back(held.id());
  }
  return ids;
}

TEST(HiddenCardsTest, EachRecipientSeesWhatTheRulesShowThroughAGame) {
  const Game game = play();
  // The "end" rows below mean nothing unless this branch really finished.
  ASSERT_EQ(game.ended.status(), GameStatus::finished);
  // A recipient is a seat index, or empty for someone who only watches.
  const Recipient owner = 0;
  const Recipient opponent = 1;
  const Recipient watcher = std::nullopt;
  struct Row {
    const char* step;
    const GameState* before;
    const GameState* after;
    Recipient recipient;
    bool hidden;
    std::vector<std::string> hand;
    std::string events;
  };
  const std::string reservedSeen =
      R"([{"kind":"reserve","playerId":"a","cardId":"p3","fromTier":3,"gold":true}])";
  // Differs from the owner's version in the card id alone: the others still learn the tier and
  // that gold was taken.
  const std::string reservedHidden =
      R"([{"kind":"reserve","playerId":"a","cardId":"hidden","fromTier":3,"gold":true}])";
  const std::string boughtSeen =
      R"([{"kind":"buy","playerId":"a","cardId":"p3","paid":{"red":1}}])";
  const std::string endSeen =
      R"([{"kind":"buy","playerId":"b","cardId":"win","paid":{}},{"kind":"finished"}])";
  // Only a reservation in a running game hides anything, and then from the opponent and the
  // watcher alike. Once p3 is bought, or the game is over, all three recipients see the same hand
  // and the same events.
  const Row rows[] = {
      {"reserve", &game.start, &game.reserved, owner, false, {"up1", "p3"}, reservedSeen},
      {"reserve", &game.start, &game.reserved, opponent, true, {"up1", "hidden"}, reservedHidden},
      {"reserve", &game.start, &game.reserved, watcher, true, {"up1", "hidden"}, reservedHidden},
      {"buy", &game.taken, &game.bought, owner, false, {"up1"}, boughtSeen},
      {"buy", &game.taken, &game.bought, opponent, false, {"up1"}, boughtSeen},
      {"buy", &game.taken, &game.bought, watcher, false, {"up1"}, boughtSeen},
      {"end", &game.reserved, &game.ended, owner, false, {"up1", "p3"}, endSeen},
      {"end", &game.reserved, &game.ended, opponent, false, {"up1", "p3"}, endSeen},
      {"end", &game.reserved, &game.ended, watcher, false, {"up1", "p3"}, endSeen},
  };
  for (const Row& row : rows) {
    std::string who = std::string(row.step) + " seen by " +
                      (row.recipient ? "seat " + std::to_string(*row.recipient) : "a watcher");
    const GameState& after = *row.after;
    EXPECT_EQ(hidesCardsFrom(after, row.recipient), row.hidden) << who;
    GameState seen = stateSeenBy(after, row.recipient);
    EXPECT_EQ(handIds(seen), row.hand) << who;
    if (row.hidden) {
      // Searches the whole text, so the id is caught wherever it might remain, in the hand as well
      // as in reservedFromPile.
      EXPECT_EQ(seen.toJson().dump().find("p3"), std::string::npos) << who << ": the id leaks";
      // What a recipient is sent must read back to the same state, hidden card included.
      EXPECT_EQ(GameState::fromJson(seen.toJson()), seen) << who;
    } else {
      // With nothing to hide, the player list is passed on as it is instead of being rebuilt.
      EXPECT_TRUE(seen.playerStates().sharesStorageWith(after.playerStates())) << who;
    }
    // The log is read off the states the recipient was sent.
    std::vector<MoveEvent> events = describeMove(stateSeenBy(*row.before, row.recipient), seen);
    EXPECT_EQ(toJson(events).dump(), row.events) << who;
    if (row.hidden) {
      // An ASSERT, because the next two checks look inside the card.
      ASSERT_TRUE(events.front().card.has_value());
      EXPECT_TRUE(events.front().card->isHidden()) << who;
      EXPECT_EQ(events.front().card->tier(), 3) << who;
    }
  }
}

TEST(HiddenCardsTest, AHiddenCardCannotBeBoughtAndBuyingTheRealOneShowsIt) {
  const Game game = play();
  // The list names only cards drawn from a pile, so up1 is not in it, and buying p3 takes its id
  // out again. The call with an id asks about a single card.
  EXPECT_EQ(game.reserved.playerStates()[0].reservedFromPile(), SharedList<std::string>{"p3"});
  EXPECT_TRUE(game.bought.playerStates()[0].reservedFromPile().empty());
  EXPECT_FALSE(game.reserved.playerStates()[0].reservedFromPile("up1"));

  // The owner's own hand as someone else was shown it, given back to the rules: the hidden card
  // is not a free card.
  GameState asSeen = stateSeenBy(game.taken, 1);
  EXPECT_EQ(ActionValidator::validate(asSeen, BuyReserved{"a", "hidden"}),
            "A hidden card cannot be bought");
  // No purchase from the hand may be offered at all: p3 is hidden, and up1 costs nine black while
  // a holds one red and the gold from its reservation.
  for (const Action& move : MoveGenerator::generateAllMoves(asSeen, "a")) {
    EXPECT_FALSE(std::holds_alternative<BuyReserved>(move)) << actionToJson(move);
  }
  try {
    // The engine refuses with the validator's wording, but as an exception.
    apply(asSeen, BuyReserved{"a", "hidden"});
    FAIL() << "bought";
  } catch (const GameException& error) {
    EXPECT_STREQ(error.what(), "A hidden card cannot be bought");
  }
}

TEST(HiddenCardsTest, TheHiddenCardsJsonForm) {
  // Only the id and the tier are written, so cost, points and bonus cannot be read from what is
  // sent.
  EXPECT_EQ(GlimmoraCard::hidden(2).toJson().dump(), R"({"id":"hidden","tier":2})");
  EXPECT_EQ(GlimmoraCard::fromJson(Json::parse(R"({"id":"hidden","tier":3})")),
            GlimmoraCard::hidden(3));
  // The id alone makes the card hidden; points, bonus and cost that come with it are dropped, and
  // the result equals a plain hidden card of that tier.
  EXPECT_EQ(GlimmoraCard::fromJson(Json::parse(
                R"({"id":"hidden","tier":1,"points":3,"bonusGem":"red","cost":{"red":2}})")),
            GlimmoraCard::hidden(1))
      << "whatever else it holds";
  EXPECT_FALSE(kPileCard.isHidden());
  // The tier is required and must be an integer: missing, given as a string, or written as 3.0, it
  // is a type error.
  for (const char* bad :
       {R"({"id":"hidden"})", R"({"id":"hidden","tier":"3"})", R"({"id":"hidden","tier":3.0})"}) {
    EXPECT_THROW(GlimmoraCard::fromJson(Json::parse(bad)), JsonTypeError) << bad;
  }
}

TEST(HiddenCardsTest, ThePileListIsWrittenOnlyWhenItHoldsSomething) {
  const Game game = play();
  Json owner = game.reserved.playerStates()[0].toJson();
  std::vector<std::string> keys;
  for (const auto& [key, value] : owner.items()) {
    keys.push_back(key);
  }
  EXPECT_EQ(keys,
            (std::vector<std::string>{"playerId", "gems", "bonuses", "reservedCards",
                                      "reservedFromPile", "purchasedCards", "nobles", "score"}));
  EXPECT_EQ(owner["reservedFromPile"], Json::parse(R"(["p3"])"));
  EXPECT_EQ(PlayerState::fromJson(owner), game.reserved.playerStates()[0]);
  // An empty list is left out entirely, and a missing key reads as an empty list, so the two forms
  // agree in both directions.
  EXPECT_FALSE(game.start.playerStates()[0].toJson().contains("reservedFromPile"))
      << "a state without pile reservations is written as before";

  Json old = owner;
  old.erase("reservedFromPile");
  EXPECT_TRUE(PlayerState::fromJson(old).reservedFromPile().empty()) << "read as before";
  // An absent key is accepted, but one that is present must be an array of strings: a number or a
  // null inside it, or a bare string in its place, is refused.
  for (const char* bad : {R"([3])", R"("p3")", R"([null])"}) {
    Json wrong = owner;
    wrong["reservedFromPile"] = Json::parse(bad);
    EXPECT_THROW(PlayerState::fromJson(wrong), JsonTypeError) << bad;
  }
}

}  // namespace
}  // namespace glimmora
