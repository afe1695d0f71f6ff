// Both volumes are stored together, so moving one slider also rewrites the other key.
#include "glimmora_client/core/providers/visual_settings_notifier.h"

namespace glimmora {
namespace {

// Holds the four settings as one value, of which each update stores only its own part. An update
// copies the current value with the new fields put in, and changeThenStore swaps it in, emits
// stateChanged if it differs, and stores it even if it does not. The volumes remembered for
// unmuting live only in memory, so a restart forgets them.
void storeVolumes(SettingsService& store, const VisualSettings& settings) {
  store.saveAudioSettings(settings.bgmVolume(), settings.sfxVolume());
}

}  // namespace

VisualSettingsNotifier::VisualSettingsNotifier(SettingsService& settings, QObject* parent)
    : QObject(parent),
      state_(settings, VisualSettings(), this, &VisualSettingsNotifier::stateChanged) {
  // One value for the four fields: a bad one keeps all four at their defaults.
  state_.load([](SettingsService& store) {
    const bool enableEffects = store.loadVisualSettings();
    const AudioSettings audio = store.loadAudioSettings();
    return VisualSettings(enableEffects, audio.bgm, audio.sfx, store.loadGemMarks());
  });
}

void VisualSettingsNotifier::updateBgmVolume(double volume) {
  state_.changeThenStore(state().copyWith({.bgmVolume = volume}), storeVolumes);
}

void VisualSettingsNotifier::updateSfxVolume(double volume) {
  state_.changeThenStore(state().copyWith({.sfxVolume = volume}), storeVolumes);
}

bool VisualSettingsNotifier::toggleMute() {
  const bool silent = state().bgmVolume() == 0 && state().sfxVolume() == 0;
  // Remembered only while something is audible, or zeros would replace the volumes to restore.
  // With music at 0 and sound at 0.8, the first call keeps that pair and mutes, and the second
  // brings it back.
  if (!silent) {
    unmutedBgm_ = state().bgmVolume();
    unmutedSfx_ = state().sfxVolume();
  }
  const double bgm = silent ? unmutedBgm_ : 0;
  const double sfx = silent ? unmutedSfx_ : 0;
  state_.changeThenStore(state().copyWith({.bgmVolume = bgm, .sfxVolume = sfx}), storeVolumes);
  // Still the state from before the change, so its opposite tells whether all is silent now.
  return !silent;
}

void VisualSettingsNotifier::toggle(bool enabled) {
  state_.changeThenStore(state().copyWith({.enableEffects = enabled}),
                         [](SettingsService& store, const VisualSettings& chosen) {
                           store.saveVisualSettings(chosen.enableEffects());
                         });
}

void VisualSettingsNotifier::showGemMarks(bool shown) {
  state_.changeThenStore(state().copyWith({.gemMarks = shown}),
                         [](SettingsService& store, const VisualSettings& chosen) {
                           store.saveGemMarks(chosen.gemMarks());
                         });
}

}  // namespace glimmora
