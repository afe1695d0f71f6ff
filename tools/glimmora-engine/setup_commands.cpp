// "deck" and "setup": the standard data and a new deal.
#include <random>

#include "engine_protocol.h"
#include "glimmora_shared/logic/data/standard_deck_data.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"

namespace glimmora {

namespace {

// Starting from an explicit array makes an empty pile come out as [] and not as null.
Json cardsToJson(const std::vector<GlimmoraCard>& cards) {
  Json json = Json::array();
  for (const GlimmoraCard& card : cards) {
    json.push_back(card.toJson());
  }
  return json;
}

// The request is not read, so extra members in it are ignored.
Json deck(const Json&) {
  Json nobles = Json::array();
  for (const Noble& noble : StandardDeckData::nobles()) {
    nobles.push_back(noble.toJson());
  }
  return Json{{"cards", cardsToJson(StandardDeckData::allCards())}, {"nobles", nobles}};
}

Json setup(const Json& request) {
  std::vector<PlayerIdentity> players;
  // Players are passed on in the order of the request. One unreadable entry throws and refuses the
  // whole setup.
  for (const Json& player : asArray(requireMember(request, "players"), "players")) {
    players.push_back(PlayerIdentity::fromJson(player));
  }
  const Json* seed = optionalMember(request, "seed");
  // The lambda runs at once, so the result is initialized in one step and the generator exists
  // only when a seed was given.
  GameSetupResult result = [&] {
    if (seed == nullptr) {
      return GameSetupHelper::setupGame(players);
    }
    // The sequence of mt19937_64 is fixed by the C++ standard, so a seed stands for the same
    // random numbers on each run.
    std::mt19937_64 random(asUint64Bits(*seed, "seed"));
    return GameSetupHelper::setupGame(players, random);
  }();
  // decks counts from 0 while tiers count from 1: decks[2] holds deck1's counterpart for tier 3.
  return Json{{"state", result.state.toJson()},
              {"decks", Json::array({cardsToJson(result.deck1), cardsToJson(result.deck2),
                                     cardsToJson(result.deck3)})}};
}

}  // namespace

void registerSetupCommands(std::map<std::string, CommandHandler, std::less<>>& commands) {
  commands.emplace("deck", deck);
  commands.emplace("setup", setup);
}

}  // namespace glimmora
