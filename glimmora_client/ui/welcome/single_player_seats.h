// The seats of a local game: the people at the screen first, the local player leading, then the
// bots, each with the difficulty chosen for it, which the game page reads back from the word in the
// bot's name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "glimmora_shared/ai/bot_difficulty.h"
#include "glimmora_shared/models/player_identity.h"

namespace glimmora {

// "EASY", "STD", "HARD" or "EXPERT".
std::string botNameWord(BotDifficulty difficulty);

// Person i of `people` (given as {uuid, name}) sits in seat i with avatar "{i + 1}"; bot i then
// gets "bot_{i}", "{D} BOT {i + 1}" and the next avatar. Throws std::invalid_argument for fewer
// than 2 or more than 4 seats, or no person.
std::vector<PlayerIdentity> localGameSeats(
    const std::vector<std::pair<std::string, std::string>>& people,
    const std::vector<BotDifficulty>& bots);

}  // namespace glimmora
