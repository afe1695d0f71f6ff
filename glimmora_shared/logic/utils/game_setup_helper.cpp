// New-game setup.
#include "glimmora_shared/logic/utils/game_setup_helper.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "glimmora_shared/logic/data/standard_deck_data.h"

namespace glimmora {

namespace {

// Builds the opening state of a game: each tier is copied from the standard deck, shuffled and cut
// by deal into a face-up row and the pile that remains, while nobles and bank tokens are sized
// from the number of players. The overload without a generator seeds one and hands over to the
// other, which does the dealing. Each deck count has to be read after deal has shortened that
// vector and before the vector is moved into the result.
constexpr std::size_t kFaceUpPerTier = 4;
constexpr int kGoldTokens = 5;

int tokensPerColour(std::size_t playerCount) {
  switch (playerCount) {
    case 2:
      return 4;
    case 3:
      return 5;
    default:
      // Any count other than 2 or 3 lands here, so the table size is not checked at this point.
      return 7;
  }
}

std::string newGameId() {
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count();
  return "game_" + std::to_string(millis);
}

// Splits a shuffled tier into its face-up row and the undealt rest.
SharedList<GlimmoraCard> deal(std::vector<GlimmoraCard>& shuffled) {
  // The min keeps the cut inside the vector when a tier has fewer than four cards. With 10 cards,
  // the first 4 form the row and 6 stay; the top of the pile, its last element, is untouched.
  auto split =
      shuffled.begin() + static_cast<std::ptrdiff_t>(std::min(kFaceUpPerTier, shuffled.size()));
  SharedList<GlimmoraCard> row(std::vector<GlimmoraCard>(shuffled.begin(), split));
  shuffled.erase(shuffled.begin(), split);
  return row;
}

}  // namespace

GameSetupResult GameSetupHelper::setupGame(const std::vector<PlayerIdentity>& players) {
  // 64 bits from the system's source seed the engine directly: through a seed_seq, filling
  // its 312 words of state cost more than the rest of the deal together.
  std::random_device device;
  // The cast comes before the shift because device() yields a 32-bit value, which cannot be
  // shifted by 32.
  std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) | device();
  std::mt19937_64 random(seed);
  return setupGame(players, random);
}

GameSetupResult GameSetupHelper::setupGame(const std::vector<PlayerIdentity>& players,
                                           std::mt19937_64& random) {
  std::vector<GlimmoraCard> deck1 = StandardDeckData::tier1();
  std::vector<GlimmoraCard> deck2 = StandardDeckData::tier2();
  std::vector<GlimmoraCard> deck3 = StandardDeckData::tier3();
  // One generator runs through the three tiers and then the nobles, so changing this order changes
  // the deal a given seed produces.
  std::shuffle(deck1.begin(), deck1.end(), random);
  std::shuffle(deck2.begin(), deck2.end(), random);
  std::shuffle(deck3.begin(), deck3.end(), random);

  std::vector<Noble> nobles = StandardDeckData::nobles();
  std::shuffle(nobles.begin(), nobles.end(), random);
  // One noble more than there are players stays, so 3 players keep 4; the min stops the cut from
  // passing the end.
  nobles.erase(
      nobles.begin() + static_cast<std::ptrdiff_t>(std::min(nobles.size(), players.size() + 1)),
      nobles.end());

  GameState::Fields fields;
  fields.tier1Cards = deal(deck1);
  fields.tier2Cards = deal(deck2);
  fields.tier3Cards = deal(deck3);

  int perColour = tokensPerColour(players.size());
  for (Gem gem : kColourGems) {
    fields.availableGems.set(gem, perColour);
  }
  fields.availableGems.set(Gem::gold, kGoldTokens);

  std::vector<PlayerState> playerStates;
  playerStates.reserve(players.size());
  for (const PlayerIdentity& identity : players) {
    playerStates.push_back(PlayerState::fresh(identity.uuid()));
  }

  fields.id = newGameId();
  fields.players = SharedList<PlayerIdentity>(players);
  fields.turnIndex = 0;
  fields.status = GameStatus::playing;
  fields.nobles = SharedList<Noble>(std::move(nobles));
  fields.tier1DeckCount = static_cast<int>(deck1.size());
  fields.tier2DeckCount = static_cast<int>(deck2.size());
  fields.tier3DeckCount = static_cast<int>(deck3.size());
  fields.playerStates = SharedList<PlayerState>(std::move(playerStates));

  return {std::move(deck1), std::move(deck2), std::move(deck3), GameState(std::move(fields))};
}

}  // namespace glimmora
