// The turn duration and the turn alert (gameplaySettingsProvider): loaded at creation, stored on
// every change.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "glimmora_client/core/providers/gameplay_settings.h"
#include "glimmora_client/core/providers/settings_holder.h"

namespace glimmora {

class GameplaySettingsNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("held by the state container")
  Q_PROPERTY(glimmora::GameplaySettings state READ state NOTIFY stateChanged)

 public:
  explicit GameplaySettingsNotifier(SettingsService& settings, QObject* parent = nullptr);

  const GameplaySettings& state() const { return state_.value(); }

  // Unlike the other holders this stores first and changes the state only once the store has
  // accepted the value, so a failed store leaves the old duration.
  Q_INVOKABLE void setTurnDuration(int seconds);
  // Stored first, like the duration.
  Q_INVOKABLE void setTurnAlert(bool enabled);

 signals:
  void stateChanged(const glimmora::GameplaySettings& previous,
                    const glimmora::GameplaySettings& current);

 private:
  SettingsHolder<GameplaySettings> state_;
};

}  // namespace glimmora
