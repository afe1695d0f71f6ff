// Both volumes are stored together, so moving one slider also rewrites the other key.
#include "glimmora_client/core/providers/visual_settings_notifier.h"

#include "glimmora_client/core/providers/settings_failure_log.h"
#include "glimmora_client/core/providers/state_change.h"

namespace glimmora {

VisualSettingsNotifier::VisualSettingsNotifier(SettingsService& settings, QObject* parent)
    : QObject(parent), settings_(settings) {
  load();
}

void VisualSettingsNotifier::updateBgmVolume(double volume) {
  changeState(state_.copyWith({.bgmVolume = volume}));
  try {
    settings_.saveAudioSettings(volume, state_.sfxVolume());
  } catch (const std::exception& error) {
    logSettingsFailure(error);
  }
}

void VisualSettingsNotifier::updateSfxVolume(double volume) {
  changeState(state_.copyWith({.sfxVolume = volume}));
  try {
    settings_.saveAudioSettings(state_.bgmVolume(), volume);
  } catch (const std::exception& error) {
    logSettingsFailure(error);
  }
}

void VisualSettingsNotifier::toggle(bool enabled) {
  changeState(state_.copyWith({.enableEffects = enabled}));
  try {
    settings_.saveVisualSettings(enabled);
  } catch (const std::exception& error) {
    logSettingsFailure(error);
  }
}

void VisualSettingsNotifier::load() {
  try {
    const bool enableEffects = settings_.loadVisualSettings();
    const AudioSettings audio = settings_.loadAudioSettings();
    // One change for the three fields, so a listener never sees a half-loaded record.
    changeState(VisualSettings(enableEffects, audio.bgm, audio.sfx));
  } catch (const std::exception& error) {
    logSettingsFailure(error);
  }
}

void VisualSettingsNotifier::changeState(const VisualSettings& next) {
  replaceState(state_, next, [this](const VisualSettings& previous, const VisualSettings& current) {
    emit stateChanged(previous, current);
  });
}

}  // namespace glimmora
