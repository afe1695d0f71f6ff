// The turn duration is read when a game or room is created, so a change applies to the next one;
// the alert is read each time the turn comes back.
#include "glimmora_client/core/providers/gameplay_settings_notifier.h"

namespace glimmora {

GameplaySettingsNotifier::GameplaySettingsNotifier(SettingsService& settings, QObject* parent)
    : QObject(parent),
      state_(settings, GameplaySettings(), this, &GameplaySettingsNotifier::stateChanged) {
  // Each value on its own: a bad turn duration does not lose the alert, nor the other way.
  state_.load([this](SettingsService& store) {
    return state().copyWith({.turnDuration = store.loadTurnDuration()});
  });
  state_.load([this](SettingsService& store) {
    return state().copyWith({.turnAlert = store.loadTurnAlert()});
  });
}

void GameplaySettingsNotifier::setTurnDuration(int seconds) {
  state_.storeThenChange(state().copyWith({.turnDuration = seconds}),
                         [](SettingsService& store, const GameplaySettings& chosen) {
                           store.saveTurnDuration(chosen.turnDuration());
                         });
}

void GameplaySettingsNotifier::setTurnAlert(bool enabled) {
  state_.storeThenChange(state().copyWith({.turnAlert = enabled}),
                         [](SettingsService& store, const GameplaySettings& chosen) {
                           store.saveTurnAlert(chosen.turnAlert());
                         });
}

}  // namespace glimmora
