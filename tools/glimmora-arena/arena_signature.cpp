// The signature's games: each pair of bots in both seat orders, a few seeded deals each.
#include "arena_signature.h"

#include <cstdio>
#include <vector>

#include "arena_runner.h"
#include "glimmora_shared/ai/utils/bot_game.h"

namespace glimmora {

namespace {

using enum BotDifficulty;

constexpr std::uint64_t kSignatureSeed = 20261215;
constexpr int kGamesPerPairing = 4;
constexpr int kMaxTurns = 400;
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

// Only the bots the signature guards; a new strength gets its own check.
const std::vector<std::vector<BotDifficulty>> kPairings = {
    {easy, standard}, {standard, easy}, {easy, hard},
    {hard, easy},     {standard, hard}, {hard, standard},
};

void mix(std::uint64_t& hash, const std::string& bytes) {
  for (unsigned char byte : bytes) {
    hash = (hash ^ byte) * kFnvPrime;
  }
}

}  // namespace

std::uint64_t arenaSignature() {
  std::uint64_t hash = kFnvOffset;
  int game = 0;
  for (const auto& seats : kPairings) {
    for (int i = 0; i < kGamesPerPairing; ++i, ++game) {
      GameState final =
          BotGame(seats, arenaGameSeed(kSignatureSeed, game)).play(kMaxTurns).finalState;
      Json json = final.toJson();
      json.erase("id");
      mix(hash, json.dump());
    }
  }
  return hash;
}

std::string arenaSignatureText(std::uint64_t signature) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(signature));
  return text;
}

}  // namespace glimmora
