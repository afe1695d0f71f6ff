// The turn duration is read when a game or room is created, so a change applies to the next one;
// the alert is read each time the turn comes back.
#include "glimmora_client/core/providers/gameplay_settings_notifier.h"

#include "glimmora_client/core/providers/settings_failure_log.h"
#include "glimmora_client/core/providers/state_change.h"

namespace glimmora {

GameplaySettingsNotifier::GameplaySettingsNotifier(SettingsService& settings, QObject* parent)
    : QObject(parent), settings_(settings) {
  load();
}

void GameplaySettingsNotifier::setTurnDuration(int seconds) {
  storeThenChange([&] { settings_.saveTurnDuration(seconds); }, {.turnDuration = seconds});
}

void GameplaySettingsNotifier::setTurnAlert(bool enabled) {
  storeThenChange([&] { settings_.saveTurnAlert(enabled); }, {.turnAlert = enabled});
}

void GameplaySettingsNotifier::storeThenChange(const std::function<void()>& store,
                                               const GameplaySettings::Changes& changes) {
  try {
    store();
  } catch (const std::exception& error) {
    logSettingsFailure(error);
    return;
  }
  changeState(state_.copyWith(changes));
}

void GameplaySettingsNotifier::load() {
  // Each value on its own: a bad turn duration does not lose the alert, nor the other way.
  try {
    changeState(state_.copyWith({.turnDuration = settings_.loadTurnDuration()}));
  } catch (const std::exception& error) {
    logSettingsFailure(error);
  }
  try {
    changeState(state_.copyWith({.turnAlert = settings_.loadTurnAlert()}));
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
