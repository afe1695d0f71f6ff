// The game screen in the driven window: opening it as a screen of the client opens it, and the
// page's state behind it.
#pragma once

#include <vector>

#include "glimmora_client/repository/game_repository.h"
#include "glimmora_client/testing/app_window.h"
#include "glimmora_shared/models/player_identity.h"

namespace glimmora {

class GamePageState;

// Opens the game page on top of the current screen: a local game for `players`, or, given a
// repository, a game on that repository (as the lobby opens an online one).
void openGame(AppWindow& window, const std::vector<PlayerIdentity>& players,
              IGameRepository* repository, int botPauseMs);
// Pushes the game page as openGame does without waiting for it: a finished game's page gives way
// to its victory page at once, so the caller waits for what it expects to see.
void pushGame(AppWindow& window, const std::vector<PlayerIdentity>& players,
              IGameRepository* repository, int botPauseMs);

GamePageState& gamePageState(AppWindow& window);

}  // namespace glimmora
