// The lobby in the driven window: opening it as the welcome page opens it, and the page's state
// behind it.
#pragma once

#include "glimmora_client/testing/app_window.h"

namespace glimmora {

class LobbyPageState;

// Pushes the lobby page on top of the current screen, not yet connected.
LobbyPageState& openLobby(AppWindow& window);

LobbyPageState& lobbyPageState(AppWindow& window);

}  // namespace glimmora
