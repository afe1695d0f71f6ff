// The effects flag, volumes and gem marks (visualSettingsProvider): loaded at creation, stored on
// every change.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "glimmora_client/core/providers/settings_holder.h"
#include "glimmora_client/core/providers/visual_settings.h"

namespace glimmora {

// Each update changes the state first and then stores it; a failed store keeps the new state.
class VisualSettingsNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("held by the state container")
  Q_PROPERTY(glimmora::VisualSettings state READ state NOTIFY stateChanged)

 public:
  explicit VisualSettingsNotifier(SettingsService& settings, QObject* parent = nullptr);

  const VisualSettings& state() const { return state_.value(); }

  Q_INVOKABLE void updateBgmVolume(double volume);
  Q_INVOKABLE void updateSfxVolume(double volume);
  // Sets the flag to the argument; it does not invert the old value.
  Q_INVOKABLE void toggle(bool enabled);
  Q_INVOKABLE void showGemMarks(bool shown);
  // Silences music and sound at once, or gives them back the volumes they had before (the
  // defaults when they were silent already). True when now silent.
  Q_INVOKABLE bool toggleMute();

 signals:
  void stateChanged(const glimmora::VisualSettings& previous,
                    const glimmora::VisualSettings& current);

 private:
  SettingsHolder<VisualSettings> state_;
  // The volumes before the last mute.
  double unmutedBgm_ = VisualSettings().bgmVolume();
  double unmutedSfx_ = VisualSettings().sfxVolume();
};

}  // namespace glimmora
