// The seats of a game against the computer: the local player first, then the bots, all of the one
// chosen difficulty, which the game page reads back from the word in a bot's name.
#pragma once

#include <string>
#include <vector>

#include "glimmora_shared/ai/bot_difficulty.h"
#include "glimmora_shared/models/player_identity.h"

namespace glimmora {

inline constexpr int kMinBots = 1;
inline constexpr int kMaxBots = 3;

// "EASY", "STD", "HARD" or "EXPERT".
std::string botNameWord(BotDifficulty difficulty);

// `localUuid` and `localName` seat the local player with avatar "1"; bot i gets "bot_{i}",
// "{D} BOT {i + 1}" and avatar "{i + 2}". Throws std::invalid_argument for a bot count
// outside 1..3.
std::vector<PlayerIdentity> singlePlayerSeats(const std::string& localUuid,
                                              const std::string& localName, int botCount,
                                              BotDifficulty difficulty);

}  // namespace glimmora
