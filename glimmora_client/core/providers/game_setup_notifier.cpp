/*
 * Fills the held setup from the settings or from remember, both through
 * StoredGameSetup::sanitized, so readers get counts in bounds and full lists whichever one
 * supplied it.
 */
#include "glimmora_client/core/providers/game_setup_notifier.h"

namespace glimmora {

GameSetupNotifier::GameSetupNotifier(SettingsService& settings, QObject* parent)
    : QObject(parent), state_(settings, StoredGameSetup(), this, &GameSetupNotifier::stateChanged) {
  state_.load([](SettingsService& store) { return store.loadGameSetup(); });
}

void GameSetupNotifier::remember(const StoredGameSetup& setup) {
  state_.changeThenStore(
      StoredGameSetup::sanitized(setup),
      [](SettingsService& store, const StoredGameSetup& chosen) { store.saveGameSetup(chosen); });
}

}  // namespace glimmora
