// Moves told from consecutive states: every kind of move played by the engine on a dealt game,
// pairs of states that do not follow each other, and whole bot games checked against the moves
// the bots really made.
#include "glimmora_shared/logic/history/move_description.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>

#include "fixtures.h"
#include "glimmora_shared/ai/utils/bot_game.h"
#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/utils/card_piles.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"

namespace glimmora {
namespace {

using test::card;

// The cost is three red and one blue, so a hand or a set of bonuses can cover all, part or none of
// it. The blue bonus matters as well: it takes a player with two blue bonuses to the three that
// kBlueNoble asks for.
const GlimmoraCard kRedBlue = card("t1_test_rb", 1, {{Gem::red, 3}, {Gem::blue, 1}}, Gem::blue, 2);
// Seven black and nothing else, so a hand of exactly seven black tokens pays for it with no gold.
// Being tier 3, it goes with the cases that run the third pile down.
const GlimmoraCard kTopCard = card("t3_test_top", 3, {{Gem::black, 7}}, Gem::white, 4);
// Worth three points, which the game-ending case below adds to the two points of kRedBlue.
const Noble kBlueNoble("n_test_blue", 3, {{Gem::blue, 3}});

// A dealt game with its hidden piles, moved by the engine the way a local game moves it: the pile
// owner draws the card a move needs and hands it to the engine with the move. The actions are
// written as the engine protocol writes them, draft controls included.
struct Table {
  // Delegates to the private constructor because the state and the three piles must come out of
  // the same deal. A table built without arguments always uses seats a and b and seed 11.
  explicit Table(std::vector<std::string> uuids = {"a", "b"}, std::uint64_t seed = 11)
      : Table(deal(std::move(uuids), seed)) {}

  GameState state;
  CardPiles piles;

  // Undo and confirm work on the draft already held in the state, so they return before any card
  // is asked of the piles. Every other action is parsed into a typed move first.
  void apply(const Json& action) {
    if (action.value("type", "") == "undo") {
      return run([](GlimmoraGameEngine& engine) { engine.dropDraft(); });
    }
    if (action.value("type", "") == "confirm") {
      return run([](GlimmoraGameEngine& engine) { engine.confirmDraft(); });
    }
    Action move = actionFromJson(action);
    // The pile is asked with the state as it stands before the move, since run replaces that state
    // as soon as the engine is done.
    std::optional<PileDraw> drawn = piles.drawFor(state, move);
    run([&](GlimmoraGameEngine& engine) {
      // A move for which the pile gives no card reaches the engine with an empty optional rather
      // than a made-up card.
      engine.applyAction(move, drawn ? std::optional(drawn->card) : std::nullopt);
    });
  }
  // Stages the action as the turn's draft, with the card its pile gives written in, as the
  // engine protocol carries it.
  void draft(Json action) {
    // A blind reserve carries its card as drawnCard, any other move that draws carries it as
    // replacementCard. The pile is consulted here, at staging, which is why confirming later needs
    // no draw.
    if (std::optional<PileDraw> drawn = piles.drawFor(state, actionFromJson(action))) {
      action[action["type"] == "reserve_deck" ? "drawnCard" : "replacementCard"] =
          drawn->card.toJson();
    }
    run([&](GlimmoraGameEngine& engine) { engine.stageDraft(action); });
  }
  // What comes of this depends on the state: the cases below expect a pass when nothing is staged,
  // and the staged move itself when there is a valid draft.
  void timeOut() {
    run([](GlimmoraGameEngine& engine) { engine.resolveTimeout(); });
  }

 private:
  // Each initialiser moves a different member out of the deal, so the state and the piles can both
  // be taken from the one object.
  explicit Table(GameSetupResult dealt)
      : state(std::move(dealt.state)),
        piles(std::move(dealt.deck1), std::move(dealt.deck2), std::move(dealt.deck3)) {}

  // Seats are listed in the order of the uuids, and the cases rely on it: player a is addressed as
  // seat 0 and player b as seat 1.
  static GameSetupResult deal(std::vector<std::string> uuids, std::uint64_t seed) {
    std::vector<PlayerIdentity> seats;
    for (const std::string& uuid : uuids) {
      seats.push_back(test::seat(uuid));
    }
    std::mt19937_64 random(seed);
    return GameSetupHelper::setupGame(seats, random);
  }

  // A new engine is built for each step and its state is copied back afterwards, so nothing but
  // state and piles lasts from one step to the next, a staged draft included. If the step throws,
  // the copy back is not reached and the table keeps its old state. The 15 given to the strategy
  // is the score that the game-ending cases build up to.
  void run(const std::function<void(GlimmoraGameEngine&)>& step) {
    GlimmoraGameEngine engine(state, std::make_shared<const PointsWinStrategy>(15));
    step(engine);
    state = engine.state();
  }
};

// Fields not named in changes keep their values, while a named one is replaced whole: giving gems
// sets the entire hand. The bank is not adjusted to match, so a prepared table may hold more
// tokens than were dealt.
void setPlayer(Table& table, std::size_t seat, PlayerState::Changes changes) {
  table.state = test::withPlayer(table.state, seat,
                                 table.state.playerStates()[seat].copyWith(std::move(changes)));
}

// Puts a known card first in its row, so a purchase's payment is known.
void showFirst(Table& table, const GlimmoraCard& shown) {
  // The card replaces the dealt one at index 0, so the row keeps its length. The card's own tier
  // picks the row, and anything other than 1 or 2 lands in the third.
  SharedList<GlimmoraCard> row = table.state.tierCards(shown.tier()).replaceAt(0, shown);
  table.state = shown.tier() == 1   ? table.state.copyWith({.tier1Cards = row})
                : shown.tier() == 2 ? table.state.copyWith({.tier2Cards = row})
                                    : table.state.copyWith({.tier3Cards = row});
}

// Comparing dumped text instead of parsed values makes the tests check the order of the keys and
// of the events too. No events at all come out as "[]".
std::string described(const GameState& before, const GameState& after) {
  return toJson(describeMove(before, after)).dump();
}

// One move on a prepared table; "CARD" in the expectation stands for the card it names.
struct MoveCase {
  // Goes into the trace, so a failure says which case it belongs to.
  const char* name;
  // Prepares the table and returns the id of the card the move is about, if any.
  std::function<std::string(Table&)> prepare;
  // Plays the move.
  std::function<void(Table&)> play;
  // Must match the dump character for character: no spaces, and the keys and gems in the order
  // they are written out.
  const char* expected;
};

Json act(const char* text) {
  return Json::parse(text);
}

// The lambda keeps the bare pointer and parses it when the move is played, so the text must
// outlive the case. String literals do.
std::function<void(Table&)> applying(const char* action) {
  return [action](Table& table) { table.apply(act(action)); };
}

// Leaves the table as dealt. The empty id is never used, because the expectations of the cases
// that take this function contain no "CARD".
std::string noCard(Table&) {
  return "";
}

// Each case gets its own table. It is prepared, its state is copied, the move is played, and the
// pair of states is then described and compared.
TEST(MoveDescriptionTest, EveryKindOfMoveIsToldAsPlayed) {
  const std::vector<MoveCase> cases = {
      {"three colours, told in gem order", noCard,
       applying(R"({"type":"take_gems","playerId":"a","gems":{"red":1,"white":1,"black":1}})"),
       R"([{"kind":"take","playerId":"a","gems":{"white":1,"red":1,"black":1}}])"},
      {"two of one colour", noCard,
       applying(R"({"type":"take_gems","playerId":"a","gems":{"green":2}})"),
       R"([{"kind":"take","playerId":"a","gems":{"green":2}}])"},
      {"a face-up card, colours first, then gold",
       [](Table& t) {
         showFirst(t, kRedBlue);
         // Two red and one blue are paid in colour, and one gold stands in for the third red. The
         // second gold stays in the hand, so the payment must show 1 and not 2.
         setPlayer(t, 0, {.gems = GemCounts{{Gem::red, 2}, {Gem::blue, 1}, {Gem::gold, 2}}});
         return kRedBlue.id();
       },
       applying(R"({"type":"buy_card","playerId":"a","cardId":"t1_test_rb"})"),
       R"([{"kind":"buy","playerId":"a","cardId":"CARD","paid":{"blue":1,"red":2,"gold":1}}])"},
      {"paid in gold only",
       [](Table& t) {
         showFirst(t, kRedBlue);
         // The two red bonuses bring the cost down to one red and one blue. The hand has neither,
         // so two of its three gold pay.
         setPlayer(t, 0, {.gems = GemCounts{{Gem::gold, 3}}, .bonuses = GemCounts{{Gem::red, 2}}});
         return kRedBlue.id();
       },
       applying(R"({"type":"buy_card","playerId":"a","cardId":"t1_test_rb"})"),
       R"([{"kind":"buy","playerId":"a","cardId":"CARD","paid":{"gold":2}}])"},
      {"paid by bonuses alone",
       [](Table& t) {
         showFirst(t, kRedBlue);
         // The bonuses equal the cost exactly. The payment is then told as an empty object, not
         // left out.
         setPlayer(t, 0, {.bonuses = GemCounts{{Gem::red, 3}, {Gem::blue, 1}}});
         return kRedBlue.id();
       },
       applying(R"({"type":"buy_card","playerId":"a","cardId":"t1_test_rb"})"),
       R"([{"kind":"buy","playerId":"a","cardId":"CARD","paid":{}}])"},
      {"from the own reserved hand",
       [](Table& t) {
         // The card bought is the second of the two held, so telling the first reserved card, or
         // the one still in hand, would fail.
         setPlayer(t, 0,
                   {.gems = GemCounts{{Gem::black, 7}},
                    .reservedCards = SharedList<GlimmoraCard>{kRedBlue, kTopCard}});
         return kTopCard.id();
       },
       applying(R"({"type":"buy_reserved","playerId":"a","cardId":"t3_test_top"})"),
       R"([{"kind":"buy","playerId":"a","cardId":"CARD","paid":{"black":7}}])"},
      {"the last card of a tier: the row closes up",
       [](Table& t) {
         // The pile and the deck count in the state are emptied together, because the piles and
         // the engine each look at their own. With no replacement to draw, the row ends up one
         // card shorter.
         t.piles = CardPiles(t.piles.pile(1), t.piles.pile(2), {});
         t.state = t.state.copyWith({.tier3DeckCount = 0});
         showFirst(t, kTopCard);
         setPlayer(t, 0, {.gems = GemCounts{{Gem::black, 7}}});
         return kTopCard.id();
       },
       applying(R"({"type":"buy_card","playerId":"a","cardId":"t3_test_top"})"),
       R"([{"kind":"buy","playerId":"a","cardId":"CARD","paid":{"black":7}}])"},
      {"a face-up card with a gold", [](Table& t) { return t.state.tier2Cards()[1].id(); },
       [](Table& t) {
         // The action is built when it is played, since the id depends on the deal. Preparing this
         // case changes nothing, so it is the same card whose id was returned.
         t.apply({{"type", "reserve_card"},
                  {"playerId", "a"},
                  {"cardId", t.state.tier2Cards()[1].id()}});
       },
       R"([{"kind":"reserve","playerId":"a","cardId":"CARD","fromTier":null,"gold":true}])"},
      {"a face-up card when the gold is gone",
       [](Table& t) {
         GemCounts bank = t.state.availableGems();
         // With no gold left in the bank the reserve is still a legal move, but it brings no
         // token, and that is what "gold":false tells.
         bank.set(Gem::gold, 0);
         t.state = t.state.copyWith({.availableGems = bank});
         return t.state.tier1Cards()[3].id();
       },
       [](Table& t) {
         t.apply({{"type", "reserve_card"},
                  {"playerId", "a"},
                  {"cardId", t.state.tier1Cards()[3].id()}});
       },
       R"([{"kind":"reserve","playerId":"a","cardId":"CARD","fromTier":null,"gold":false}])"},
      {"blind from tier 1", [](Table& t) { return t.piles.pile(1).back().id(); },
       applying(R"({"type":"reserve_deck","playerId":"a","tier":1})"),
       R"([{"kind":"reserve","playerId":"a","cardId":"CARD","fromTier":1,"gold":true}])"},
      {"blind from tier 2", [](Table& t) { return t.piles.pile(2).back().id(); },
       applying(R"({"type":"reserve_deck","playerId":"a","tier":2})"),
       R"([{"kind":"reserve","playerId":"a","cardId":"CARD","fromTier":2,"gold":true}])"},
      {"blind from tier 3", [](Table& t) { return t.piles.pile(3).back().id(); },
       applying(R"({"type":"reserve_deck","playerId":"a","tier":3})"),
       R"([{"kind":"reserve","playerId":"a","cardId":"CARD","fromTier":3,"gold":true}])"},
      {"the last card of a pile, blind",
       [](Table& t) {
         // A pile of one card goes with a deck count of 1, so this reserve takes the tier down to
         // nothing while its event still has to name tier 3.
         t.piles = CardPiles(t.piles.pile(1), t.piles.pile(2), {kTopCard});
         t.state = t.state.copyWith({.tier3DeckCount = 1});
         return kTopCard.id();
       },
       applying(R"({"type":"reserve_deck","playerId":"a","tier":3})"),
       R"([{"kind":"reserve","playerId":"a","cardId":"CARD","fromTier":3,"gold":true}])"},
      {"a pass", noCard, applying(R"({"type":"pass","playerId":"a"})"),
       R"([{"kind":"pass","playerId":"a"}])"},
      {"a turn that ran out with nothing staged", noCard, [](Table& t) { t.timeOut(); },
       R"([{"kind":"pass","playerId":"a"}])"},
      {"a turn that ran out with a valid draft: the draft is the move",
       [](Table& t) {
         // Staged during preparation, so the state the move is told from already contains the
         // draft. Only the timeout falls between the two states.
         t.draft(act(R"({"type":"take_gems","playerId":"a","gems":{"blue":1}})"));
         return "";
       },
       [](Table& t) { t.timeOut(); }, R"([{"kind":"take","playerId":"a","gems":{"blue":1}}])"},
      {"a confirmed draft",
       [](Table& t) {
         t.draft(act(R"({"type":"reserve_deck","playerId":"a","tier":2})"));
         // The pile was asked for its card when the draft was staged, so the id is read from the
         // draft and not from the back of the pile.
         return t.state.draftAction()->at("drawnCard").at("id").get<std::string>();
       },
       applying(R"({"type":"confirm"})"),
       R"([{"kind":"reserve","playerId":"a","cardId":"CARD","fromTier":2,"gold":true}])"},
      {"a noble visits in the same move",
       [](Table& t) {
         showFirst(t, kRedBlue);
         t.state = t.state.copyWith({.nobles = SharedList<Noble>{kBlueNoble}});
         // The blue part of the cost is met by a bonus, so three red are paid and the blue token
         // stays. The card's own bonus then makes three blue, enough for the noble in the same
         // move.
         setPlayer(t, 0,
                   {.gems = GemCounts{{Gem::red, 3}, {Gem::blue, 1}},
                    .bonuses = GemCounts{{Gem::blue, 2}}});
         return kRedBlue.id();
       },
       applying(R"({"type":"buy_card","playerId":"a","cardId":"t1_test_rb"})"),
       R"([{"kind":"buy","playerId":"a","cardId":"CARD","paid":{"red":3}},)"
       R"({"kind":"noble","playerId":"a","nobleId":"n_test_blue"}])"},
      {"a noble waiting from the turn before visits a pass",
       [](Table& t) {
         t.state = t.state.copyWith({.nobles = SharedList<Noble>{kBlueNoble}});
         // The three blue bonuses satisfy the noble before the turn starts, so the visit cannot
         // come from a card bought in it. The pass is told first, the noble second.
         setPlayer(t, 0, {.bonuses = GemCounts{{Gem::blue, 3}}});
         return "";
       },
       applying(R"({"type":"pass","playerId":"a"})"),
       R"([{"kind":"pass","playerId":"a"},{"kind":"noble","playerId":"a","nobleId":"n_test_blue"}])"},
      {"the last seat's move ends the game",
       [](Table& t) {
         // Seat 0 already has the winning 15, and the turn is set to seat 1, the last one. Its
         // ordinary take completes the round, and so ends the game.
         setPlayer(t, 0, {.score = 15});
         t.state = t.state.copyWith({.turnIndex = 1});
         return "";
       },
       applying(R"({"type":"take_gems","playerId":"b","gems":{"red":1}})"),
       R"([{"kind":"take","playerId":"b","gems":{"red":1}},{"kind":"finished"}])"},
      {"a noble's points end the game",
       [](Table& t) {
         showFirst(t, kRedBlue);
         t.state = t.state.copyWith({.turnIndex = 1, .nobles = SharedList<Noble>{kBlueNoble}});
         // The card takes the score from 10 to 12, which is not enough. The noble's three points
         // make it 15, so the end must be told after the noble.
         setPlayer(t, 1,
                   {.gems = GemCounts{{Gem::red, 3}, {Gem::blue, 1}},
                    .bonuses = GemCounts{{Gem::blue, 2}},
                    .score = 10});
         return kRedBlue.id();
       },
       applying(R"({"type":"buy_card","playerId":"b","cardId":"t1_test_rb"})"),
       R"([{"kind":"buy","playerId":"b","cardId":"CARD","paid":{"red":3}},)"
       R"({"kind":"noble","playerId":"b","nobleId":"n_test_blue"},{"kind":"finished"}])"},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Table table;
    std::string cardId = c.prepare(table);
    // Copied after the preparation, so that the changes made by hand are not part of what is told.
    GameState before = table.state;
    c.play(table);
    // Guards against a case whose move did nothing. Being an assertion, it leaves the whole test,
    // and the cases after it are not run.
    ASSERT_NE(table.state, before);
    std::string expected = c.expected;
    if (auto at = expected.find("CARD"); at != std::string::npos) {
      // The 4 is the length of "CARD". One replacement is enough because no expectation names its
      // card twice.
      expected.replace(at, 4, cardId);
    }
    EXPECT_EQ(described(before, table.state), expected);
  }
}

TEST(MoveDescriptionTest, FourSeatsTellEachSeatAndTheTurnComingRound) {
  Table table({"a", "b", "c", "d"}, 4);
  std::vector<std::string> told;
  for (const char* action :
       {R"({"type":"take_gems","playerId":"a","gems":{"red":1}})",
        R"({"type":"reserve_deck","playerId":"b","tier":1})", R"({"type":"pass","playerId":"c"})",
        R"({"type":"take_gems","playerId":"d","gems":{"blue":2}})"}) {
    GameState before = table.state;
    table.apply(act(action));
    Json events = toJson(describeMove(before, table.state));
    // No noble visits and nothing ends in these four moves, so each pair must give a single event.
    // This also makes the indexing below valid.
    ASSERT_EQ(events.size(), 1u) << action;
    told.push_back(events[0]["kind"].get<std::string>() + " " +
                   events[0]["playerId"].get<std::string>());
  }
  EXPECT_EQ(told, (std::vector<std::string>{"take a", "reserve b", "pass c", "take d"}));
  // After the moves of seats 0 to 3 the turn wraps back to seat 0.
  EXPECT_EQ(table.state.turnIndex(), 0);
}

TEST(MoveDescriptionTest, NoTurnEndedMeansNothingHappened) {
  Table table;
  GameState dealt = table.state;
  EXPECT_EQ(described(dealt, dealt), "[]");
  // Staging writes the draft into the state but does not pass the turn on. The two states differ,
  // yet there is no move to tell.
  table.draft(act(R"({"type":"take_gems","playerId":"a","gems":{"red":1}})"));
  EXPECT_EQ(described(dealt, table.state), "[]");
  // Kept before the undo replaces the table's state, so that the removal of a draft is checked as
  // well as its arrival.
  GameState staged = table.state;
  table.apply(act(R"({"type":"undo"})"));
  EXPECT_EQ(described(staged, table.state), "[]");
}

TEST(MoveDescriptionTest, StatesThatDoNotFollowEachOtherOnlySayResumed) {
  Table table;
  GameState dealt = table.state;
  table.apply(act(R"({"type":"take_gems","playerId":"a","gems":{"red":1,"blue":1}})"));
  GameState first = table.state;
  table.apply(act(R"({"type":"take_gems","playerId":"b","gems":{"green":2}})"));
  GameState second = table.state;

  // Builds a state that looks like the one after a's turn: the turn is at seat 1 and a's hand has
  // changed. Whether hand and bank together make a legal take is then what decides.
  auto changedHand = [&](GemCounts gems, GemCounts bank) {
    GameState next = test::withPlayer(dealt, 0, dealt.playerStates()[0].copyWith({.gems = gems}));
    return next.copyWith({.turnIndex = 1, .availableGems = bank});
  };
  GemCounts bank = dealt.availableGems();
  // Goes with a hand of two red and minus one blue. The totals balance, so adding up tokens would
  // not be enough to turn this pair down; a take must not give anything back.
  GemCounts swapped = bank;
  swapped.add(Gem::red, -2);  // two red taken, one blue given back
  swapped.add(Gem::blue, 1);
  // Replaying a reserve would add a gold to a hand that cannot count one more.
  Table hoarding;
  setPlayer(hoarding, 0, {.gems = GemCounts{{Gem::gold, INT_MAX}}});
  GameState overflowing = hoarding.state;
  // The hand keeps its INT_MAX gold, as only the reserved cards are named here. The first tier 1
  // card moves from the row to the hand and the turn passes on, so the pair has the look of a
  // reserve.
  setPlayer(hoarding, 0, {.reservedCards = SharedList<GlimmoraCard>{dealt.tier1Cards()[0]}});
  hoarding.state =
      hoarding.state.copyWith({.turnIndex = 1, .tier1Cards = dealt.tier1Cards().removeAt(0)});

  const std::vector<std::pair<const char*, std::pair<GameState, GameState>>> pairs = {
      {"two moves at once", {dealt, second}},
      {"backwards", {first, dealt}},
      {"another game", {dealt, first.copyWith({.id = "game_other"})}},
      {"tokens from nowhere", {dealt, changedHand({{Gem::red, 1}}, bank)}},
      {"a take with a return", {dealt, changedHand({{Gem::red, 2}, {Gem::blue, -1}}, swapped)}},
      {"a finished game moving on",
       {dealt.copyWith({.status = GameStatus::finished}),
        first.copyWith({.status = GameStatus::finished})}},
      {"the turn pointing at no seat", {dealt.copyWith({.turnIndex = 7}), first}},
      {"a hand past any game's counts", {overflowing, hoarding.state}},
      {"the game ending out of turn", {dealt, first.copyWith({.status = GameStatus::finished})}},
  };
  for (const auto& [name, states] : pairs) {
    // A pair that cannot be explained gives this one event and no part of a move, even where half
    // of the change would fit.
    EXPECT_EQ(described(states.first, states.second), R"([{"kind":"resumed"}])") << name;
  }
}

// The bots' own moves are the independent record: each consecutive pair of states must be told
// as the action the engine was given, with the payment the engine computed.
void expectToldAsPlayed(const GameState& before, const BotTurn& turn) {
  std::vector<MoveEvent> events = describeMove(before, turn.state);
  // front() below needs at least one event. An assertion in a helper leaves the helper only, so
  // the caller goes on with the next turn.
  ASSERT_FALSE(events.empty());
  const MoveEvent& move = events.front();
  const Json action = actionToJson(turn.action);
  // A turn that carries an error is expected to be told as a pass, whatever action the bot had
  // asked for.
  const std::string type = turn.error.empty() ? action.value("type", "") : "pass";
  const PlayerState& was = before.playerStates()[turn.seat];
  EXPECT_EQ(move.playerId, was.playerId());
  if (type == "take_gems") {
    EXPECT_EQ(move.kind, MoveEventKind::take);
    EXPECT_EQ(move.gems, GemCounts::fromJson(action["gems"]));
  } else if (type == "buy_card" || type == "buy_reserved") {
    ASSERT_EQ(move.kind, MoveEventKind::buy);
    EXPECT_EQ(move.card->id(), action["cardId"]);
    // The payment is worked out from the player as it was before the move, since the tokens are
    // spent and the bonus added by the time of the later state.
    EXPECT_EQ(move.gems, GlimmoraGameEngine::calculatePayment(was, *move.card).payment);
  } else if (type == "reserve_card" || type == "reserve_deck") {
    ASSERT_EQ(move.kind, MoveEventKind::reserve);
    bool blind = type == "reserve_deck";
    // A blind reserve names just its tier, so the card comes from what the turn recorded as drawn.
    // A face-up one carries the id itself.
    EXPECT_EQ(move.card->id(), blind ? turn.drawn->id() : action["cardId"].get<std::string>());
    EXPECT_EQ(move.fromTier, blind ? std::optional<int>(action["tier"].get<int>()) : std::nullopt);
    // The bank before the move decides: taking the last gold leaves zero behind but still counts
    // as having received one.
    EXPECT_EQ(move.gold, before.availableGems()[Gem::gold] > 0);
  } else {
    EXPECT_EQ(move.kind, MoveEventKind::pass) << action;
  }

  // Serves as the count so far and as the index of the next event. The order is move, noble,
  // finished, so a turn with all three ends at 3.
  std::size_t expected = 1;
  const PlayerState& now = turn.state.playerStates()[turn.seat];
  if (now.nobles().size() > was.nobles().size()) {
    ASSERT_GT(events.size(), expected);
    EXPECT_EQ(events[expected].kind, MoveEventKind::noble);
    // A visiting noble is expected at the end of the player's list, which makes the last entry the
    // new one.
    EXPECT_EQ(events[expected].noble, now.nobles().back());
    ++expected;
  }
  if (turn.state.status() == GameStatus::finished) {
    ASSERT_GT(events.size(), expected);
    EXPECT_EQ(events[expected].kind, MoveEventKind::finished);
    ++expected;
  }
  // Catches surplus events, such as a noble or an ending told when the state shows none.
  EXPECT_EQ(events.size(), expected);
}

TEST(MoveDescriptionTest, WholeBotGamesAreToldMoveByMove) {
  using enum BotDifficulty;
  const std::vector<std::vector<BotDifficulty>> tables = {
      {standard, easy}, {easy, standard, easy}, {standard, easy, easy, standard}, {easy, easy}};
  std::uint64_t seed = 21;
  for (const auto& seats : tables) {
    // Reads the seed before the line below increments it, so the trace names the seed of the game
    // being played, 21 for the first and 24 for the last.
    SCOPED_TRACE("seed " + std::to_string(seed));
    BotGame game(seats, seed++);
    GameState before = game.initialState();
    game.play(400, [&](const BotTurn& turn) {
      expectToldAsPlayed(before, turn);
      // Must follow the check: each turn is compared with the state before it, and its result
      // becomes the starting point of the next one.
      before = turn.state;
    });
  }
}

}  // namespace
}  // namespace glimmora
