// glimmora-lobby-screenshot SCENE THEME OUTPUT.png [--size WxH]
// Renders the lobby, or the online game screen it opens, headless, for looking at it without a
// display.
#include <QtQml/qqmlextensionplugin.h>

#include "lobby_scenes.h"
#include "screenshot_cli.h"

Q_IMPORT_QML_PLUGIN(GlimmoraPlugin)

int main(int argc, char** argv) {
  using namespace glimmora;
  screenshot::ScreenshotCommandLine command(
      "Renders the lobby in one of its states, or the online game screen it opens, headless to "
      "a PNG.",
      "scene", lobbyScenes());
  return screenshot::runScreenshotTool(argc, argv, command, [&] {
    return captureLobbyScene(command.subject(), command.theme(), command.size());
  });
}
