// What each player is sent of the cards reserved from a pile: the holder sees them, everyone
// else the hidden card of their tier, until the card is bought or the game ends.
#include "glimmora_shared/util/json.h"
#include "restored_table.h"

namespace glimmora::test {
namespace {

// The record's game with p0 given tokens from the bank (gold for what the bank lacks) to buy
// `cardId` from their hand.
RoomRecord fundedToBuy(RoomRecord record, const std::string& cardId) {
  const PlayerState& p0 = record.state.playerStates()[0];
  GemCounts bank = record.state.availableGems();
  GemCounts gems = p0.gems();
  for (const GlimmoraCard& card : p0.reservedCards()) {
    if (card.id() != cardId) {
      continue;
    }
    for (auto [gem, price] : card.cost()) {
      int short_ = std::max(0, price - gems[gem]);
      int given = std::min(short_, bank[gem]);
      int gold = short_ - given;
      gems.set(gem, gems[gem] + given);
      bank.set(gem, bank[gem] - given);
      gems.set(Gem::gold, gems[Gem::gold] + gold);
      bank.set(Gem::gold, bank[Gem::gold] - gold);
    }
  }
  record.state = record.state.copyWith(
      {.availableGems = bank,
       .playerStates = record.state.playerStates().replaceAt(0, p0.copyWith({.gems = gems}))});
  return record;
}

RoomRecord withP0Scoring(RoomRecord record, int score) {
  const PlayerState& p0 = record.state.playerStates()[0];
  record.state = record.state.copyWith(
      {.playerStates = record.state.playerStates().replaceAt(0, p0.copyWith({.score = score}))});
  return record;
}

Json pass(const std::string& playerId) {
  return Json{{"type", "pass"}, {"playerId", playerId}};
}

TEST(ServerHiddenCardsTest, OnlyTheHolderIsSentACardReservedFromAPileUntilItIsShown) {
  const RoomRecord base = midGameRecord();
  // p0 reserved from the tier 2 pile before the record was written; it is p0's turn.
  const std::string reserved = base.state.playerStates()[0].reservedFromPile()[0];
  struct Case {
    const char* name;
    RoomRecord record;
    std::vector<std::pair<std::size_t, Json>> moves;
    // Whether the last state the opponent is sent shows the card.
    bool shownAtTheEnd;
  };
  const std::vector<Case> cases = {
      {"on return, then another reservation from a pile",
       base,
       {{0, Json{{"type", "reserve_deck"}, {"tier", 3}, {"playerId", "p0"}}}},
       false},
      {"the reserved card bought",
       fundedToBuy(base, reserved),
       {{0, Json{{"type", "buy_reserved"}, {"cardId", reserved}, {"playerId", "p0"}}}},
       true},
      {"the game ends with the card still held",
       withP0Scoring(base, 15),
       {{0, pass("p0")}, {1, pass("p1")}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestoredTable table(c.record);
    std::vector<Json> ownerStates = statesIn(table.returnTo(0));
    std::vector<Json> opponentStates = statesIn(table.returnTo(1));
    for (const auto& [seat, action] : c.moves) {
      table.act(seat, action);
      for (std::size_t reader : {0u, 1u}) {
        std::vector<Json> states = statesIn(table.received(reader));
        (reader == 0 ? ownerStates : opponentStates)
            .insert((reader == 0 ? ownerStates : opponentStates).end(), states.begin(),
                    states.end());
      }
    }
    ASSERT_EQ(ownerStates.size(), c.moves.size() + 1);
    ASSERT_EQ(opponentStates.size(), c.moves.size() + 1);
    for (std::size_t i = 0; i < ownerStates.size(); ++i) {
      SCOPED_TRACE("state " + std::to_string(i));
      const bool last = i + 1 == ownerStates.size();
      EXPECT_NE(ownerStates[i].dump().find(reserved), std::string::npos);
      const bool shown = last && c.shownAtTheEnd;
      EXPECT_EQ(opponentStates[i].dump().find(reserved) != std::string::npos, shown);
      if (!shown) {
        // In the holder's hand, in its place: the back of a tier 2 card, and nothing else that
        // tells which.
        const Json& held = opponentStates[i]["playerStates"][0];
        EXPECT_EQ(held["reservedCards"][0], (Json{{"id", "hidden"}, {"tier", 2}}));
        EXPECT_FALSE(held.contains("reservedFromPile"));
        const Json& own = ownerStates[i]["playerStates"][0];
        EXPECT_EQ(own["reservedCards"].size(), held["reservedCards"].size());
        for (std::size_t card = 0; card < own["reservedCards"].size(); ++card) {
          EXPECT_EQ(held["reservedCards"][card]["id"] == "hidden",
                    own["reservedFromPile"].dump().find(
                        own["reservedCards"][card]["id"].get<std::string>()) != std::string::npos);
        }
      }
      // Apart from the hidden hand the two are sent the same state.
      Json ownerRest = ownerStates[i];
      Json opponentRest = opponentStates[i];
      ownerRest["playerStates"][0].erase("reservedCards");
      ownerRest["playerStates"][0].erase("reservedFromPile");
      opponentRest["playerStates"][0].erase("reservedCards");
      opponentRest["playerStates"][0].erase("reservedFromPile");
      EXPECT_EQ(ownerRest, opponentRest);
    }
  }
}

}  // namespace
}  // namespace glimmora::test
