// What the game screen needs to play a bot's seat: the strength its name asks for and the move
// computed away from the user-interface thread.
#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "glimmora_shared/ai/bot_difficulty.h"
#include "glimmora_shared/models/action.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

// "EXPERT" in the name plays expert, otherwise "HARD" hard, otherwise "EASY" easy, anything
// else standard.
BotDifficulty difficultyFromName(std::string_view name);

// Computes one bot move. Runs on a worker thread, so it must touch nothing but its arguments. A
// stop requested through `stop` (the page closed) ends a long search early; its move is dropped.
using BotMover = std::function<Action(BotDifficulty difficulty, const std::string& playerId,
                                      const GameState&, std::stop_token stop)>;

// A fresh bot from the factory for every move; the expert thinks until its time limit or `stop`.
Action computeBotMove(BotDifficulty difficulty, const std::string& playerId, const GameState& state,
                      std::stop_token stop = {});

}  // namespace glimmora
