// GameState and PlayerState: JSON form, strict reading, equality, hash and copyWith.
#include <gtest/gtest.h>

#include <random>

#include "fixtures.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {
namespace {

// The fixed seed makes every call return an equal state, so tests can call it again for a fresh
// copy. Seat a gets a value in gems, bonuses, cards, nobles and score, including a stored zero for
// red, so a field lost on the way through JSON shows up as a difference. The cards and the noble
// given to a also stay on the board: this is data for reading and comparing, not a position
// reached by play.
GameState dealt() {
  std::mt19937_64 random(11);
  auto state = GameSetupHelper::setupGame({test::seat("a"), test::seat("b", true)}, random).state;
  PlayerState a = state.playerStates()[0].copyWith(
      {.gems = GemCounts{{Gem::red, 0}, {Gem::gold, 2}},
       .bonuses = GemCounts{{Gem::blue, 1}},
       .reservedCards = SharedList<GlimmoraCard>{state.tier3Cards()[0]},
       .purchasedCards = SharedList<GlimmoraCard>{state.tier1Cards()[0]},
       .nobles = SharedList<Noble>{state.nobles()[0]},
       .score = 4});
  return test::withPlayer(state, 0, a);
}

TEST(GameStateTest, RoundTripKeepsEveryFieldAndKeyOrder) {
  // A draft and a true flag replace the defaults, which a reader that skipped these two keys would
  // otherwise reproduce by accident.
  GameState state =
      dealt().copyWith({.draftAction = makeDraft(Json::parse(R"({"type":"take_gems","playerId":"a",
                                              "gems":{"red":1,"blue":1}})")),
                        .isDraftValid = true});
  Json json = state.toJson();
  // Collected in iteration order, so the comparison fails on a moved key as well as on a missing
  // or an extra one.
  std::vector<std::string> keys;
  for (auto it = json.begin(); it != json.end(); ++it)
    keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "players", "turnIndex", "status", "availableGems",
                                            "tier1Cards", "tier2Cards", "tier3Cards", "nobles",
                                            "tier1DeckCount", "tier2DeckCount", "tier3DeckCount",
                                            "playerStates", "draftAction", "isDraftValid"}));
  // Goes through text rather than handing the Json value over, so the values also have to survive
  // being printed and parsed.
  GameState back = GameState::fromJson(Json::parse(json.dump()));
  EXPECT_EQ(back, state);
  EXPECT_EQ(std::hash<GameState>{}(back), std::hash<GameState>{}(state));
  // Equality overlooks the order of gem keys; comparing the text shows that reading keeps it too.
  EXPECT_EQ(back.toJson().dump(), json.dump());

  Json player = state.playerStates()[0].toJson();
  EXPECT_EQ(player.begin().key(), "playerId");
  EXPECT_EQ(PlayerState::fromJson(player), state.playerStates()[0]);
}

TEST(GameStateTest, OptionalKeysTakeTheirDefaults) {
  Json json = dealt().toJson();
  // The keys a reader may do without: the deck counts become 0, the draft null and the flag false.
  // The cases in ReadingErrors show that status, turnIndex and playerStates may not be left out.
  for (const char* key :
       {"tier1DeckCount", "tier2DeckCount", "tier3DeckCount", "draftAction", "isDraftValid"}) {
    json.erase(key);
  }
  GameState state = GameState::fromJson(json);
  EXPECT_EQ(state.tier1DeckCount(), 0);
  EXPECT_EQ(state.tier3DeckCount(), 0);
  EXPECT_EQ(state.draftAction(), nullptr);
  EXPECT_FALSE(state.isDraftValid());
  EXPECT_EQ(state.toJson()["draftAction"], Json(nullptr));
}

TEST(GameStateTest, ReadingErrors) {
  struct Case {
    const char* key;
    Json value;  // null: remove the key
    // Selects the expected exception: true for a name outside the accepted ones, such as the gem
    // "opal", false for a value of the wrong JSON type. A missing status counts as a bad name,
    // while a missing turnIndex or playerStates is a type error.
    bool invalidArgument;
  };
  const Case cases[] = {
      {"status", "paused", true},
      {"status", nullptr, true},
      {"turnIndex", nullptr, false},
      {"turnIndex", 0.5, false},
      {"id", 7, false},
      {"players", Json::object(), false},
      {"tier1Cards", Json::array({1}), false},
      {"tier2DeckCount", "3", false},
      {"draftAction", Json::array(), false},
      {"isDraftValid", "yes", false},
      {"availableGems", Json{{"opal", 1}}, true},
      {"playerStates", nullptr, false},
  };
  for (const Case& c : cases) {
    Json json = dealt().toJson();
    // Null stands for removal here, so this table cannot express a key that is present and holds
    // null.
    if (c.value.is_null()) {
      json.erase(c.key);
    } else {
      json[c.key] = c.value;
    }
    if (c.invalidArgument) {
      EXPECT_THROW(GameState::fromJson(json), std::invalid_argument) << c.key;
    } else {
      EXPECT_THROW(GameState::fromJson(json), JsonTypeError) << c.key;
    }
  }
  try {
    Json json = dealt().toJson();
    json["status"] = "paused";
    GameState::fromJson(json);
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(),
                 "\"paused\" is not a game status; accepted: lobby, playing, finished");
  }
}

TEST(GameStateTest, EqualityIsDeepAndOrderFreeForMaps) {
  GameState state = dealt();
  // set() appends a gem that is not yet held, so walking the entries backwards builds the same
  // counts in the opposite key order.
  GemCounts reversedBank;
  std::vector<GemCounts::Entry> entries(state.availableGems().begin(), state.availableGems().end());
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    reversedBank.set(it->gem, it->count);
  GameState reordered = state.copyWith({.availableGems = reversedBank});
  EXPECT_EQ(reordered, state);
  // Equal states must hash alike, or a hashed container could hold both; the hash therefore has to
  // ignore gem order just as equality does.
  EXPECT_EQ(std::hash<GameState>{}(reordered), std::hash<GameState>{}(state));

  EXPECT_NE(state.copyWith({.isDraftValid = true}), state);

  // The two drafts are built separately and differ only in key order, at the top level and inside
  // gems. They can be equal only if the contents are compared rather than the pointers.
  GameState draftA = state.copyWith(
      {.draftAction = makeDraft(Json::parse(R"({"type":"x","gems":{"red":1,"blue":1}})"))});
  GameState draftB = state.copyWith(
      {.draftAction = makeDraft(Json::parse(R"({"gems":{"blue":1,"red":1},"type":"x"})"))});
  EXPECT_EQ(draftA, draftB);
  EXPECT_EQ(std::hash<GameState>{}(draftA), std::hash<GameState>{}(draftB));
  EXPECT_NE(draftA, state);

  // The difference between an absent gem and a stored zero carries through to the equality of the
  // whole player state.
  PlayerState noRed = PlayerState::fresh("p");
  PlayerState redZero = noRed.copyWith({.gems = GemCounts{{Gem::red, 0}}});
  EXPECT_NE(noRed, redZero);
}

TEST(GameStateTest, CopyWithSharesUnchangedListsAndClearsDraftExplicitly) {
  GameState state =
      dealt().copyWith({.draftAction = makeDraft(Json{{"type", "pass"}}), .isDraftValid = true});
  // No field is named, so everything is kept; the storage checks below show that unchanged lists
  // are shared with the original rather than copied.
  GameState same = state.copyWith({});
  EXPECT_EQ(same, state);
  EXPECT_TRUE(same.tier1Cards().sharesStorageWith(state.tier1Cards()));
  EXPECT_TRUE(same.playerStates().sharesStorageWith(state.playerStates()));

  // An empty DraftAction that is passed explicitly clears the draft, whereas leaving the field out
  // would keep it. The flag is a separate field and stays true until it is named as well.
  GameState cleared = state.copyWith({.draftAction = DraftAction{}});
  EXPECT_EQ(cleared.draftAction(), nullptr);
  EXPECT_TRUE(cleared.isDraftValid());
}

TEST(GameStateTest, SeatAtTurnAndPlayerStateByIdAreNullOutsideTheGame) {
  GameState state = dealt();
  struct Case {
    int turnIndex;
    const char* seat;  // nullptr: no seat
  };
  // With two seats only 0 and 1 are valid; 2 and -1 test the first index beyond each end.
  for (Case c : {Case{0, "a"}, Case{1, "b"}, Case{2, nullptr}, Case{-1, nullptr}}) {
    // The copy is a temporary that is gone after this statement, so the pointer relies on the seat
    // list being shared with state, which lives on.
    const PlayerIdentity* seat = state.copyWith({.turnIndex = c.turnIndex}).seatAtTurn();
    if (c.seat == nullptr) {
      EXPECT_EQ(seat, nullptr) << c.turnIndex;
    } else {
      ASSERT_NE(seat, nullptr) << c.turnIndex;
      EXPECT_EQ(seat->uuid(), c.seat);
    }
  }
  ASSERT_NE(state.playerState("b"), nullptr);
  // Compares addresses: the lookup returns the entry inside the state's own list, not a copy.
  EXPECT_EQ(state.playerState("b"), &state.playerStates()[1]);
  EXPECT_EQ(state.playerIndex("a"), 0u);
  EXPECT_EQ(state.playerState("c"), nullptr);
  EXPECT_EQ(state.playerState(""), nullptr);
}

TEST(GameStateTest, TextForm) {
  GameState state = test::position({"a"});
  // The full text is pinned, so adding or renaming a printed field means changing it here. Gems
  // print in key order, a missing draft prints as null, and the empty reservedFromPile list does
  // not appear.
  EXPECT_EQ(state.toString(),
            "GameState(id: game_1, players: [PlayerIdentity(uuid: a, name: Name a, avatarId: 1, "
            "isBot: false)], turnIndex: 0, status: GameStatus.playing, availableGems: {Gem.white: "
            "4, Gem.blue: 4, Gem.green: 4, Gem.red: 4, Gem.black: 4, Gem.gold: 5}, tier1Cards: [], "
            "tier2Cards: [], tier3Cards: [], nobles: [], tier1DeckCount: 10, tier2DeckCount: 10, "
            "tier3DeckCount: 10, playerStates: [PlayerState(playerId: a, gems: {}, bonuses: {}, "
            "reservedCards: [], purchasedCards: [], nobles: [], score: 0)], draftAction: null, "
            "isDraftValid: false)");
}

}  // namespace
}  // namespace glimmora
