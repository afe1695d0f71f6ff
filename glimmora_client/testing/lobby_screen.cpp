/*
 * Opens the lobby through the screen stack's own push, then reaches the state behind the page by
 * the name "lobbyPage".
 */
#include "glimmora_client/testing/lobby_screen.h"

#include "glimmora_client/ui/lobby/lobby_page_state.h"

namespace glimmora {

LobbyPageState& openLobby(AppWindow& window) {
  window.callStack(QStringLiteral("push(\"qrc:/qt/qml/Glimmora/ui/lobby/LobbyPage.qml\")"));
  return lobbyPageState(window);
}

LobbyPageState& lobbyPageState(AppWindow& window) {
  return window.pageState<LobbyPageState>("lobbyPage");
}

}  // namespace glimmora
