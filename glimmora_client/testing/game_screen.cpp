// The page is pushed through the screen stack's own push, exactly as a screen of the client
// pushes it.
#include "glimmora_client/testing/game_screen.h"

#include "glimmora_client/ui/game/game_page_state.h"
#include "glimmora_client/ui/game/game_view_data.h"

namespace glimmora {

void pushGame(AppWindow& window, const std::vector<PlayerIdentity>& players,
              IGameRepository* repository, int botPauseMs) {
  // The names are the driver's own, so that none hides a property of the stack.
  window.callStack(
      QStringLiteral(
          "push(\"qrc:/qt/qml/Glimmora/ui/game/GamePage.qml\", {players: harnessPlayers, "
          "repository: harnessRepository, botPauseMs: harnessPause})"),
      {{"harnessPlayers", seatsData(players)},
       {"harnessRepository", QVariant::fromValue<QObject*>(repository)},
       {"harnessPause", botPauseMs}});
}

void openGame(AppWindow& window, const std::vector<PlayerIdentity>& players,
              IGameRepository* repository, int botPauseMs) {
  pushGame(window, players, repository, botPauseMs);
  window.find("gamePage");
}

GamePageState& gamePageState(AppWindow& window) {
  return window.pageState<GamePageState>("gamePage");
}

}  // namespace glimmora
