// A game under way for the save's tests: dealt from a fixed seed to one person and a bot, then
// played a few moves, a pile reservation among them, to the person's turn.
#pragma once

#include "glimmora_client/repository/local_game_save.h"

namespace glimmora::test {

// round is the only thing told apart between two saves of the same game.
LocalGameSave savedGameUnderWay(int round = 2);

}  // namespace glimmora::test
