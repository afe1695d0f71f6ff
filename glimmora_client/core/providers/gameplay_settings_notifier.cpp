// The turn duration is read when a game or room is created, so a change applies to the next one.
#include "glimmora_client/core/providers/gameplay_settings_notifier.h"

#include "glimmora_client/core/providers/settings_failure_log.h"
#include "glimmora_client/core/providers/state_change.h"

namespace glimmora {

GameplaySettingsNotifier::GameplaySettingsNotifier(SettingsService& settings, QObject* parent)
    : QObject(parent), settings_(settings) {
  load();
}

void GameplaySettingsNotifier::setTurnDuration(int seconds) {
  try {
    settings_.saveTurnDuration(seconds);
  } catch (const std::exception& error) {
    logSettingsFailure(error);
    return;
  }
  changeState(state_.copyWith(seconds));
}

void GameplaySettingsNotifier::load() {
  try {
    changeState(state_.copyWith(settings_.loadTurnDuration()));
  } catch (const std::exception& error) {
    logSettingsFailure(error);
  }
}

void GameplaySettingsNotifier::changeState(const GameplaySettings& next) {
  replaceState(state_, next,
               [this](const GameplaySettings& previous, const GameplaySettings& current) {
                 emit stateChanged(previous, current);
               });
}

}  // namespace glimmora
