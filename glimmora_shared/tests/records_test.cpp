// Cards, nobles and identities: JSON round trips, strict reading, equality and hash.
#include <gtest/gtest.h>

#include "glimmora_shared/logic/data/standard_deck_data.h"
#include "glimmora_shared/models/glimmora_card.h"
#include "glimmora_shared/models/noble.h"
#include "glimmora_shared/models/player_identity.h"

namespace glimmora {
namespace {

TEST(RecordsTest, EveryStandardCardAndNobleSurvivesARoundTrip) {
  for (const GlimmoraCard& card : StandardDeckData::allCards()) {
    // The card goes through text and back, so the dumping and parsing are covered too. The nobles
    // below go through the Json value alone.
    EXPECT_EQ(GlimmoraCard::fromJson(Json::parse(card.toJson().dump())), card);
  }
  for (const Noble& noble : StandardDeckData::nobles()) {
    EXPECT_EQ(Noble::fromJson(noble.toJson()), noble);
  }
}

TEST(RecordsTest, CardJsonAndTextForms) {
  const GlimmoraCard& card = StandardDeckData::tier1().front();
  // The cost is written in the order in which the card lists it, here blue first, and not in the
  // gem order that starts with white.
  EXPECT_EQ(card.toJson().dump(), R"({"id":"t1_k_1","tier":1,"points":0,"bonusGem":"black",)"
                                  R"("cost":{"blue":1,"green":1,"red":1,"white":1}})");
  EXPECT_EQ(card.toString(),
            "GlimmoraCard(id: t1_k_1, tier: 1, points: 0, bonusGem: Gem.black, cost: {Gem.blue: "
            "1, Gem.green: 1, Gem.red: 1, Gem.white: 1})");
  EXPECT_EQ(StandardDeckData::nobles().front().toString(),
            "Noble(id: n_0, points: 3, requirements: {Gem.green: 4, Gem.red: 4})");
}

TEST(RecordsTest, CostOrderDoesNotMatterButGoldZeroDoes) {
  // Three cards that differ in their cost map only: the same two entries in either order, and then
  // an added gold entry of zero.
  GlimmoraCard redWhite("c", 1, 0, Gem::red, {{Gem::red, 1}, {Gem::white, 2}});
  GlimmoraCard whiteRed("c", 1, 0, Gem::red, {{Gem::white, 2}, {Gem::red, 1}});
  GlimmoraCard withGoldZero("c", 1, 0, Gem::red, {{Gem::white, 2}, {Gem::red, 1}, {Gem::gold, 0}});
  EXPECT_EQ(redWhite, whiteRed);
  // Equal cards must hash alike, or a hashed container could hold both. The hash therefore cannot
  // depend on the order of the cost.
  EXPECT_EQ(std::hash<GlimmoraCard>{}(redWhite), std::hash<GlimmoraCard>{}(whiteRed));
  // Equality ignores the order but the JSON keeps it, so the text of two equal cards may differ.
  EXPECT_NE(redWhite.toJson().dump(), whiteRed.toJson().dump());
  // An entry of zero is still an entry: it makes the cards unequal and is written out.
  EXPECT_NE(whiteRed, withGoldZero);
  EXPECT_NE(whiteRed.toJson().dump(), withGoldZero.toJson().dump());
}

// The two kinds of error are kept apart. A gem name that is unknown, null or missing is an invalid
// argument; any other member that is missing or of the wrong type is a type error. No conversion
// is made, so a tier of "1" or 1.0 is refused.
TEST(RecordsTest, CardReadingErrors) {
  struct Case {
    const char* json;
    bool invalidArgument;  // otherwise a type error
  };
  const Case cases[] = {
      {R"({"id":"x","tier":1,"points":0,"bonusGem":"purple","cost":{}})", true},
      {R"({"id":"x","tier":1,"points":0,"cost":{}})", true},
      {R"({"id":"x","tier":1,"points":0,"bonusGem":null,"cost":{}})", true},
      {R"({"id":"x","tier":1,"points":0,"bonusGem":"red","cost":{"pink":1}})", true},
      {R"({"id":"x","tier":"1","points":0,"bonusGem":"red","cost":{}})", false},
      {R"({"id":"x","tier":1.0,"points":0,"bonusGem":"red","cost":{}})", false},
      {R"({"id":"x","tier":1,"bonusGem":"red","cost":{}})", false},
      {R"({"id":3,"tier":1,"points":0,"bonusGem":"red","cost":{}})", false},
      {R"({"id":"x","tier":1,"points":0,"bonusGem":"red","cost":[]})", false},
      {R"({"id":"x","tier":1,"points":0,"bonusGem":"red"})", false},
      {R"(["x"])", false},
  };
  for (const Case& c : cases) {
    Json json = Json::parse(c.json);
    if (c.invalidArgument) {
      EXPECT_THROW(GlimmoraCard::fromJson(json), std::invalid_argument) << c.json;
    } else {
      EXPECT_THROW(GlimmoraCard::fromJson(json), JsonTypeError) << c.json;
    }
  }
  // A noble without its requirements fails in the same way as a card without its cost.
  EXPECT_THROW(Noble::fromJson(Json::parse(R"({"id":"n","points":3})")), JsonTypeError);
}

TEST(RecordsTest, ExtraMembersAreDropped) {
  auto card = GlimmoraCard::fromJson(Json::parse(
      R"({"id":"x","tier":2,"points":1,"bonusGem":"red","cost":{"blue":2},"art":"a.png"})"));
  // The unknown "art" member neither fails the reading nor takes part in equality.
  EXPECT_EQ(card, GlimmoraCard("x", 2, 1, Gem::red, {{Gem::blue, 2}}));
}

TEST(RecordsTest, IdentityReadingAndEquality) {
  auto identity = PlayerIdentity::fromJson(
      Json::parse(R"({"uuid":"bot_1","name":"EASY BOT 1","avatarId":"2"})"));
  // Without an isBot member the answer is false. The uuid and the name here both suggest a bot,
  // and neither is consulted.
  EXPECT_FALSE(identity.isBot());
  // The default is written out, so an identity read without the member has it after one round
  // trip.
  EXPECT_EQ(identity.toJson().dump(),
            R"({"uuid":"bot_1","name":"EASY BOT 1","avatarId":"2","isBot":false})");
  EXPECT_EQ(identity.toString(),
            "PlayerIdentity(uuid: bot_1, name: EASY BOT 1, avatarId: 2, isBot: false)");
  // The two differ in the bot flag alone, so equality must include it.
  EXPECT_NE(identity, PlayerIdentity("bot_1", "EASY BOT 1", "2", true));
  EXPECT_THROW(PlayerIdentity::fromJson(Json::parse(R"({"uuid":"a","name":"b","avatarId":2})")),
               JsonTypeError);
  EXPECT_THROW(PlayerIdentity::fromJson(Json::parse(R"({"uuid":"a","avatarId":"2"})")),
               JsonTypeError);
  // The default covers a missing member only. One that is present must be a real boolean, and 1 is
  // not taken for true.
  EXPECT_THROW(
      PlayerIdentity::fromJson(Json::parse(R"({"uuid":"a","name":"b","avatarId":"2","isBot":1})")),
      JsonTypeError);
}

}  // namespace
}  // namespace glimmora
